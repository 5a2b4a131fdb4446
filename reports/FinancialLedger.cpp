/*
 * Builds the payment ledger: every payment line under the request's condition, optionally grouped
 * by estate, house manager or fee item with a name row and a 小计 row per group. Totals per group
 * value and house type follow, then a grand total. Only valid lines count toward any sum; invalid
 * ones are still listed with their state.
 */
#include "reports/FinancialLedger.h"

#include <QMap>

#include "db/Cursor.h"
#include "db/TDm.h"
#include "reports/GroupedSubtotals.h"
#include "reports/PaymentLines.h"
#include "reports/ReportModes.h"

namespace wy {

namespace {
// Column positions of the ledger grid, in the order of the captions and widths below.
enum Col {
    No,
    House,
    Owner,
    Area,
    MoveIn,
    Receipt,
    Amount,
    Summary,
    Item,
    Cashier,
    Date,
    State,
    Remark
};
}

QString ledgerGroupColumn(const QString& order) {
    if (order == QStringLiteral("按小区")) return QStringLiteral("XQMC");
    if (order == QStringLiteral("按房管")) return QStringLiteral("XM");
    if (order == QStringLiteral("按费项")) return QStringLiteral("KXMC");
    // Any other order caption means no grouping.
    return {};
}

ReportGrid financialLedger(TDm& dm, const ReportRequest& r, RowTicker& t) {
    ReportGrid g;
    const char* const captions[] = {"序",     "房号",     "业主姓名", "面积",     "入住日期",
                                    "凭据号", "收款金额", "摘  要",   "费项名称", "经手人",
                                    "日  期", "有效",     "备注"};
    const int widths[] = {40, 80, 90, 60, 0, 80, 80, 140, 100, 70, 90, 50, 100};
    for (int i = 0; i < 13; ++i) g.column(QString::fromUtf8(captions[i]), widths[i]);

    const QString group = ledgerGroupColumn(r.ledgerOrder);
    // Without a group, the item name KXMC fills the Item column and keys the house-type totals.
    // With a group, the group column takes that place and also leads the sort.
    const QString shown = group.isEmpty() ? QStringLiteral("KXMC") : group;
    const QString order = group.isEmpty() ? QString() : group + ",";

    GroupedSubtotals groups(
        1,
        [&](const QString& value) {
            // With no group these lambdas write nothing, but record still runs, so the grand total
            // is still kept.
            if (group.isEmpty()) return;
            g.cell(House, g.addRow()) = value;
        },
        [&](const QString&, const QVector<Money>& sub) {
            if (group.isEmpty()) return;
            const int row = g.addRow();
            g.cell(Receipt, row) = QStringLiteral("  小计");
            g.cell(Amount, row) = amountText(sub[0]);
        });
    // A QMap keeps its keys sorted, so the type totals come out by group value and then house
    // type, each printed as "value(type)".
    QMap<QPair<QString, QString>, Money> byType;  // (group value, house type) -> valid total
    int n = 0;
    const QString columns =
        "FYBH,KHXM,JZMJ,KHRZRQ,DJH,JNJE,ZY," + shown + ",JSR,SKRQ,JLZT,CNBZ2,FYFX";
    const QString tail = r.where.text + " Order by " + order + "SKRQ,FYBH,JLH";
    dm.forEachRecord("Select " + columns + " From " + paymentLines(columns + tail) + tail,
                     r.where.values, [&](const Cursor& s) {
                         const bool valid = s.textIs(10, u"有效");
                         // An invalid line counts 0 in the subtotals and totals but is still
                         // listed.
                         const Money paid = valid ? s.money(5) : Money();
                         const QString group = s.text(7);
                         groups.record(group, {paid});
                         if (valid) byType[{group, s.text(12)}] += paid;
                         const int row = g.addRow();
                         QStringList& cells = g.rows[row];
                         cells[No] = QString::number(++n);
                         cells[House] = s.text(0);
                         cells[Owner] = s.text(1);
                         cells[Area] = s.plainNumber(2);
                         cells[MoveIn] = s.text(3);
                         cells[Receipt] = s.text(4);
                         cells[Amount] = s.plainNumber(5);
                         cells[Summary] = s.text(6);
                         cells[Item] = group;
                         cells[Cashier] = s.text(8);
                         cells[Date] = s.text(9);
                         cells[State] = s.text(10);
                         cells[Remark] = s.text(11);
                         t.tick(g);
                         return true;
                     });
    groups.finish();
    g.addRow();
    for (auto i = byType.constBegin(); i != byType.constEnd(); ++i) {
        const int row = g.addRow();
        g.cell(Summary, row) = i.key().first + "(" + i.key().second + ")";
        g.cell(Item, row) = amountText(i.value());
    }
    const int row = g.addRow();
    g.cell(Summary, row) = QStringLiteral("∑合计");
    // value(0) gives a default Money when no record was read.
    g.cell(Item, row) = amountText(groups.totals().value(0));
    return g;
}

}  // namespace wy
