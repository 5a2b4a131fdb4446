/*
 * Shows the ledger of the house FYH. The read-only header comes from Uvw_FY_KH, and four tabs
 * cover payments, arrears, receivables and meter readings. showTab rebuilds the summary list
 * Lv_Count for the current tab, and for payments and arrears also the detail list Lv_Data. For
 * receivables and readings the detail is filled by selecting a summary row. FYH comes from the
 * "FYH" input or from TFrm_9_findFY; a missing table is shown as a message instead of ending the
 * tab's fill.
 */
#include "reports/TFrm_5_MHTZ.h"

#include <QDate>

#include "db/EngineErrors.h"
#include "db/TDm.h"
#include "metering/Meters.h"
#include "reports/TFrm_9_findFY.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_5_MHTZ);

namespace {
// Turns a date of at least ten characters into month and day: characters 5–6 and 8–9 joined by
// sep, so with '-' an ISO date becomes MM-DD. A shorter string is returned unchanged.
QString monthDay(const QString& date, QChar sep) {
    return date.size() >= 10 ? date.mid(5, 2) + sep + date.mid(8, 2) : date;
}
}  // namespace

TFrm_5_MHTZ::TFrm_5_MHTZ(Context& ctx)
    : Window(ctx, "TFrm_5_MHTZ", QStringLiteral("业主台帐")),
      Btn_Open(add(ControlKind::Button, "Btn_Open", QStringLiteral("打开&Q"))),
      Btn_Modify(add(ControlKind::Button, "Btn_Modify", QStringLiteral("修改&M"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("    刷新&R    "))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关闭&C"))),
      Edt_XQMC(add(ControlKind::Edit, "Edt_XQMC", QStringLiteral("小区名称:"))),
      Edt_FYBH(add(ControlKind::Edit, "Edt_FYBH", QStringLiteral("房    号:"))),
      Edt_LDMC(add(ControlKind::Edit, "Edt_LDMC", QStringLiteral("楼    号:"))),
      Edt_DYXH(add(ControlKind::Edit, "Edt_DYXH", QStringLiteral("单    元:"))),
      Edt_FYMC(add(ControlKind::Edit, "Edt_FYMC", QStringLiteral("房源名称:"))),
      Edt_FYZT(add(ControlKind::Edit, "Edt_FYZT", QStringLiteral("房源状态:"))),
      Edt_KHXM(add(ControlKind::Edit, "Edt_KHXM", QStringLiteral("业主姓名:"))),
      Edt_JZMJ(add(ControlKind::Edit, "Edt_JZMJ", QStringLiteral("房源面积:"))),
      Edt_KHRZRQ(add(ControlKind::Edit, "Edt_KHRZRQ", QStringLiteral("入住日期:"))),
      Edt_DHHM(add(ControlKind::Edit, "Edt_DHHM", QStringLiteral("联系方式:"))),
      Edt_ZJBH(add(ControlKind::Edit, "Edt_ZJBH", QStringLiteral("身份证号:"))),
      Tab_MHTZ(add(ControlKind::Pages, "Tab_MHTZ")),
      Lv_Count(add(ControlKind::ListView, "Lv_Count")),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")),
      Stu_Main(add(ControlKind::Status, "Stu_Main")) {
    style.maximized = true;
    input("FYH", FYH);
    for (Control* e : {&Edt_XQMC, &Edt_FYBH, &Edt_LDMC, &Edt_DYXH, &Edt_FYMC, &Edt_FYZT, &Edt_KHXM,
                       &Edt_JZMJ, &Edt_KHRZRQ, &Edt_DHHM, &Edt_ZJBH})
        e->setReadOnly(true);
    Tab_MHTZ.setItems({QStringLiteral("收费开票    "), QStringLiteral("欠费明细    "),
                       QStringLiteral("应收账款    "), QStringLiteral("抄表记录    ")});
    // Opens on the payments tab.
    Tab_MHTZ.setItemIndex(Payments);
    // Three empty status panels; hint writes to the third.
    Stu_Main.setItems({QString(), QString(), QString()});
    on(Btn_Open, Event::Click, [this] { Btn_OpenClick(); });
    on(Btn_Modify, Event::Click, [this] {
        openWindow("TFrm_4_CSQF", {{"AccessLevel", AccessLevel}});
    });
    on(Btn_Refresh, Event::Click, [] {});
    on(Btn_Close, Event::Click, [this] { Close(mrOk); });
    on(Tab_MHTZ, Event::Change, [this] { showTab(); });
    on(Lv_Count, Event::Select, [this](const EventArgs& a) { Lv_CountSelect(a.row); });
}

void TFrm_5_MHTZ::FormShow() {
    fillHeader();
    showTab();
}

void TFrm_5_MHTZ::Btn_OpenClick() {
    const auto w = openWindow("TFrm_9_findFY", {{"Tag", 2}});
    const auto* finder = dynamic_cast<const TFrm_9_findFY*>(w.get());
    // A cancelled finder, or one with no house chosen, keeps the current house.
    if (!finder || finder->modalResult() != mrOk || finder->House == 0) return;
    FYH = finder->House;
    // Rereads the header and the current tab for the new house.
    FormShow();
}

void TFrm_5_MHTZ::fillHeader() {
    const Row r = dm().first(
        "Select XQMC,FYBH,LDMC,DYXH,FYMC,FYZT,KHXM,JZMJ,KHRZRQ,DHHM,ZJBH From Uvw_FY_KH "
        "Where (BH=?)",
        {FYH});
    Edt_XQMC.setText(r.text(0));
    Edt_FYBH.setText(r.text(1));
    Edt_LDMC.setText(r.text(2));
    // A null unit stays empty instead of showing 单元 alone.
    Edt_DYXH.setText(r.isNull(3) ? QString() : r.text(3) + QStringLiteral("单元"));
    Edt_FYMC.setText(r.text(4));
    Edt_FYZT.setText(r.text(5));
    Edt_KHXM.setText(r.text(6));
    Edt_JZMJ.setText(r.decimal(7).toSql());
    Edt_KHRZRQ.setText(r.text(8));
    Edt_DHHM.setText(r.text(9));
    Edt_ZJBH.setText(r.text(10));
}

// Replaces the detail list's rows, headers and column count. Column 3 is wider for periods and
// summaries.
void TFrm_5_MHTZ::setData(const QStringList& headers) {
    Lv_Data.clearRows();
    Lv_Data.setHeaders(headers);
    Lv_Data.setColCount(int(headers.size()));
    // Wide enough for a period "01-01至12-31" and a receivable's summary.
    for (int c = 0; c < headers.size(); ++c) Lv_Data.setColWidth(c, c == 3 ? 180 : 120);
}

// The hint shows only while the detail list has no headers, that is on the receivables and
// readings tabs before a row is picked.
void TFrm_5_MHTZ::hint() {
    Stu_Main.setItem(
        2, Lv_Data.headers().isEmpty()
               ? QStringLiteral("温馨提示：点击左边的收费项目，右边会显示此收费项目的相关明细。")
               : QString());
}

void TFrm_5_MHTZ::showTab() {
    // The endUpdate calls come after the catch, so the lists are still released when a table is
    // missing.
    Lv_Count.beginUpdate();
    Lv_Data.beginUpdate();
    Lv_Count.clearRows();
    // Each tab has its own columns, so the old ones are removed before its headers are set.
    Lv_Count.setColCount(0);
    setData({});
    try {
        switch (Tab_MHTZ.itemIndex()) {
            case Payments:
                payments();
                break;
            case Arrears:
                arrears();
                break;
            case Receivables:
                receivables();
                break;
            // The readings tab is the default case.
            default:
                readings();
        }
    } catch (const MissingTableError& e) {
        message(errorMessage(e));
    }
    Lv_Count.endUpdate();
    Lv_Data.endUpdate();
    hint();
}

void TFrm_5_MHTZ::payments() {
    Lv_Count.setHeaders({QStringLiteral("费项名称"), QStringLiteral("金额￥")});
    // Only the 合计 row leaves out rent; each rent row is still listed with its own amount.
    Money total;
    for (const Row& r : dm().rows("Select KXMC,sumMoney(JNJE) From Uvw_2_CNJL "
                                  "Where (JLZT='有效') And (FYH=?) Group BY KXMC Order By KXMC",
                                  {FYH})) {
        Lv_Count.addRow({r.text(0), r.money(1).toString()});
        // Rent is paid at the lease desk and kept out of the house's charges.
        if (r.text(0) != QStringLiteral("租金")) total += r.money(1);
    }
    Lv_Count.addRow({QStringLiteral("合计(不含租金)"), total.toString()});
    setData({QStringLiteral("费项名称"), QStringLiteral("金额￥"), QStringLiteral("收款日期"),
             QStringLiteral("摘  要"), QStringLiteral("票据号"), QStringLiteral("经手人"),
             QStringLiteral("有效"), QStringLiteral("备  注")});
    // Lists records of every state, newest first by XH then JLH; the 有效 column shows each state,
    // and the last column joins CNBZ2 and FKFS.
    for (const Row& r : dm().rows("Select KXMC,JNJE,SKRQ,ZY,DJH,JSR,JLZT,CNBZ2,FKFS "
                                  "From Uvw_2_CNJL Where (FYH=?) Order BY XH Desc,JLH Desc",
                                  {FYH}))
        Lv_Data.addRow({r.text(0), r.decimal(1).toSql(), r.text(2), r.text(3), r.text(4), r.text(5),
                        r.text(6), r.text(7) + r.text(8)});
}

void TFrm_5_MHTZ::arrears() {
    Lv_Count.setHeaders({QStringLiteral("费项名称"), QStringLiteral("欠费金额￥")});
    // The summary and the detail share this condition, so both count the same valid records with a
    // positive balance.
    const QString where = QStringLiteral(" Where (ZKYE>0) And (ZKZT='有效') And (FYH=?)");
    Money total;
    for (const Row& r : dm().rows(
             "Select ZKLB,sumMoney(ZKYE) From Uvw_2_ZKJL" + where + " Group BY ZKLB Order By ZKLB",
             {FYH})) {
        Lv_Count.addRow({r.text(0), r.money(1).toString()});
        total += r.money(1);
    }
    Lv_Count.addRow({QStringLiteral("总计欠款"), total.toString()});
    setData({QStringLiteral("费项名称"), QStringLiteral("欠费额￥"), QStringLiteral("欠费期间"),
             QStringLiteral("摘  要"), QStringLiteral("说明"), QStringLiteral("备注")});
    const QDate today = QDate::fromString(ctx().today(), "yyyy-MM-dd");
    for (const Row& r : dm().rows(
             "Select ZKLB,ZKYE,YSRQ1,YSRQ2,ZKMC,RWMC From Uvw_2_ZKJL" + where + " Order by XH DESC",
             {FYH})) {
        const QDate end = QDate::fromString(r.text(3), "yyyy-MM-dd");
        // Days from the period end to today; an end that does not parse counts as 0. For example,
        // an end ten days past gives "10天", while a period not yet ended shows nothing.
        const qint64 days = end.isValid() ? end.daysTo(today) : 0;
        Lv_Data.addRow(
            {r.text(0), r.decimal(1).toSql(),
             monthDay(r.text(2), '-') + QStringLiteral("至") + monthDay(r.text(3), '-'), r.text(4),
             days > 0 ? QString::number(days) + QStringLiteral("天") : QString(), r.text(5)});
    }
}

void TFrm_5_MHTZ::receivables() {
    Lv_Count.setHeaders({QStringLiteral("费项名称"), QStringLiteral("累计应收￥"),
                         QStringLiteral("累计实收￥"), QStringLiteral("累计欠收￥")});
    // Indexes 0, 1 and 2 total the due, received and owing columns, in query order.
    QVector<Money> total(3);
    for (const Row& r : dm().rows("Select ZKLB,sumMoney(ZKJE),sumMoney(YFJE),sumMoney(ZKYE) "
                                  "From Uvw_2_ZKJL Where (ZKZT='有效') And (FYH=?) "
                                  "Group BY ZKLB Order By ZKLB",
                                  {FYH})) {
        QStringList row{r.text(0)};
        for (int i = 0; i < 3; ++i) {
            row << r.money(i + 1).toString();
            total[i] += r.money(i + 1);
        }
        Lv_Count.addRow(row);
    }
    Lv_Count.addRow(
        {QStringLiteral("合计"), total[0].toString(), total[1].toString(), total[2].toString()});
}

void TFrm_5_MHTZ::readings() {
    Lv_Count.setHeaders(
        {QStringLiteral("序号"), QStringLiteral("费表名称"), QStringLiteral("单位")});
    // Lists every meter category rather than the house's meters; column 0 holds the BH that
    // Lv_CountSelect uses as the category.
    for (const Row& r : dm().rows("Select BH,FBMC,JLDW From Tb_SYS_FBLB Order by BH"))
        Lv_Count.addRow({r.text(0), r.text(1), r.text(2)});
}

// Only the receivables and readings tabs have a detail per row; on the others selecting does
// nothing.
void TFrm_5_MHTZ::Lv_CountSelect(int row) {
    if (row < 0 || row >= Lv_Count.rowCount()) return;
    Lv_Data.beginUpdate();
    try {
        if (Tab_MHTZ.itemIndex() == Receivables)
            receivableDetail(Lv_Count.cell(0, row));
        else if (Tab_MHTZ.itemIndex() == Readings)
            readingDetail(Lv_Count.cell(0, row).toLongLong());
    } catch (const MissingTableError& e) {
        message(errorMessage(e));
    }
    Lv_Data.endUpdate();
    hint();
}

// Puts two sections into one list: a heading row, a sub-header row and the data rows from column
// 1, then an empty row and the same layout for payments. Periods show month and day joined by '.',
// ends joined by '-'.
void TFrm_5_MHTZ::receivableDetail(const QString& item) {
    setData({QStringLiteral("分类标题"), QStringLiteral("金额"), QStringLiteral("摘  要"),
             QStringLiteral("日  期"), QStringLiteral("凭据号"), QStringLiteral("经手人"),
             QStringLiteral("备注")});
    Lv_Data.addRow({QStringLiteral("应收明细")});
    Lv_Data.addRow({QString(), QStringLiteral("应收金额"), QStringLiteral("摘  要"),
                    QStringLiteral("应收期间")});
    for (const Row& r : dm().rows("Select ZKJE,ZKMC,YSRQ1,YSRQ2 From Uvw_2_ZKJL "
                                  "Where (ZKZT='有效') And (FYH=?) And (ZKLB=?) Order BY XH",
                                  {FYH, item}))
        Lv_Data.addRow({QString(), r.decimal(0).toSql(), r.text(1),
                        monthDay(r.text(2), '.') + "-" + monthDay(r.text(3), '.')});
    Lv_Data.addRow({});
    Lv_Data.addRow({QStringLiteral("实收明细")});
    Lv_Data.addRow({QString(), QStringLiteral("实收金额"), QStringLiteral("摘  要"),
                    QStringLiteral("收款日期"), QStringLiteral("凭据号"), QStringLiteral("经手人"),
                    QStringLiteral("备  注")});
    for (const Row& r : dm().rows("Select JNJE,ZY,SKRQ,DJH,JSR,CNBZ2 From Uvw_2_CNJL "
                                  "Where (FYH=?) And (KXMC=?) And (JLZT='有效') Order BY XH,JLH",
                                  {FYH, item}))
        Lv_Data.addRow({QString(), r.decimal(0).toSql(), r.text(1), r.text(2), r.text(3), r.text(4),
                        r.text(5)});
}

// houseMeter gives this house's meter of the selected category. Its readings are listed newest
// first and numbered from 1 in that order.
void TFrm_5_MHTZ::readingDetail(qint64 category) {
    setData({QStringLiteral("序"), QStringLiteral("抄表"), QStringLiteral("抄表日期"),
             QStringLiteral("上次读数"), QStringLiteral("本次读数"), QStringLiteral("抄表人")});
    const qint64 meter = houseMeter(dm(), FYH, category);
    int n = 0;
    for (const Row& r : dm().rows("Select RWMC,CBRQ,SCDS,BCDS,CBR From Uvw_2_CBJL "
                                  "Where (FBH=?) Order by XH Desc",
                                  {meter}))
        Lv_Data.addRow({QString::number(++n), r.text(0), r.text(1), r.decimal(2).toSql(),
                        r.decimal(3).toSql(), r.text(4)});
}

}  // namespace wy
