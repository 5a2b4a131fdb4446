// The plain lists of the charge statistics: receivables owing by category with subtotals
// (mode 5), owners' receivables (mode 7), prepayment offsets (mode 2) and prepayments (mode 3).
#include <QSet>

#include "db/Cursor.h"
#include "db/TDm.h"
#include "reports/GroupedSubtotals.h"
#include "reports/PaymentLines.h"
#include "reports/ReportModes.h"

namespace wy {

namespace {
// Captions and widths are paired by index, so widths needs at least as many entries as captions.
void columns(ReportGrid& g, const QStringList& captions, const QVector<int>& widths) {
    for (int i = 0; i < captions.size(); ++i) g.column(captions[i], widths[i]);
}
// Writes the amounts into consecutive columns, starting at col.
void put(ReportGrid& g, int row, int col, const QVector<Money>& amounts) {
    for (int i = 0; i < amounts.size(); ++i) g.cell(col + i, row) = amountText(amounts[i]);
}
}  // namespace

// Lists the receivables ordered by category, with a subtotal row after each category and, under a
// condition on the last category, a grand-total row.
ReportGrid arrearsByCategory(TDm& dm, const ReportRequest& r, RowTicker& t) {
    ReportGrid g;
    columns(g,
            {QStringLiteral("房编"), QStringLiteral("序号"), QStringLiteral("欠费项目"),
             QStringLiteral("小区名称"), QStringLiteral("房    号"), QStringLiteral("业    主"),
             QStringLiteral("面    积"), QStringLiteral("摘    要"), QStringLiteral("分摊金额"),
             QStringLiteral("应交金额"), QStringLiteral("应交金额"), QStringLiteral("实交金额"),
             QStringLiteral("欠款金额")},
            {0, 45, 160, 120, 80, 160, 120, 160, 0, 0, 120, 120, 120});
    // Grid rows are numbered as they stand, subtotal rows included (row 0 is the heading).
    bool firstOfGroup = false;
    // Five amounts are tracked per record (statement columns 7 to 11); start only flags the next
    // detail row so its category is written once per group.
    GroupedSubtotals groups(
        5, [&](const QString&) { firstOfGroup = true; },
        [&](const QString&, const QVector<Money>& sub) {
            const int row = g.addRow();
            g.cell(9, row) = QStringLiteral("  小计:");
            // The subtotal row shows only the last three amounts (statement columns 9 to 11),
            // placed under grid columns 10 to 12.
            put(g, row, 10, sub.mid(2));
        });
    dm.forEachRecord(
        overReceivables(
            QStringLiteral("FYH,ZKLB,XQMC,FYBH,KHXM,JZMJ,ZKMC,ZKBZ4,ZKBZ5,ZKJE,YFJE,ZKYE"),
            r.where.text + " Order By ZKLB,XQBH,LDBH,FYFX,DYXH,LENGTH(FYBH),FYBH,XH"),
        r.where.values, [&](const Cursor& s) {
            const QString category = s.text(1);
            // This call must come before addRow: closing the previous group appends its subtotal
            // row first, and opening a new one sets firstOfGroup for this row.
            groups.record(category, {s.money(7), s.money(8), s.money(9), s.money(10), s.money(11)});
            const int row = g.addRow();
            QStringList& cells = g.rows[row];
            cells[0] = s.text(0);
            // A subtotal row also takes a number, so after it the next detail row's number jumps
            // by two.
            cells[1] = QString::number(row + 1);
            if (firstOfGroup) cells[2] = category;
            firstOfGroup = false;
            // Statement columns 2, 3, 4 and 6 move one column right; the area (5) goes to column 6
            // and the amounts 7 to 11 go to columns 8 to 12.
            for (int c : {2, 3, 4, 6}) cells[c + 1] = s.text(c);
            cells[6] = s.plainNumber(5);  // the area
            for (int c = 7; c <= 11; ++c) cells[c + 1] = s.plainNumber(c);
            t.tick(g);
            return true;
        });
    groups.finish();
    // The grand total only follows a last category whose receivables add up to more than 0.
    if (!groups.empty() && groups.lastSubtotals().value(2) > Money()) {
        // An empty row separates the grand total from the last subtotal.
        g.addRow();
        const int row = g.addRow();
        g.cell(7, row) = QStringLiteral("  合  计:");
        // All five totals land under columns 8 to 12, two columns wider than the subtotal rows.
        put(g, row, 8, groups.totals());
    }
    return g;
}

// Lists the receivables one row each with a usage and five amount columns, then a totals row
// counting only valid receivables.
ReportGrid receivableList(TDm& dm, const ReportRequest& r, RowTicker& t) {
    ReportGrid g;
    for (const char* c :
         {"序", "房号", "房址", "建筑面积", "收费项目", "上次读数", "本次读数", "耗用量", "单价",
          "￥应收金额", "￥分摊金额", "￥应收合计", "￥实收金额", "￥欠收金额"})
        g.column(QString::fromUtf8(c), 120);
    // Paid and void receivables are listed; only valid ones count in the totals.
    QVector<Money> totals(5);
    // One formatter for the usage column and one for each of the five amount columns, kept across
    // all records.
    PlainNumberText used, amountTexts[5];
    int n = 0;
    dm.forEachRecord(
        overReceivables(
            QStringLiteral("FYBH,FYMC,JZMJ,ZKMC,SCDS,BCDS,JSDJ,ZKBZ4,ZKJE,YFJE,ZKYE,ZKZT"),
            r.where.text + " Order by XQBH,LDBH,FYFX,LENGTH(FYBH),FYBH,DYXH,FYH,YSRQ1,YSRQ2,XH"),
        r.where.values, [&](const Cursor& s) {
            const int row = g.addRow();
            QStringList& cells = g.rows[row];
            const Money apportioned = s.money(7), due = s.money(8);
            cells[0] = QString::number(++n);
            cells[1] = s.text(0);
            cells[2] = s.text(1);
            cells[3] = s.plainNumber(2);
            cells[4] = s.text(3);
            cells[5] = s.plainNumber(4);
            cells[6] = s.plainNumber(5);
            // Usage is the current reading minus the previous one: 1250 after 1200 shows 50.
            cells[7] = used((s.decimal(5) - s.decimal(4)).units());
            cells[8] = s.plainNumber(6);
            // The first amount is the due amount without its apportioned part: due 100.00 with
            // 20.00 apportioned shows 80.00, 20.00 and 100.00.
            const Money amounts[] = {due - apportioned, apportioned, due, s.money(9), s.money(10)};
            for (int i = 0; i < 5; ++i) cells[9 + i] = amountTexts[i](amounts[i].units());
            if (s.textIs(11, u"有效"))
                for (int i = 0; i < 5; ++i) totals[i] += amounts[i];
            t.tick(g);
            return true;
        });
    // An empty row, then the label in column 8 and the five totals from column 9 on.
    g.addRow();
    const int row = g.addRow();
    g.cell(8, row) = QStringLiteral("  ￥合计");
    put(g, row, 9, totals);
    return g;
}

// Mode 2 lists prepayment offsets and any other mode lists prepayments, each with its own columns,
// statement and totals row.
ReportGrid prepaymentList(TDm& dm, const ReportRequest& r, RowTicker& t) {
    ReportGrid g;
    const bool offsets = r.mode == 2;
    if (offsets)
        columns(g,
                {QStringLiteral("编号"), QStringLiteral("序号"), QStringLiteral("房号"),
                 QStringLiteral("房址"), QStringLiteral("业主"), QStringLiteral("建筑面积"),
                 QStringLiteral("冲抵日期"), QStringLiteral("冲抵项目"), QStringLiteral("冲抵金额"),
                 QStringLiteral("预收日期"), QStringLiteral("预收说明"), QStringLiteral("预收金额"),
                 QStringLiteral("冲抵前金额"), QStringLiteral("冲抵后金额")},
                {0, 100, 100, 100, 100, 100, 100, 160, 100, 100, 160, 100, 100, 100});
    else
        columns(g,
                {QStringLiteral("编号"), QStringLiteral("序号"), QStringLiteral("房号"),
                 QStringLiteral("房址"), QStringLiteral("业主"), QStringLiteral("建筑面积"),
                 QStringLiteral("预收日期"), QStringLiteral("预收摘要"), QStringLiteral("预收金额"),
                 QStringLiteral("冲扣金额"), QStringLiteral("预收余额"), QStringLiteral("收款人"),
                 QStringLiteral("备注")},
                {0, 45, 80, 0, 160, 80, 120, 120, 120, 120, 120, 120, 120});
    const QString sql =
        offsets ? QString(
                      "Select BH,FYBH,FYMC,KHXM,JZMJ,CDRQ,CDXM,CDJE,TKRQ,TKLB,YSJE,CQYSJE,"
                      "CHYSJE,YSH From (Select O.*,Z.ZKLB,Z.RWBH From Uvw_2_YSKCD O "
                      "Left Join Tb_2_ZKJL Z On Z.XH=O.ZKH) V " +
                      r.where.text + " Order By CDRQ,FYFX,XQBH,LDBH,DYXH,LENGTH(FYBH),FYBH,BH")
                : "Select BH,FYBH,FYMC,KHXM,JZMJ,TKRQ,TKLB,JE,CDJE,SKR,BZ From Uvw_2_YSK " +
                      r.where.text + " Order By TKRQ,FYFX,XQBH,LDBH,DYXH,LENGTH(FYBH),FYBH,BH";
    // Amount columns of the statement, where they go, and which are totalled.
    const QList<int> moneyColumns = offsets ? QList<int>{7, 10, 11, 12} : QList<int>{7, 8};
    // Offsets total four amounts; prepayments total three, the third being the balance worked out
    // per row.
    QVector<Money> totals(offsets ? 4 : 3);
    // Prepayment numbers (statement column 13) already counted, so a prepayment's own amount is
    // totalled once.
    QSet<qint64> prepayments;
    int n = 0;
    dm.forEachRecord(" " + sql, r.where.values, [&](const Cursor& s) {
        const int row = g.addRow();
        QStringList& cells = g.rows[row];
        cells[0] = s.text(0);
        cells[1] = QString::number(++n);
        if (offsets) {
            // Statement columns 1 to 12 move one column right; the four amount columns and the
            // area (4) are shown as plain numbers.
            for (int c = 1; c <= 12; ++c)
                cells[c + 1] = moneyColumns.contains(c) || c == 4 ? s.plainNumber(c) : s.text(c);
            for (int i = 0; i < 4; ++i) {
                // A prepayment offset twice is one prepayment: its amount counts once.
                if (moneyColumns[i] == 10 && prepayments.contains(s.integer(13))) continue;
                totals[i] += s.money(moneyColumns[i]);
            }
            // Added after counting, so the first offset of a prepayment counts its amount: two
            // offsets of one 500.00 prepayment total 500.00, not 1000.00.
            prepayments.insert(s.integer(13));
        } else {
            // Balance is the prepaid amount less the amount offset: 300.00 with 120.00 offset
            // leaves 180.00, shown as its toSql text.
            const Money balance = s.money(7) - s.money(8);
            for (int c = 1; c <= 8; ++c)
                cells[c + 1] = moneyColumns.contains(c) || c == 4 ? s.plainNumber(c) : s.text(c);
            cells[10] = balance.toSql();
            cells[11] = s.text(9);
            cells[12] = s.text(10);
            totals[0] += s.money(7);
            totals[1] += s.money(8);
            totals[2] += balance;
        }
        t.tick(g);
        return true;
    });
    g.addRow();
    const int row = g.addRow();
    if (offsets) {
        g.cell(7, row) = QStringLiteral("   合计");
        g.cell(8, row) = amountText(totals[0]);
        // The offset total goes under column 8 and the other three under columns 11 to 13,
        // matching where their statement columns were placed.
        put(g, row, 11, totals.mid(1));
    } else {
        g.cell(7, row) = QStringLiteral("    合计:");
        // The three totals fill columns 8 to 10: prepaid, offset, balance.
        put(g, row, 8, totals);
    }
    return g;
}

}  // namespace wy
