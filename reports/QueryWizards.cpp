// The query wizards of the arrears queries, the charge statistics and the financial ledger:
// each is the four-page wizard with its own headings, condition and result.
#include "reports/QueryWizard.h"

namespace wy {

namespace {
// Page-2 headings: windows that pick a date range use the first, windows that pick years use the
// second.
const QString kDatesPage = QStringLiteral("※  第二页 ：选择要查询的费项及日期范围");
const QString kYearsPage = QStringLiteral("※  第二页 ：选择要查询的费项及年度");
// Texts for the page-1 back button (firstPageBack); some configs give their own literal instead.
const QString kKindBack = QStringLiteral("温馨提示:请走回头路");
const QString kRudeBack = QStringLiteral("靠,死了,望哪跳啊老大？");
// Condition heads: the first keeps receivables with ZKZT='有效' and a positive ZKYE, the second
// keeps every row with XH>0.
const QString kValidOwing = QStringLiteral("Where (ZKZT='有效') And (ZKYE>0)");
const QString kEveryRow = QStringLiteral("Where (XH>0)");

// Receivable shape on the category column ZKLB with the amount rows on; the amount field and years
// keep their ConditionShape defaults.
ConditionShape receivables(const QString& head) {
    ConditionShape s;
    s.head = head;
    s.categoryColumn = QStringLiteral("ZKLB");
    s.amounts = true;
    return s;
}
// Payment shape: the head is always kEveryRow, categories come from KXMC, amounts compare JNJE,
// and years are off.
ConditionShape payments(bool amounts) {
    ConditionShape s;
    s.head = kEveryRow;
    s.categoryColumn = QStringLiteral("KXMC");
    s.amounts = amounts;
    s.amountField = QStringLiteral("JNJE");
    s.years = false;
    return s;
}

// Base of a chain: owingOwners copies it and ownersReceivables copies owingOwners, so a field set
// here carries to both unless overridden (amount rows on page 4, result window TFrm_5_Report).
// Mode 1 goes to houseCategoryMatrix in computeReport.
WizardConfig arrears() {
    WizardConfig c;
    c.caption = QStringLiteral("小区各户欠费数据表");
    c.secondPage = kDatesPage;
    c.periodGroup = QStringLiteral("收费日期");
    c.firstPageBack = QStringLiteral("请走回头路");
    c.shape = receivables(kValidOwing);
    c.amountPage = WizardConfig::AmountPage::Fourth;
    c.mode = 1;
    c.title = QStringLiteral("欠费明细信息表");
    return c;
}
// Keeps the kValidOwing shape but asks for years on page 2; mode 5 goes to arrearsByCategory.
WizardConfig owingOwners() {
    WizardConfig c = arrears();
    c.caption = QStringLiteral("查询欠费业主");
    c.secondPage = kYearsPage;
    c.periodGroup = QStringLiteral("收费年度");
    c.firstPageBack = kRudeBack;
    c.mode = 5;
    c.title = QStringLiteral("查询欠费业主");
    return c;
}
// Widens the shape to every receivable (kEveryRow) and keeps the years page and back text it
// inherits; mode 7 goes to receivableList.
WizardConfig ownersReceivables() {
    WizardConfig c = owingOwners();
    c.caption = QStringLiteral("查询业主应收费用");
    c.shape = receivables(kEveryRow);
    c.mode = 7;
    c.title = QStringLiteral("查询业主应收费用");
    return c;
}
WizardConfig financialLedger() {
    WizardConfig c;
    c.caption = QStringLiteral("指定财务台帐的日期范围");
    c.secondPage = kDatesPage;
    c.periodGroup = QStringLiteral("日期范围");
    c.yearsShown = false;
    c.firstPageBack = kKindBack;
    c.shape = payments(true);
    // Must follow the payments() assignment, which replaces the whole shape; config's own receipts
    // flag separately adds the receipt filter and order controls.
    c.shape.receipts = true;
    c.amountPage = WizardConfig::AmountPage::Third;
    c.receipts = true;
    c.title = QStringLiteral("财务台帐");
    c.resultWindow = QStringLiteral("TFrm_5_MRTZ");
    return c;
}
// Mode 6 goes to groupedPayments, the only mode that computeReport also passes the estate scope
// to.
WizardConfig groupedPayments() {
    WizardConfig c;
    c.caption = QStringLiteral("统计");
    c.banner = QStringLiteral("对收费进行分类统计");
    c.secondPage = kDatesPage;
    c.periodGroup = QStringLiteral("日期范围");
    c.yearsShown = false;
    c.firstPageBack = kKindBack;
    c.shape = payments(false);
    // "小区" and "含楼号" share order box 2, and "含楼号" is offered only while Chk_XQMC is ticked.
    c.grouping = {
        {"Chk_FGY", QStringLiteral("房管员"), 1, "XM", QStringLiteral("房管员"), {}, {}},
        {"Chk_XQMC", QStringLiteral("小区"), 2, "XQMC", QStringLiteral("小区名称"), {}, {}},
        {"Chk_LD", QStringLiteral("含楼号"), 2, "LDMC", QStringLiteral("楼栋"), "Chk_XQMC", {}},
        {"Chk_FYLB", QStringLiteral("房源类别"), 3, "FYFX", QStringLiteral("房源类别"), {}, {}},
        {"Chk_SFLB", QStringLiteral("收费类别"), 4, "ZKLB", QStringLiteral("费项类别"), {}, {}},
        {"Chk_SFXM", QStringLiteral("收费项目"), 5, "RWMC", QStringLiteral("收费项目"), {}, {}},
    };
    c.mode = 6;
    c.title = QStringLiteral("收费查询表");
    return c;
}
// houseCondition fills the request's houses condition, which ReportRequest uses for modes 8 and 9;
// mode 8 goes to houseCategoryMatrix.
WizardConfig paidPerHouse() {
    WizardConfig c;
    c.caption = QStringLiteral("(业主)收费明细查询表");
    c.secondPage = kDatesPage;
    c.periodGroup = QStringLiteral("收费日期");
    c.yearsShown = false;
    c.firstPageBack = kKindBack;
    c.shape = payments(true);
    c.amountPage = WizardConfig::AmountPage::Fourth;
    c.houseCondition = true;
    c.mode = 8;
    c.title = QStringLiteral("收费明细表");
    return c;
}
// Copies paidPerHouse (house condition, page-4 amounts, back text) but switches to receivables by
// years; mode 9 shares houseCategoryMatrix with 1 and 8.
WizardConfig duePerHouse() {
    WizardConfig c = paidPerHouse();
    c.secondPage = kYearsPage;
    c.periodGroup = QStringLiteral("收费年度");
    c.yearsShown = true;
    c.shape = receivables(kEveryRow);
    c.mode = 9;
    c.title = QStringLiteral("业主明细表");
    return c;
}
// Classified payment statistics: the valid payment lines of a period, per fee item and its
// breakdowns.
WizardConfig classifiedPayments() {
    WizardConfig c;
    c.caption = QStringLiteral("统计范围");
    c.secondPage = kDatesPage;
    c.periodGroup = QStringLiteral("日期范围");
    c.yearsShown = false;
    c.firstPageBack = QStringLiteral("温馨提醒:请走回头路");
    c.shape = payments(false);
    // Mode 1 as arrears has, but the request goes to TFrm_5_HZReport instead of TFrm_5_Report.
    c.mode = 1;
    c.title = QStringLiteral("收费汇总表");
    c.resultWindow = QStringLiteral("TFrm_5_HZReport");
    return c;
}
// Collection progress: valid receivables by years, to the monitor of the categories.
WizardConfig tracking() {
    // Mode stays 0, which conditionWindowOfMode maps to an empty name; amounts are turned off
    // after receivables() has turned them on.
    WizardConfig c;
    c.caption = QStringLiteral("收费跟踪");
    c.secondPage = kDatesPage;
    c.periodGroup = QStringLiteral("收费日期");
    c.firstPageBack = QStringLiteral("温馨提醒:请走回头路");
    c.shape = receivables(QStringLiteral("Where (ZKZT='有效')"));
    c.shape.amounts = false;
    c.title = QStringLiteral("监控收费进度");
    c.resultWindow = QStringLiteral("TFrm_5_JKSF");
    return c;
}
// ... and grouped by the columns chosen, with the amount rows, to the grouped totals.
WizardConfig groupedProgress() {
    // Copies tracking, turns the amount rows back on (page 3), and adds grouping; mode 10 goes to
    // groupedProgress.
    WizardConfig c = tracking();
    c.caption = QStringLiteral("各小区/楼栋收费进度");
    c.periodGroup = QStringLiteral("查看年度");
    c.firstPageBack = QStringLiteral("请走回头路");
    c.shape.amounts = true;
    c.amountPage = WizardConfig::AmountPage::Third;
    c.groupingTitle = QStringLiteral("统计显示列");
    // Here the building box has its own order 2 and uses `holds`: ticking "楼栋:" ticks and keeps
    // "小区:" ticked.
    c.grouping = {
        {"Chk_XQ", QStringLiteral("小区:"), 1, "XQMC", QStringLiteral("小区"), {}, {}},
        {"Chk_LD", QStringLiteral("楼栋:"), 2, "LDMC", QStringLiteral("楼栋"), {}, "Chk_XQ"},
        {"Chk_FX", QStringLiteral("房性:"), 3, "FYFX", QStringLiteral("房性"), {}, {}},
        {"Chk_FG", QStringLiteral("房管:"), 4, "XM", QStringLiteral("房管"), {}, {}},
        {"Chk_FXMC", QStringLiteral("费项:"), 5, "ZKLB", QStringLiteral("费项"), {}, {}},
        {"Chk_XM", QStringLiteral("项目:"), 6, "RWMC", QStringLiteral("项目"), {}, {}},
    };
    c.mode = 10;
    c.title = QStringLiteral("查询欠费总额");
    c.resultWindow = QStringLiteral("TFrm_5_QFZE");
    return c;
}
}  // namespace

// Defines a window class named by Class, whose class name is the stringified Class and whose
// config comes from calling the named function at each construction, and registers it.
#define WY_QUERY_WIZARD(Class, config)                                                       \
    class Class : public QueryWizard {                                                       \
    public:                                                                                  \
        explicit Class(Context& ctx) : QueryWizard(ctx, QStringLiteral(#Class), config()) {} \
    };                                                                                       \
    WY_REGISTER_WINDOW(Class)

// These class names match conditionWindowOfMode for each config's mode, e.g. groupedPayments has
// mode 6 and slot 6 holds TFrm_9_JKHZ.
WY_QUERY_WIZARD(TFrm_9_QFCX, arrears);
WY_QUERY_WIZARD(TFrm_9_QFYZCX, owingOwners);
WY_QUERY_WIZARD(TFrm_8_CXSDF, ownersReceivables);
WY_QUERY_WIZARD(TFrm_9_findCWTZ, financialLedger);
WY_QUERY_WIZARD(TFrm_9_JKHZ, groupedPayments);
WY_QUERY_WIZARD(TFrm_9_SFMX, paidPerHouse);
WY_QUERY_WIZARD(TFrm_9_YSMX, duePerHouse);
WY_QUERY_WIZARD(TFrm_9_DKZX, tracking);
WY_QUERY_WIZARD(TFrm_9_PLFS, groupedProgress);
WY_QUERY_WIZARD(TFrm_9_JKCX, classifiedPayments);

}  // namespace wy
