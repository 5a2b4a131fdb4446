#pragma once
// The payment lines and receivables a statistics statement reads. Uvw_2_CNJL joins every line to
// its allocation, the receivable it settles, that receivable's charge task, the house, estate,
// building, owner and manager, and SQLite performs every one of those joins in a grouped
// statement (and in a plain one keeps those a later join hangs off). A statement that names no
// column of the allocation, receivable or task reads the same lines joined only to what it
// names instead.
#include <QString>

namespace wy {

// What to put after "From": the view, or the lines with only the joins `columnsNamed` needs.
// `columnsNamed` is every part of the statement that names columns (select list, condition,
// grouping, order; a qualified name T.COL belongs to a table of a subquery and is not the lines');
// the result is named V when it is not the view. `ofAHouse`: the condition
// only keeps lines whose house has a chosen value, so the house is joined as a plain join and
// the engine may start from the chosen houses rather than from every line of the period.
QString paymentLines(const QString& columnsNamed, bool ofAHouse = false);

// The same for the receivables of Uvw_2_ZKJL (its house, estate, building, owner, manager and
// task, each joined only when named): never the view, which joins them all.
QString receivables(const QString& columnsNamed);
// "Select columns From <the receivables> rest": a statement over the receivables joined only to
// what it names.
QString overReceivables(const QString& columns, const QString& rest);

}  // namespace wy
