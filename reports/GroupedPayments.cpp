// Mode 6: the period's payments grouped by the columns the person chose, each group with the
// all-time figures of its receivables. The receivable figures of every group come from one
// grouped statement, looked up by the group's values (an empty value and NULL are one group).
#include <QHash>

#include "db/Cursor.h"
#include "db/TDm.h"
#include "reports/GroupedSubtotals.h"
#include "reports/PaymentLines.h"
#include "reports/ReportModes.h"

namespace wy {

namespace {
// The columns a grouping may name: the wizard's own, nothing typed.
const QStringList kGroupable = {"XM", "XQMC", "LDMC", "FYFX", "ZKLB", "RWMC"};
}  // namespace

ReportGrid groupedPayments(TDm& dm, const ReportRequest& r, const SqlCondition& scope,
                           RowTicker& t) {
    QStringList cols;
    for (const QString& c : r.groupColumns)
        if (kGroupable.contains(c)) cols << c;
    ReportGrid g;
    if (cols.isEmpty()) return g;
    const int n = int(cols.size());
    const int C = n + 5;
    g.column(QStringLiteral("序"), 80);
    for (int i = 0; i < n; ++i) g.column(r.groupCaptions.value(i), 180);
    for (const char* c : {"￥应收总额", "￥已收总额", "￥欠收总额", "￥本期完成"})
        g.column(QString::fromUtf8(c), 120);
    const QString list = cols.join(',');

    // The receivable figures of every group (valid receivables, the operator's estates).
    QHash<QString, QVector<Money>> due;
    dm.forEachRecord(
        overReceivables(list + ",sumMoney(ZKJE),sumMoney(YFJE),sumMoney(ZKYE)",
                        " Where (FYH<>0) And (ZKZT='有效')" + scope.text + " Group By " + list),
        scope.values, [&](const Cursor& s) {
            QStringList key;
            for (int i = 0; i < n; ++i) key << s.text(i);
            due.insert(key.join(QChar(0x1f)), {s.money(n), s.money(n + 1), s.money(n + 2)});
            t.tick();
            return true;
        });

    // Amounts per record: due, paid, owing, paid in the period.
    const auto subtotalRow = [&](const QString& label, const QVector<Money>& sums) {
        const int row = g.addRow();
        g.cell(C - 5, row) = label;
        for (int i = 0; i < 4; ++i) g.cell(C - 4 + i, row) = amountText(sums[i]);
    };
    GroupedSubtotals groups(
        4,
        [&](const QString& value) {
            if (n < 2) return;
            const int row = g.addRow();
            g.cell(1, row) = value;
        },
        [&](const QString&, const QVector<Money>& sub) {
            if (n >= 2 && sub[3] > Money()) subtotalRow(QStringLiteral("  ￥小计"), sub);
        });
    int details = 0;
    dm.forEachRecord(
        "Select " + list + ",sumMoney(JNJE) From Uvw_2_CNJL " + r.where.text +
            " And (JLZT='有效') Group By " + list + " Order by " + list,
        r.where.values, [&](const Cursor& s) {
            QStringList key;
            for (int i = 0; i < n; ++i) key << s.text(i);
            const auto found = due.constFind(key.join(QChar(0x1f)));
            const QVector<Money> figures = found == due.constEnd() ? QVector<Money>(3) : *found;
            groups.record(key[0], figures + QVector<Money>{s.money(n)});
            const int row = g.addRow();
            g.cell(0, row) = QString::number(++details);
            if (n == 1) g.cell(1, row) = key[0];
            for (int i = 1; i < n; ++i) g.cell(1 + i, row) = key[i];
            for (int i = 0; i < 3; ++i)
                g.cell(C - 4 + i, row) =
                    found == due.constEnd() ? QStringLiteral("0") : amountText(figures[i]);
            g.cell(C - 1, row) = amountText(s.money(n));
            t.tick();
            return true;
        });
    groups.finish();
    g.addRow();
    subtotalRow(QStringLiteral("  ∑合计"), groups.totals());
    return g;
}

}  // namespace wy
