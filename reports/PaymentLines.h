#pragma once
// The payment lines a statistics statement reads. Uvw_2_CNJL joins every line to its
// allocation, the receivable it settles, that receivable's charge task, the house, estate,
// building, owner and manager, and SQLite performs every one of those joins in a grouped
// statement (and in a plain one keeps those a later join hangs off). A statement that names no
// column of the allocation, receivable or task reads the same lines joined only to what it
// names instead.
#include <QString>

namespace wy {

// What to put after "From": the view, or the lines with only the joins `columnsNamed` needs.
// `columnsNamed` is every part of the statement that names columns (select list, condition,
// grouping, order); the result is named V when it is not the view.
QString paymentLines(const QString& columnsNamed);

}  // namespace wy
