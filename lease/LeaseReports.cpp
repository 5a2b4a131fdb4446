/*
 * Four lease windows: a rent statistics grid that lists either contracts (Mode 3) or outstanding
 * rent periods (Mode 2) under a condition from the search dialogs, a lease-money report that
 * totals receipts by direction and kind and drills into their records, a notice, and a list of
 * rent due by today. Each grid runs its view's SELECT with the condition's text and binds. It then
 * asks moneyTotals for the sums under the same condition without its WHERE, so the totals cover
 * the rows listed.
 */
#include "lease/LeaseReports.h"

#include <algorithm>

#include "db/TDm.h"
#include "lease/LeaseDialogs.h"
#include "reports/output/ExcelExport.h"
#include "reports/output/MoneyTotals.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_11_ZLReport);
WY_REGISTER_WINDOW(TFrm_5_ZLReport);
WY_REGISTER_WINDOW(TFrm_10_ZJJD);
WY_REGISTER_WINDOW(TFrm_9_StopHT);

namespace {
const QString kValid = QStringLiteral("有效");

// moneyTotals takes the condition without its "WHERE".
QString whereOf(const SqlCondition& c) {
    // Trims the text, drops a leading WHERE in any letter case and trims again. For example, "
    // WHERE (BH<>0) AND (XQBH=?)" becomes "(BH<>0) AND (XQBH=?)". Text without a WHERE comes back
    // trimmed.
    QString t = c.text.trimmed();
    if (t.startsWith(QStringLiteral("WHERE"), Qt::CaseInsensitive)) t = t.mid(5);
    return t.trimmed();
}

// The rent periods of valid contracts that are due on `today` or before and not fully paid.
const QString kDueRent = QStringLiteral(
    "SELECT JBR,HTBH,FYBH,FYMC,QSRQ,JZRQ,COALESCE(ZJZE,0) AS ZJ,COALESCE(YZJ,0) AS YSZJ,XM,ZZDH,"
    "SJDH,SYRQ,BZ FROM Uvw_2_ZLHTFY");
}  // namespace

// ---- rent statistics

TFrm_11_ZLReport::TFrm_11_ZLReport(Context& ctx)
    : Window(ctx, "TFrm_11_ZLReport", QStringLiteral("租金统计表")),
      Btn_Open(add(ControlKind::Button, "Btn_Open", QStringLiteral("打开[&D]"))),
      Btn_Export(add(ControlKind::Button, "Btn_Export", QStringLiteral("导出Excel"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("    刷  新    "))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关  闭"))),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")) {
    style.maximized = true;
    // Mode picks the listing that Load builds: 3 for contracts, any other value for outstanding
    // rent.
    input("Mode", Mode);
    // The condition arrives as the two inputs that conditionParams writes; text and values belong
    // together, since the values fill the text's ? marks in order.
    input("Condition", [this](const QVariant& v) { Condition.text = v.toString(); });
    input("ConditionValues", [this](const QVariant& v) { Condition.values = v.toList(); });
    StrGrd_Data.setFixedRows(1);
    on(Btn_Open, Event::Click, [this] { Open(); });
    on(Btn_Export, Event::Click, [this] { ExportGridToExcel(this->ctx(), StrGrd_Data); });
    on(Btn_Refresh, Event::Click, [this] { Load(); });
    on(Btn_Close, Event::Click, [this] { Close(mrCancel); });
}

// Reopens the search that matches the current Mode, with the Tag that makes it only return its
// condition, and takes that condition on mrOk. It reloads either way, so a cancel just redraws the
// current listing.
void TFrm_11_ZLReport::Open() {
    if (Mode == 3) {
        auto w = openWindow("TFrm_9_FindHT", {{"Tag", 3}});
        if (auto* f = dynamic_cast<TFrm_9_FindHT*>(w.get()); f && f->modalResult() == mrOk) {
            Condition = f->Condition;
            Mode = 3;
        }
    } else {
        auto w = openWindow("TFrm_9_findYSZJ", {{"Tag", 2}});
        if (auto* f = dynamic_cast<TFrm_9_findYSZJ*>(w.get()); f && f->modalResult() == mrOk) {
            Condition = f->Condition;
            Mode = 2;
        }
    }
    Load();
}

// Leaves exactly two rows, the header and one blank row. The load loops write into the blank row
// and extend the grid, and the blank row left at the end carries the totals.
void TFrm_11_ZLReport::setHeader(const QStringList& header, const QVector<int>& widths) {
    StrGrd_Data.setColCount(int(header.size()));
    StrGrd_Data.setRowCount(2);
    StrGrd_Data.setRow(0, header);
    StrGrd_Data.setRow(1, QStringList());
    for (int c = 0; c < widths.size(); ++c) StrGrd_Data.setColWidth(c, widths[c]);
}

void TFrm_11_ZLReport::Load() {
    // The catch calls endUpdate before rethrowing, so endUpdate always follows beginUpdate, even
    // when a query throws.
    StrGrd_Data.beginUpdate();
    try {
        if (Mode == 3)
            loadContracts();
        else
            loadOutstanding();
    } catch (...) {
        StrGrd_Data.endUpdate();
        throw;
    }
    StrGrd_Data.endUpdate();
}

void TFrm_11_ZLReport::loadOutstanding() {
    setHeader({QStringLiteral("序"), QStringLiteral("合同编号"), QStringLiteral("铺(房)号"),
               QStringLiteral("承租人"), QStringLiteral("建筑面积"), QStringLiteral("联系电话"),
               QStringLiteral("手机号码"), QStringLiteral("应付日期"), QStringLiteral("开始日期"),
               QStringLiteral("截至日期"), QStringLiteral("应收租金"), QStringLiteral("已收租金"),
               QStringLiteral("欠收租金"), QStringLiteral("入住日期"), QStringLiteral("备注说明")},
              {45, 80, 120, 80, 80, 120, 120, 80, 80, 80, 80, 80, 80, 80, 150});
    // Condition.text starts with its own WHERE from rentDueCondition. Ordering by HTBH, then FYBH
    // and XH, keeps each contract's periods in one run, which the blanking below relies on.
    const Rows rows = dm().rows(
        "SELECT HTBH,JBR,XM,COALESCE(JZMJ,'0') AS JZMJ,ZZDH,SJDH,FYBH,QSRQ,JZRQ,"
        "COALESCE(ZJZE,0) AS ZJ,COALESCE(YZJ,0) AS YSZJ,COALESCE(ZJZE,0)-COALESCE(YZJ,0) AS QSZJ,"
        "SYRQ,BZ FROM Uvw_2_ZLHTFY\n" +
            Condition.text + " ORDER BY HTBH,FYBH,XH",
        Condition.values);
    QString lastContract;
    int n = 0;
    for (const Row& r : rows) {
        // Writes into the last, blank row and then appends a new blank one, so after the loop one
        // blank row remains for the totals.
        const int row = StrGrd_Data.rowCount() - 1;
        QStringList cells(15);
        cells[0] = QString::number(++n);
        // The contract's own columns stand on the first row of each run of its periods.
        if (r.text(0) != lastContract) {
            // Query columns 0 to 5 (number, JBR, tenant, area, phones) go to cells 1 to 6; on
            // later rows of the same contract these cells stay empty.
            for (int c = 0; c < 6; ++c) cells[c + 1] = r.text(c);
            lastContract = r.text(0);
        }
        // Columns 6 to 13 (FYBH to BZ) fill cells 7 to 14, and the three money columns are then
        // rewritten formatted, under 应收, 已收 and 欠收租金.
        for (int c = 6; c < 14; ++c) cells[c + 1] = r.text(c);
        for (int c : {9, 10, 11}) cells[c + 1] = r.money(c).toString();
        StrGrd_Data.setRow(row, cells);
        StrGrd_Data.addRow();
    }
    // The database computes the sums over the whole condition, not from the grid. value(0) is the
    // single ungrouped row; a missing row or total reads as a default Money.
    const MoneyTotalsRow t =
        moneyTotals(dm(),
                    {"Uvw_2_ZLHTFY",
                     {"COALESCE(ZJZE,0)", "COALESCE(YZJ,0)", "COALESCE(ZJZE,0)-COALESCE(YZJ,0)"},
                     {},
                     whereOf(Condition),
                     Condition.values})
            .value(0);
    const int last = StrGrd_Data.rowCount() - 1;
    // The label goes under 截至日期 and the three sums under cells 10 to 12, the rent columns.
    StrGrd_Data.setCell(9, last, QStringLiteral("合计:"));
    for (int i = 0; i < 3; ++i) StrGrd_Data.setCell(10 + i, last, t.totals.value(i).toString());
}

void TFrm_11_ZLReport::loadContracts() {
    setHeader({QStringLiteral("序号"), QStringLiteral("租赁合同"), QStringLiteral("租赁房源"),
               QStringLiteral("租赁日期"), QStringLiteral("承租人"), QStringLiteral("联系电话"),
               QStringLiteral("手机号码"), QStringLiteral("租赁用途"), QStringLiteral("建筑面积"),
               QStringLiteral("租赁单价"), QStringLiteral("月租"), QStringLiteral("租期(月)"),
               QStringLiteral("计租日期"), QStringLiteral("截至日期"), QStringLiteral("合同总额"),
               QStringLiteral("已缴租金"), QStringLiteral("租赁状态"), QStringLiteral("XH")},
              {45, 80, 80, 80, 80, 100, 100, 80, 80, 80, 80, 80, 80, 80, 80, 80, 180, 0});
    // The query has seventeen columns, the last being the serial BH, which lands in the XH column
    // whose width 0 hides it. Column 10 (ZNJ2) is shown as the term in months.
    const Rows rows = dm().rows(
        "SELECT HTBH,JBR,QDRQ,XM,ZZDH,SJDH,TFDW AS YT,TFR AS JZMJ,COALESCE(ZNJ1,0) AS DJ,"
        "COALESCE(MYZJ,0) AS MYZJ,COALESCE(ZNJ2,0) AS ZNJ2,SXRQ,JZRQ,COALESCE(ZJZE,0) AS ZJZE,"
        "COALESCE(YZJ,0) AS YZJ,HTZT,BH FROM Uvw_2_ZLHT\n" +
            Condition.text + " ORDER BY HTBH,BH",
        Condition.values);
    int n = 0;
    for (const Row& r : rows) {
        const int row = StrGrd_Data.rowCount() - 1;
        QStringList cells(18);
        cells[0] = QString::number(++n);
        for (int c = 0; c < 17; ++c) cells[c + 1] = r.text(c);
        // Unit price, monthly rent, contract total and paid rent are formatted as money; the other
        // columns are shown as text.
        for (int c : {8, 9, 13, 14}) cells[c + 1] = r.money(c).toString();
        StrGrd_Data.setRow(row, cells);
        StrGrd_Data.addRow();
    }
    const MoneyTotalsRow t = moneyTotals(dm(), {"Uvw_2_ZLHT",
                                                {"COALESCE(ZJZE,0)", "COALESCE(YZJ,0)"},
                                                {},
                                                whereOf(Condition),
                                                Condition.values})
                                 .value(0);
    const int last = StrGrd_Data.rowCount() - 1;
    // The label goes under 截至日期, followed by the contract total and paid rent under 合同总额 and 已缴租金.
    StrGrd_Data.setCell(13, last, QStringLiteral("合计:"));
    StrGrd_Data.setCell(14, last, t.totals.value(0).toString());
    StrGrd_Data.setCell(15, last, t.totals.value(1).toString());
}

// ---- lease money by kind

TFrm_5_ZLReport::TFrm_5_ZLReport(Context& ctx)
    : Window(ctx, "TFrm_5_ZLReport", QStringLiteral("租赁合同款收支统计")),
      Btn_LJQF(add(ControlKind::Button, "Btn_LJQF", QStringLiteral("打  开"))),
      Btn_SFTZ(add(ControlKind::Button, "Btn_SFTZ", QStringLiteral("  导出Excel  "))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("刷  新"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关  闭"))),
      Pg_Control(add(ControlKind::Pages, "Pg_Control")),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")) {
    style.maximized = true;
    input("Condition", [this](const QVariant& v) { Condition.text = v.toString(); });
    input("ConditionValues", [this](const QVariant& v) { Condition.values = v.toList(); });
    input("Mode", Mode);
    Btn_LJQF.setHint(QStringLiteral("累计欠费统计"));
    // Page 0 shows the totals by kind and page 1 the records; Refresh loads whichever page is
    // showing.
    Pg_Control.setItems({QStringLiteral("1、统计结果"), QStringLiteral("2、明细记录")});
    StrGrd_Data.setFixedRows(1);
    // Thirteen headers, because loadRecords fills a sequence number, eleven query columns and an
    // empty remark cell.
    Lv_Data.setHeaders({QStringLiteral("序"), QStringLiteral("编号"), QStringLiteral("收款日期"),
                        QStringLiteral("摘要"), QStringLiteral("金额"), QStringLiteral("收款人"),
                        QStringLiteral("缴款人"), QStringLiteral("缴费起始日期"),
                        QStringLiteral("缴费截止日期"), QStringLiteral("缴费期间(月)"),
                        QStringLiteral("收款类别"), QStringLiteral("租赁房址"),
                        QStringLiteral("备注")});
    int c = 0;
    for (int w : {30, 80, 120, 120, 120, 80, 120, 160, 160, 120, 80, 160, 120})
        Lv_Data.setColWidth(c++, w);
    // The operator's choice for "打  开": the outstanding-rent statistics of the same lease range.
    on(Btn_LJQF, Event::Click, [this] { openWindow("TFrm_9_findYSZJ", {{"Tag", 1}}); });
    on(Btn_SFTZ, Event::Click, [this] { ExportGridToExcel(this->ctx(), StrGrd_Data); });
    on(Btn_Refresh, Event::Click, [this] { Refresh(); });
    on(Btn_Close, Event::Click, [this] { Close(mrCancel); });
    on(Pg_Control, Event::Change, [this] { Refresh(); });
    // A double-click on a totals row opens the records page for it: loadRecords reads the kind and
    // direction of the grid row that is still current.
    on(StrGrd_Data, Event::DblClick, [this] {
        Pg_Control.setItemIndex(1);
        Refresh();
    });
}

void TFrm_5_ZLReport::Refresh() {
    if (Pg_Control.itemIndex() == 1)
        loadRecords();
    else
        loadTotals();
}

void TFrm_5_ZLReport::loadTotals() {
    // The current row is remembered before the grid is rebuilt and restored at the end if it still
    // exists.
    const int current = StrGrd_Data.row();
    StrGrd_Data.beginUpdate();
    StrGrd_Data.setColCount(6);
    StrGrd_Data.setRowCount(1);
    StrGrd_Data.setRow(0, {QString(), QString(), QString(), QString(), QStringLiteral("收费项目"),
                           QStringLiteral("  金额")});
    int c = 0;
    for (int w : {0, 0, 40, 60, 200, 650}) StrGrd_Data.setColWidth(c++, w);
    // The grouping key is the Flag digit followed by the kind text. For example, Flag 1 with kind
    // 租金 gives the group 1租金, which is shown as 收 and 租金.
    auto groups = moneyTotals(dm(), {"Uvw_2_ZLSK",
                                     {"JE"},
                                     "CAST(Flag AS VARCHAR(1)) || SM",
                                     whereOf(Condition),
                                     Condition.values});
    // Expenditure first, then income; kinds by their text, the same on every engine's collation.
    std::sort(groups.begin(), groups.end(),
              [](const MoneyTotalsRow& a, const MoneyTotalsRow& b) { return a.group < b.group; });
    Money all;
    int i = 0;
    for (const MoneyTotalsRow& g : groups) {
        // A group whose key starts with 1 is shown as income (收); any other group is shown as
        // expenditure (支).
        const bool income = g.group.startsWith('1');
        StrGrd_Data.addRow({QString(), QString(), QString::number(++i) + QStringLiteral("、"),
                            income ? QStringLiteral("收") : QStringLiteral("支"), g.group.mid(1),
                            g.totals.value(0).toString()});
        // The grand total adds every group's sum, income and expenditure alike.
        all += g.totals.value(0);
    }
    // The 合计 row is added only when that sum is above zero.
    if (all > Money())
        StrGrd_Data.addRow({QString(), QString(), QString(), QString(),
                            QStringLiteral("      合计"), all.toString()});
    // Row 0 is the header, so only a body row is restored.
    if (current > 0 && current < StrGrd_Data.rowCount()) StrGrd_Data.setCurrent(current);
    StrGrd_Data.endUpdate();
}

// Starts from the search condition, which already carries its WHERE, and narrows it to the current
// totals row.
void TFrm_5_ZLReport::loadRecords() {
    const int current = StrGrd_Data.row();
    // When no body row is current, the kind and the direction are both empty.
    const QString kind = current > 0 ? StrGrd_Data.cell(4, current).trimmed() : QString();
    const QString direction = current > 0 ? StrGrd_Data.cell(3, current) : QString();
    SqlCondition c = Condition;
    // The kind cell of the 合计 row has leading spaces, hence the trim before comparing. That row,
    // like having no row, adds no kind filter.
    if (!kind.isEmpty() && kind != QStringLiteral("合计")) c.add(" AND (SM=?)", {kind});
    // A direction is always bound: 1 for 收 and 0 otherwise, so the 合计 row and no selection both
    // list expenditure records only.
    c.add(" AND (Flag=?)", {direction == QStringLiteral("收") ? 1 : 0});
    const Rows rows =
        dm().rows("SELECT DJH,SKRQ,SKLB,JE,SKR,ZLR,QSRQ,JZRQ,YS,SM,DZ FROM Uvw_2_ZLSK " + c.text +
                      " ORDER BY SKRQ,DJH",
                  c.values);
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    int n = 0;
    for (const Row& r : rows) {
        QStringList cells{QString::number(++n)};
        // Index 3 is JE, the amount, which is formatted as money.
        for (int i = 0; i < 11; ++i) cells << (i == 3 ? r.money(i).toString() : r.text(i));
        cells << QString();
        Lv_Data.addRow(cells);
    }
    Lv_Data.endUpdate();
}

// ---- the notice

TFrm_10_ZJJD::TFrm_10_ZJJD(Context& ctx)
    : Window(ctx, "TFrm_10_ZJJD", QStringLiteral("提醒")),
      Lb_Title(add(ControlKind::Label, "Lb_Title", QStringLiteral("租金的相关查询和统计"))),
      Lb_Text(add(ControlKind::Label, "Lb_Text",
                  QStringLiteral("提醒:与缴租相关的查询和统计在[第三步标签页面]"
                                 "的日常收费的相关报表中查询和统计."))),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("确定&S"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关闭"))) {
    style.fixedSize = true;
    // The OK button is bound to an empty handler; only 关闭 closes the notice.
    on(Btn_OK, Event::Click, [] {});
    on(Btn_Close, Event::Click, [this] { Close(mrCancel); });
}

// ---- rent due

TFrm_9_StopHT::TFrm_9_StopHT(Context& ctx)
    : Window(ctx, "TFrm_9_StopHT", QStringLiteral("到期待缴租金")),
      Lb_Caption(add(ControlKind::Label, "Lb_Caption", QStringLiteral("显示到期待缴租金列表:"))),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")),
      lbTip(add(ControlKind::Label, "lbTip", QStringLiteral("总计待缴租金额:0"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关闭&C"))) {
    style.width = 1100;
    style.height = 480;
    Lv_Data.setHeaders(
        {QStringLiteral("商铺房号"), QStringLiteral("租赁合同"), QStringLiteral("预缴付日期"),
         QStringLiteral("应收摘要"), QStringLiteral("开始日期"), QStringLiteral("截至日期"),
         QStringLiteral("应缴租金"), QStringLiteral("已缴租金"), QStringLiteral("租赁人"),
         QStringLiteral("联系电话"), QStringLiteral("手机号码"), QStringLiteral("入住日期"),
         QStringLiteral("备注说明")});
    int col = 0;
    for (int w : {100, 70, 90, 180, 90, 90, 90, 90, 100, 110, 110, 90, 120})
        Lv_Data.setColWidth(col++, w);
    on(Btn_Close, Event::Click, [this] { Close(mrCancel); });
}

void TFrm_9_StopHT::FormShow() {
    // Selects valid periods with rent owed whose FYBH, shown in the 预缴付日期 column, is today or
    // earlier as text. The list and its total share this text and its binds.
    const QString where = QStringLiteral("COALESCE(YZJ,0)<COALESCE(ZJZE,0) AND HTZT=? AND FYBH<=?");
    const Binds binds{kValid, ctx().today()};
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    for (const Row& r : dm().rows(kDueRent + " WHERE " + where + " ORDER BY FYBH,HTBH", binds)) {
        QStringList cells;
        for (int i = 0; i < 13; ++i)
            cells << (i == 6 || i == 7 ? r.money(i).toString() : r.text(i));
        Lv_Data.addRow(cells);
    }
    Lv_Data.endUpdate();
    // The figure is the sum of the amounts still owed, ZJZE minus YZJ, under the same condition as
    // the list.
    const MoneyTotalsRow t =
        moneyTotals(dm(), {"Uvw_2_ZLHTFY", {"COALESCE(ZJZE,0)-COALESCE(YZJ,0)"}, {}, where, binds})
            .value(0);
    lbTip.setCaption(QStringLiteral("总计待缴租金额:") + t.totals.value(0).toString());
}

}  // namespace wy
