// The keyed matrices: houses by fee category (modes 1, 8, 9) and house managers by fee
// category (mode 4). One grouped statement gives every house's figures per category.
#include <QSet>
#include <vector>

#include "db/Cursor.h"
#include "db/Lists.h"
#include "db/TDm.h"
#include "reports/KeyedMatrix.h"
#include "reports/PaymentLines.h"
#include "reports/ReportModes.h"

namespace wy {

namespace {

// Six columns to match the six leading cells each house row is given; the key and name columns get
// width 0.
void houseColumns(ReportGrid& g) {
    g.column(QStringLiteral("房编"), 0);
    g.column(QStringLiteral("序号"), 50);
    g.column(QStringLiteral("房  号"), 80);
    g.column(QStringLiteral("房  名"), 0);
    g.column(QStringLiteral("业主姓名"), 120);
    g.column(QStringLiteral("建筑面积"), 120);
}

// Each category gets its prefixes side by side: categories A and B with three prefixes give 应收A,
// 已收A, 欠收A, then 应收B and so on, the same block layout KeyedMatrix writes.
void categoryColumns(ReportGrid& g, const QStringList& categories, const QStringList& prefixes) {
    for (const QString& c : categories)
        for (const QString& p : prefixes) g.column(p + c, 120);
}

const QStringList kDuePaidOwing = {QStringLiteral("应收"), QStringLiteral("已收"),
                                   QStringLiteral("欠收")};

// The total row's leading cells: the label under column 4 and the summed area, to two places,
// under column 5.
QStringList houseTotals(Decimal area) {
    return {QString(),       QString(), QString(), QString(), QStringLiteral("  合计："),
            area.toString(2)};
}

// Modes 8 and 9: every house of the house condition, then the figures of the main one.
ReportGrid housesThenFigures(TDm& dm, const ReportRequest& r, RowTicker& t) {
    // Mode 8 keeps one amount per category (paid) and mode 9 three; both use the fixed list "费项",
    // so records of other categories are dropped.
    const bool paid = r.mode == 8;
    KeyedMatrix m(paid ? 1 : 3, lookupList(dm, QStringLiteral("费项")));
    Decimal area;
    int n = 0;
    dm.forEachRecord("Select BH,FYBH,FYMC,KHXM,JZMJ From Uvw_FY_KH " + r.houses.text +
                         (paid ? " Order By FYFX,XQBH,LDBH,DYXH,FYBH,BH"
                               : " Order By FYFX,XQBH,LDBH,DYXH,LENGTH(FYBH),FYBH,BH"),
                     r.houses.values, [&](const Cursor& h) {
                         const QString key = h.text(0);
                         if (m.hasRow(key)) return true;  // a house listed twice (two managers)
                         m.addRow(key, {key, QString::number(++n), h.text(1), h.text(2), h.text(3),
                                        h.plainNumber(4)});
                         // Area is summed after the duplicate check, so each house counts once.
                         area += h.decimal(4);
                         t.tick();
                         return true;
                     });
    // Both tails follow r.where.text with " And", so that text has to supply the Where.
    const QString paidTail = r.where.text + " And (JLZT='有效') Group By FYH,KXMC";
    const QString dueTail = r.where.text + " And (ZKZT='有效') Group By FYH,ZKLB";
    // The tail is passed to paymentLines as well, so the joins it picks cover the columns the
    // condition and grouping name; the same tail then ends the statement.
    const QString sql =
        paid
            ? QString("Select FYH,KXMC,sumMoney(JNJE) From " +
                      paymentLines("FYH,KXMC,JNJE" + paidTail) + paidTail)
            : overReceivables(
                  QStringLiteral("FYH,ZKLB,sumMoney(ZKJE),sumMoney(YFJE),sumMoney(ZKYE)"), dueTail);
    // Figures of a house that has no row still count in the category totals.
    dm.forEachRecord(sql, r.where.values, [&](const Cursor& s) {
        if (paid)
            m.add(s.text(0), s.text(1), {s.money(2)});
        else
            m.add(s.text(0), s.text(1), {s.money(2), s.money(3), s.money(4)});
        t.tick();
        return true;
    });
    ReportGrid g;
    houseColumns(g);
    categoryColumns(g, m.categories(), paid ? QStringList{QStringLiteral("已收")} : kDuePaidOwing);
    // The category blocks start at column 6, after the six house columns.
    m.appendTo(g, 6, houseTotals(area));
    return g;
}

}  // namespace

ReportGrid houseCategoryMatrix(TDm& dm, const ReportRequest& r, RowTicker& t) {
    // Any mode other than 1 goes to the house-list-first path, which is meant for modes 8 and 9.
    if (r.mode != 1) return housesThenFigures(dm, r, t);
    // Mode 1: the houses with receivables under the condition. Their figures are grouped by
    // house and category alone (grouping by every shown field as well sorts far wider
    // records), then the houses' own fields are read in the order shown.
    struct Figures {
        QString house, category;
        Money due, paid, owing;
    };
    // Figures are held until the rows exist, because add places amounts only in rows already
    // added.
    std::vector<Figures> figures;
    // Houses that have figures; only these get rows.
    QSet<QString> owing;
    dm.forEachRecord(
        overReceivables(QStringLiteral("FYH,ZKLB,sumMoney(ZKJE),sumMoney(YFJE),sumMoney(ZKYE)"),
                        r.where.text + " Group By FYH,ZKLB"),
        r.where.values, [&](const Cursor& s) {
            figures.push_back({s.text(0), s.text(1), s.money(2), s.money(3), s.money(4)});
            owing.insert(figures.back().house);
            t.tick();
            return true;
        });
    KeyedMatrix m(3);
    Decimal area;
    int n = 0;
    // With no figures the house list is not read, and the grid holds only the totals row.
    if (!owing.isEmpty())
        dm.forEachRecord(
            "Select BH,FYBH,FYMC,KHXM,JZMJ From Uvw_FY_KH"
            " Order By LENGTH(FYBH),FYFX,XQBH,LDBH,DYXH,FYBH,BH",
            {}, [&](const Cursor& h) {
                const QString key = h.text(0);
                // Skips houses without figures and any house listed a second time.
                if (!owing.contains(key) || m.hasRow(key)) return true;
                m.addRow(key, {key, QString::number(++n), h.text(1), h.text(2), h.text(3),
                               h.plainNumber(4)});
                area += h.decimal(4);
                t.tick();
                return true;
            });
    // Categories are not fixed, so each one met here gets columns, in text order.
    for (const Figures& f : figures) m.add(f.house, f.category, {f.due, f.paid, f.owing});
    ReportGrid g;
    houseColumns(g);
    categoryColumns(g, m.categories(), kDuePaidOwing);
    m.appendTo(g, 6, houseTotals(area));
    return g;
}

// Staff names from Tb_SYS_DWYG, in BH order, are the row keys; each row leads with its number and
// name.
ReportGrid collectorMatrix(TDm& dm, const ReportRequest& r, RowTicker& t) {
    KeyedMatrix m(3);
    int n = 0;
    for (const Row& s : dm.rows("Select XM From Tb_SYS_DWYG Order By BH"))
        m.addRow(s.text(0), {QString::number(++n), s.text(0)});
    // The categories are those of every receivable under the condition; the figures only
    // those of valid ones.
    dm.forEachRecord(
        overReceivables(QStringLiteral("XM,ZKLB,ZKZT,sumMoney(ZKJE),sumMoney(YFJE),sumMoney(ZKYE)"),
                        r.where.text + " Group By XM,ZKLB,ZKZT"),
        r.where.values, [&](const Cursor& s) {
            // The category is added before the validity test, so one with only void receivables
            // still gets columns, with empty cells and zero totals.
            m.addCategory(s.text(1));
            if (s.textIs(2, u"有效"))
                m.add(s.text(0), s.text(1), {s.money(3), s.money(4), s.money(5)});
            t.tick();
            return true;
        });
    ReportGrid g;
    g.column(QStringLiteral("序号"), 50);
    g.column(QStringLiteral("收费员"), 160);
    categoryColumns(g, m.categories(), kDuePaidOwing);
    // Category blocks start at column 2; the total row's label goes under column 1.
    m.appendTo(g, 2, {QString(), QStringLiteral("  合  计：")});
    return g;
}

}  // namespace wy
