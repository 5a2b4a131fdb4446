#pragma once
// Totals of money columns for a report, added in the database by sumMoney (db/SqlFunctions.cpp,
// db/pg/summoney.sql): exact to the ten-thousandth over any number of rows on both engines, and
// without reading the rows into the program. Reports total money through here, never with SUM,
// which on SQLite adds binary floating values.
#include <QVector>

#include "db/TDm.h"

namespace wy {

struct MoneyTotalsQuery {
    QString from;         // a table or view, with its joins
    QStringList amounts;  // money columns or expressions to total
    QString groupBy;      // an expression to total by; empty: one total over all rows
    QString where;        // a condition with ? for its values; empty: every row
    Binds binds;
};

struct MoneyTotalsRow {
    QString group;          // the group's value (empty without groupBy)
    QVector<Money> totals;  // one per amount, in order
};

// One row per group in the group's order; one row (zeros when nothing matches) without groupBy.
QVector<MoneyTotalsRow> moneyTotals(TDm& dm, const MoneyTotalsQuery& q);

}  // namespace wy
