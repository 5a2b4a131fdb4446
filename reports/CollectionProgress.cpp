/*
 * Computes collection progress from the receivables in four forms: per fee category with a grand
 * total, as text percentages, as grouped grids with subtotals, and as the payment and arrears
 * lines behind a row. Each query uses the caller's condition. The drill-downs work on a copy of it
 * and add their own clauses and values in the order they appear in the text. Detail rows are
 * copied as read, with numbers in plain form. The grouped grid takes its name rows, subtotals and
 * totals through GroupedSubtotals.
 */
#include "reports/CollectionProgress.h"

#include "db/Cursor.h"
#include "db/TDm.h"
#include "reports/GroupedSubtotals.h"
#include "reports/PaymentLines.h"
#include "reports/ReportModes.h"

namespace wy {

CategoryProgress categoryProgress(TDm& dm, const SqlCondition& where) {
    CategoryProgress p;
    p.total.category = QStringLiteral("合计:");
    // One query groups by category. Each record's four figures are also added to the total, so the
    // total equals the sum of the listed categories.
    dm.forEachRecord(
        overReceivables(QStringLiteral("ZKLB,sumMoney(ZKJE),sumMoney(COALESCE(ZKBZ4,0)),"
                                       "sumMoney(YFJE),sumMoney(ZKYE)"),
                        where.text + " Group By ZKLB Order By ZKLB"),
        where.values, [&](const Cursor& r) {
            const ProgressFigures f{r.text(0), r.money(1), r.money(2), r.money(3), r.money(4)};
            p.categories << f;
            p.total.due += f.due;
            p.total.apportioned += f.apportioned;
            p.total.received += f.received;
            p.total.owing += f.owing;
            return true;
        });
    return p;
}

QString completionText(Money received, Money due, int places) {
    if (due <= Money()) return {};
    // The ratio to places + 2 decimals is the percentage to `places`: one rounding only.
    const Decimal ratio = received.dividedBy(due, Rounding::halfAwayTo(places + 2));
    return Decimal::fromUnits(ratio.units() * 100).toString(places) + "%";
}

namespace {

// These are the six leading house columns of both drill-downs. 房源编号 has width 0 and stays hidden;
// only the width of the name column differs.
void houseColumns(ReportGrid& g, int nameWidth) {
    g.column(QStringLiteral("房源编号"), 0);
    g.column(QStringLiteral("房 号"), 80);
    g.column(QStringLiteral("业 主"), 120);
    g.column(QStringLiteral("房 名"), nameWidth);
    g.column(QStringLiteral("面 积"), 60);
    g.column(QStringLiteral("入住日期"), 100);
}

// Each record as it is: texts trimmed, numbers (the columns in `numbers`) in their plain form.
void readRows(TDm& dm, ReportGrid& g, const QString& sql, const Binds& binds,
              const QList<int>& numbers) {
    dm.forEachRecord(sql, binds, [&](const Cursor& r) {
        QStringList cells;
        cells.reserve(r.columnCount());
        for (int c = 0; c < r.columnCount(); ++c)
            cells << (numbers.contains(c) ? r.plainNumber(c) : r.text(c));
        g.rows << std::move(cells);
        return true;
    });
}

}  // namespace

ReportGrid paymentDetail(TDm& dm, const SqlCondition& where, const QString& from, const QString& to,
                         const QString& category) {
    ReportGrid g;
    houseColumns(g, 140);
    g.column(QStringLiteral("项目名称"), 100);
    g.column(QStringLiteral("收款额"), 80);
    g.column(QStringLiteral("摘  要"), 140);
    g.column(QStringLiteral("收款日期"), 100);
    g.column(QStringLiteral("凭据号"), 80);
    SqlCondition w = where;
    // The date range is inclusive at both ends, as SQL Between is, and the added values follow the
    // placeholders in text order.
    w.add(" And (JLZT='有效') And (SKRQ Between ? And ?)", {from, to});
    if (!category.isEmpty()) w.add(" And (ZKLB=?)", {category});
    readRows(dm, g,
             "Select FYH,FYBH,KHXM,FYMC,JZMJ,KHRZRQ,KXMC,JNJE,ZY,SKRQ,DJH From Uvw_2_CNJL " +
                 w.text + " Order By XQBH,LDXH,FYFX,FYBH,SKRQ,XH",
             w.values, {4, 7});
    return g;
}

ReportGrid arrearsDetail(TDm& dm, const SqlCondition& where, const QString& category) {
    ReportGrid g;
    houseColumns(g, 100);
    g.column(QStringLiteral("项目名称"), 160);
    g.column(QStringLiteral("应收额"), 80);
    g.column(QStringLiteral("实收额"), 80);
    g.column(QStringLiteral("欠收额"), 80);
    g.column(QStringLiteral("摘  要"), 140);
    SqlCondition w = where;
    if (!category.isEmpty()) w.add(" And (ZKLB=?)", {category});
    // Only receivables with a balance above 0 are listed. Columns 4, 7, 8 and 9 (JZMJ, ZKJE, YFJE,
    // ZKYE) come out as plain numbers.
    readRows(
        dm, g,
        overReceivables(QStringLiteral("FYH,FYBH,KHXM,FYMC,JZMJ,KHRZRQ,ZKLB,ZKJE,YFJE,ZKYE,ZKMC"),
                        w.text + " And (ZKYE>0) Order By XQBH,LDXH,FYFX,FYBH,XH"),
        w.values, {4, 7, 8, 9});
    return g;
}

// Mode 10: the valid receivables grouped by the chosen columns, a name row per value of the
// first column, a "小计" row per group when there are two columns or more, and "合计".
ReportGrid groupedProgress(TDm& dm, const ReportRequest& r, RowTicker& t) {
    const QStringList& columns = r.groupColumns;
    const int n = int(columns.size());
    ReportGrid g;
    g.column(QStringLiteral("序"), 80);
    for (const QString& c : r.groupCaptions) g.column(c, 140);
    g.column(QStringLiteral("￥应收金额"), 120);
    // The apportioned column has width 0, so it is hidden though still filled.
    g.column(QStringLiteral("￥分摊金额"), 0);
    g.column(QStringLiteral("￥应收合计"), 120);
    g.column(QStringLiteral("￥已收金额"), 120);
    g.column(QStringLiteral("￥欠收金额"), 120);
    g.column(QStringLiteral("完成%"), 100);
    // With no group columns the grid has only its headers and no query runs.
    if (n == 0) return g;
    // figures: without the apportioned part, apportioned, due, received, owing
    const auto writeFigures = [&](int row, const QVector<Money>& f) {
        // With n = 2 group columns, the figures go to columns 3 to 7 and the completion to column
        // 8, computed from received (f[3]) over due (f[2]) to one decimal.
        for (int i = 0; i < 5; ++i) g.cell(n + 1 + i, row) = amountText(f[i]);
        g.cell(n + 6, row) = completionText(f[3], f[2], 1);
    };
    GroupedSubtotals groups(
        5, [&](const QString& group) { g.cell(1, g.addRow()) = group; },
        [&](const QString& group, const QVector<Money>& sub) {
            // With a single group column the name rows alone mark the groups, so no subtotal row
            // is written.
            if (n < 2 || group.isEmpty()) return;
            const int row = g.addRow();
            g.cell(n, row) = QStringLiteral("小计");
            writeFigures(row, sub);
        });
    // A missing value is an empty one, and sorts first on either engine.
    QStringList values;
    for (const QString& c : columns) values << "COALESCE(" + c + ",'')";
    const QString list = values.join(',');
    // Ordering by the same list as the grouping brings every value of the first column together,
    // which the name rows and subtotals rely on.
    dm.forEachRecord(overReceivables(list + ",sumMoney(COALESCE(ZKBZ4,0)),sumMoney(ZKJE),"
                                            "sumMoney(YFJE),sumMoney(ZKYE)",
                                     r.where.text + " Group By " + list + " Order By " + list),
                     r.where.values, [&](const Cursor& s) {
                         // Field n is the apportioned sum and field n + 1 the due sum, so the
                         // first figure, due minus apportioned, is the part without apportionment.
                         const Money apportioned = s.money(n), due = s.money(n + 1);
                         const QVector<Money> f{due - apportioned, apportioned, due, s.money(n + 2),
                                                s.money(n + 3)};
                         groups.record(s.text(0), f);
                         const int row = g.addRow();
                         // The first column's value is left off detail rows; it stands on the
                         // group's name row in column 1.
                         for (int c = 1; c < n; ++c) g.cell(c + 1, row) = s.text(c);
                         writeFigures(row, f);
                         t.tick();
                         return true;
                     });
    groups.finish();
    // A blank row separates the last group from 合计.
    g.addRow();
    const int total = g.addRow();
    g.cell(n, total) = QStringLiteral("合计");
    writeFigures(total, groups.totals());
    return g;
}

}  // namespace wy
