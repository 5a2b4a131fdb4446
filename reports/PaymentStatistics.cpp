/*
 * Builds the grids of the payment statistics: per-item totals month by month or for a period, one
 * item's breakdown, and the payment lines with their valid sums per item and house type. Each
 * function narrows the caller's condition by period, item or breakdown value and, except for the
 * line list itself, keeps only valid lines. It hands all column-naming text of the statement to
 * paymentLines, so only the joins it needs are made. It then fills a ReportGrid row by row from
 * TDm::forEachRecord. Hidden cells in a result row keep the values and period that the window
 * later reads to narrow the next tab.
 */
#include "reports/PaymentStatistics.h"

#include <QDate>

#include "db/Cursor.h"
#include "db/TDm.h"
#include "reports/GroupedSubtotals.h"
#include "reports/PaymentLines.h"

namespace wy {

const QString kSubtotalCaption = QStringLiteral("            小  计");
const QString kTotalCaption = QStringLiteral("            合  计");

// Building gives two columns, estate name first, so its rows group and carry two values; every
// other kind gives exactly one.
QStringList breakdownColumns(Breakdown b) {
    switch (b) {
        case Breakdown::HouseType:
            return {QStringLiteral("FYFX")};
        case Breakdown::Task:
            return {QStringLiteral("RWMC")};
        case Breakdown::Collector:
            return {QStringLiteral("XM")};
        case Breakdown::Building:
            return {QStringLiteral("XQMC"), QStringLiteral("LDMC")};
        case Breakdown::Estate:
            return {QStringLiteral("XQMC")};
        case Breakdown::WayOfPayment:
            return {QStringLiteral("FKFS")};
    }
    return {};
}

// An unset period gives empty text, which fromCell turns back into an unset Period because
// splitting empty text yields one part, not two.
QString Period::cellText() const {
    return isSet() ? from + "~" + to : QString();
}

// Any text without exactly one '~' (empty, or an extra '~') gives an unset Period rather than a
// partial one.
Period Period::fromCell(const QString& text) {
    const QStringList parts = text.split('~');
    if (parts.size() != 2) return {};
    return {parts[0], parts[1]};
}

namespace {

// Only lines whose JLZT is '有效' count in a sum; paymentLineList lists void lines too and adds this
// only for its sums.
const QString kValid = QStringLiteral(" And (JLZT='有效')");

// The first two tabs' frame: three hidden value columns, number, caption, amount.
ReportGrid resultFrame(const QString& numberCaption, int numberWidth, const QString& caption,
                       const QString& amountCaption, int amountWidth) {
    ReportGrid g;
    // Three zero-width columns first, so the number, caption and amount land at 3, 4 and 5 as
    // kNumber, kItem and kAmount expect.
    for (int i = 0; i < 3; ++i) g.column(QString(), 0);
    g.column(numberCaption, numberWidth);
    g.column(caption, 200);
    g.column(amountCaption, amountWidth);
    return g;
}

void addTotal(ReportGrid& g, Money total) {
    // A total that is not positive adds no row, so an empty result has no "合计" row for chooseItem
    // to pick.
    if (total <= Money()) return;
    const int row = g.addRow();
    g.cell(kItem, row) = kTotalCaption;
    g.cell(kAmount, row) = amountText(total);
}

SqlCondition narrowed(const SqlCondition& where, const QString& item, const Period& period) {
    SqlCondition w = where;
    // Both bounds are inclusive and bound as values; the item is bound too, and an empty item
    // narrows nothing (all items).
    if (period.isSet()) w.add(" And (SKRQ>=?) And (SKRQ<=?)", {period.from, period.to});
    if (!item.isEmpty()) w.add(" And (KXMC=?)", {item});
    return w;
}

// "Select columns From <the lines> where tail": the lines joined only to what it names.
QString statement(const QString& columns, const SqlCondition& where, const QString& tail,
                  bool ofAHouse = false) {
    // The select list, condition and tail are all passed so paymentLines sees every column the
    // statement names, in any clause.
    return "Select " + columns + " From " + paymentLines(columns + where.text + tail, ofAHouse) +
           where.text + tail;
}

// The house's keys of a named estate or building: its houses are then found through the house
// index, and the estate or building itself need not be joined to every line. A name is matched
// exactly as XQMC=? or LDMC=? would match it.
QString byKey(const QString& column) {
    // A named estate or building becomes a key subquery, so the house's XQBH or LDBH is compared
    // instead of joining the estate or building table.
    if (column == QLatin1String("XQMC"))
        return QStringLiteral("XQBH In (Select A2.BH From Tb_SYS_AREA A2 Where A2.XQMC=?)");
    if (column == QLatin1String("LDMC"))
        return QStringLiteral("LDBH In (Select L2.BH From Tb_SYS_XQLD L2 Where L2.LDMC=?)");
    return column + "=?";
}

// A missing value groups and sorts as an empty one on either engine.
QStringList valuesOf(const QStringList& columns) {
    QStringList out;
    // COALESCE puts NULL and '' into one group; the empty text this gives is what paymentLineList
    // matches with "IS NULL Or =''".
    for (const QString& c : columns) out << "COALESCE(" + c + ",'')";
    return out;
}

}  // namespace

// One grouped statement gives the rows ordered by month, then item. GroupedSubtotals keeps one
// amount per month; its month callback sets the period and the "first row" flag, and its subtotal
// callback adds the month's subtotal row.
ReportGrid itemsByMonth(TDm& dm, const SqlCondition& where, int year) {
    ReportGrid g = resultFrame(QStringLiteral("月份"), 60, QStringLiteral("收费项目"),
                               QStringLiteral("金额"), 720);
    g.column(QString(), 0);
    Period month;
    bool firstOfMonth = false;
    GroupedSubtotals months(
        1,
        [&](const QString& mm) {
            // The month's range runs from day 1 to the day before the next month's first, so a
            // February of a leap year ends on the 29th.
            const QDate first(year, mm.toInt(), 1);
            month = {first.toString(Qt::ISODate),
                     first.addMonths(1).addDays(-1).toString(Qt::ISODate)};
            firstOfMonth = true;
        },
        [&](const QString&, const QVector<Money>& sub) {
            // A month whose subtotal is not positive gets no subtotal row.
            if (sub[0] <= Money()) return;
            const int row = g.addRow();
            g.cell(kItem, row) = kSubtotalCaption;
            g.cell(kAmount, row) = amountText(sub[0]);
            g.cell(kPeriod, row) = month.cellText();
        });
    const SqlCondition w = narrowed(where, {}, {}).add(kValid);
    // substr(SKRQ,6,2) takes the month digits "MM" of a "YYYY-MM-DD" date, so grouping and
    // ordering by it sorts the months in calendar order.
    const QString mm = QStringLiteral("substr(SKRQ,6,2)");
    dm.forEachRecord(statement(mm + ",KXMC,sumMoney(JNJE)", w,
                               " Group By " + mm + ",KXMC Order By " + mm + ",KXMC"),
                     w.values, [&](const Cursor& r) {
                         const Money amount = r.money(2);
                         // Recorded before the row is added, so a change of month (the previous
                         // month's subtotal, the new month's period and flag) takes effect before
                         // this row is written.
                         months.record(r.text(0), {amount});
                         const int row = g.addRow();
                         if (firstOfMonth)
                             g.cell(kNumber, row) = QString::number(r.text(0).toInt()) + "月";
                         firstOfMonth = false;
                         g.cell(kItem, row) = r.text(1);
                         g.cell(kAmount, row) = amountText(amount);
                         // Each item row keeps its month's period hidden, so choosing it narrows
                         // the breakdown to that month.
                         g.cell(kPeriod, row) = month.cellText();
                         return true;
                     });
    months.finish();
    // After finish, totals()[0] is the sum of all recorded amounts, the year's total.
    addTotal(g, months.totals()[0]);
    return g;
}

ReportGrid itemsOfPeriod(TDm& dm, const SqlCondition& where) {
    ReportGrid g = resultFrame(QStringLiteral("序"), 60, QStringLiteral("收费项目"),
                               QStringLiteral("金额"), 720);
    g.column(QString(), 0);
    Money total;
    const SqlCondition w = narrowed(where, {}, {}).add(kValid);
    dm.forEachRecord(statement(QStringLiteral("KXMC,sumMoney(JNJE)"), w,
                               QStringLiteral(" Group By KXMC Order By KXMC")),
                     w.values, [&](const Cursor& r) {
                         const int row = g.addRow();
                         // The row index plus one numbers the items 1、, 2、 … in item order.
                         g.cell(kNumber, row) = QString::number(row + 1) + "、";
                         g.cell(kItem, row) = r.text(0);
                         g.cell(kAmount, row) = amountText(r.money(1));
                         total += r.money(1);
                         return true;
                     });
    addTotal(g, total);
    return g;
}

ReportGrid breakdownOf(TDm& dm, const SqlCondition& where, const QString& item,
                       const Period& period, Breakdown by) {
    const QString heading =
        item.isEmpty() ? QStringLiteral("(合计额):其中") : "(" + item + QStringLiteral("):其中");
    ReportGrid g = resultFrame(QString(), 30, heading, QStringLiteral("金  额"), 750);
    const QStringList columns = valuesOf(breakdownColumns(by));
    const int n = int(columns.size());
    const QString list = columns.join(',');
    const SqlCondition w = narrowed(where, item, period).add(kValid);
    Money total;
    dm.forEachRecord(
        statement(list + ",sumMoney(JNJE)", w, " Group By " + list + " Order By " + list), w.values,
        [&](const Cursor& r) {
            const int row = g.addRow();
            QStringList values;
            for (int c = 0; c < n; ++c) {
                values << r.text(c);
                // The raw (COALESCEd) values go into hidden columns 0 and 1, where chooseValue
                // reads them back.
                g.cell(c, row) = r.text(c);
            }
            g.cell(kNumber, row) = QString::number(row + 1) + "、";
            // The shown caption joins the values with '/', so a building reads as its estate name,
            // '/', then its building name.
            g.cell(kItem, row) = values.join('/');
            // The sum is the column after the n breakdown values.
            g.cell(kAmount, row) = amountText(r.money(n));
            total += r.money(n);
            return true;
        });
    addTotal(g, total);
    return g;
}

// Lists every line of the choice, valid or void, then appends one valid-only sum row per item and
// house type and a final total row.
ReportGrid paymentLineList(TDm& dm, const SqlCondition& where, const LinesChoice& choice) {
    ReportGrid g;
    const std::pair<const char*, int> columns[] = {
        {"序", 40},     {"房号", 80},     {"业主姓名", 90}, {"面积", 60},     {"入住日期", 90},
        {"凭据号", 90}, {"收款金额", 80}, {"摘  要", 180},  {"费项名称", 80}, {"经手人", 70},
        {"日  期", 90}, {"有效", 45},     {"备注", 120}};
    // Thirteen captions: a row number, then the twelve selected columns in the same order.
    for (const auto& [caption, width] : columns) g.column(QString::fromUtf8(caption), width);
    SqlCondition w = narrowed(where, choice.item, choice.period);
    // A value of the house (estate, building, house type) keeps only lines of a house: they are
    // read from the chosen houses on, not from every line of the period.
    bool ofAHouse = false;
    // With no values every line of the item is listed; with values, each breakdown column is
    // narrowed one by one, in breakdownColumns order.
    if (choice.values) {
        // Plain equality where there is a value, so the engine can start from it.
        const QStringList byColumns = breakdownColumns(choice.by);
        const bool houseValue = choice.by == Breakdown::HouseType ||
                                choice.by == Breakdown::Building || choice.by == Breakdown::Estate;
        for (int i = 0; i < byColumns.size(); ++i) {
            const QString& c = byColumns[i];
            const QString value = choice.values->value(i);
            if (value.isEmpty()) {
                // Empty text matches lines whose value is missing or empty, as valuesOf grouped
                // them.
                w.add(" And (" + c + " IS NULL Or " + c + "='')");
            } else {
                w.add(" And (" + byKey(c) + ")", {value});
                // Only a non-empty house value allows the plain house join.
                ofAHouse = ofAHouse || houseValue;
            }
        }
    }
    const QString remark = choice.remarkWithPayment
                               ? QStringLiteral("COALESCE(CNBZ2,'')||COALESCE(FKFS,'')")
                               : QStringLiteral("CNBZ2");
    const QString order =
        choice.yearOrder ? QStringLiteral("SKRQ,XH,FYBH") : QStringLiteral("SKRQ,FYBH,XH");
    dm.forEachRecord(statement("FYBH,KHXM,JZMJ,KHRZRQ,DJH,JNJE,ZY,KXMC,JSR,SKRQ,JLZT," + remark, w,
                               " Order By " + order, ofAHouse),
                     w.values, [&](const Cursor& r) {
                         const int row = g.addRow();
                         g.cell(0, row) = QString::number(row + 1);
                         for (int c = 0; c < r.columnCount(); ++c)
                             g.cell(c + 1, row) = (c == 2 || c == 5) ? r.plainNumber(c) : r.text(c);
                         return true;
                     });
    const int summary = 7;  // "摘  要"
    Money total;
    // A copy with kValid added, so the sums count valid lines only while the list above shows void
    // ones too.
    const SqlCondition valid = SqlCondition(w).add(kValid);
    dm.forEachRecord(statement(QStringLiteral("KXMC,FYFX,sumMoney(JNJE)"), valid,
                               QStringLiteral(" Group By KXMC,FYFX Order By KXMC,FYFX"), ofAHouse),
                     valid.values, [&](const Cursor& r) {
                         g.cell(summary, g.addRow()) =
                             r.text(0) + "(" + r.text(1) + "):" + amountText(r.money(2));
                         total += r.money(2);
                         return true;
                     });
    // The "合计:" row is always added, even when no valid line matched.
    g.cell(summary, g.addRow()) = QStringLiteral("合计:") + amountText(total);
    return g;
}

}  // namespace wy
