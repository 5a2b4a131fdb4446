/*
 * Builds one SELECT over q.from totalling each amount with sumMoney, grouped and ordered by
 * q.groupBy when given, binds q.binds, and reads each row's group text and totals.
 */
#include "reports/output/MoneyTotals.h"

namespace wy {

QVector<MoneyTotalsRow> moneyTotals(TDm& dm, const MoneyTotalsQuery& q) {
    QStringList columns;
    if (!q.groupBy.isEmpty()) columns << q.groupBy;
    for (const QString& a : q.amounts) columns << "sumMoney(" + a + ")";
    QString sql = "SELECT " + columns.join(',') + " FROM " + q.from;
    if (!q.where.isEmpty()) sql += " WHERE " + q.where;
    if (!q.groupBy.isEmpty()) sql += " GROUP BY " + q.groupBy + " ORDER BY " + q.groupBy;
    // With groupBy "LDBH" and two amounts, the totals are read from columns 1 and 2.
    const int first = q.groupBy.isEmpty() ? 0 : 1;
    QVector<MoneyTotalsRow> out;
    for (const Row& r : dm.rows(sql, q.binds)) {
        MoneyTotalsRow row;
        if (first) row.group = r.text(0);
        for (int i = 0; i < q.amounts.size(); ++i) row.totals << r.money(first + i);
        out << row;
    }
    return out;
}

}  // namespace wy
