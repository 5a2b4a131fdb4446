// The four-page query wizard (no visible tabs: 下一步 and 上一步 move between the pages, each
// headed by its caption) and the charge-statistics result window.
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "reports/QueryWizard.h"
#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"
#include "ui/views/reports/WizardPage.h"

namespace wy::ui {
namespace {

// Lays out three amount rows from amountRows. Each has a check in column 0, an optional field in
// column 1, the comparison in 2 and the value in 3; column 1 stays reserved when there is no
// field, so comparisons line up. After the first and second rows, Cmb_LJ1 and Cmb_LJ2 each get a
// line of their own in column 2, which makes five grid lines in all.
QGroupBox* amountGroup(QueryWizard& w) {
    auto* box = new QGroupBox(QStringLiteral("其它条件"));
    auto* grid = new QGridLayout(box);
    int line = 0;
    for (int i = 0; i < 3; ++i) {
        // Reads the first three entries of amountRows by index.
        const QueryWizard::AmountControls& row = w.amountRows[size_t(i)];
        int col = 0;
        grid->addWidget(makeWidget(*row.check), line, col++);
        if (row.field) grid->addWidget(makeWidget(*row.field), line, col);
        ++col;
        grid->addWidget(makeWidget(*row.comparison), line, col++);
        grid->addWidget(makeWidget(*row.value), line, col++);
        ++line;
        Control* join = i == 0 ? w.Cmb_LJ1 : i == 1 ? w.Cmb_LJ2 : nullptr;
        if (join) grid->addWidget(makeWidget(*join), line++, 2);
    }
    return box;
}

// The three receipt radio buttons in one row, then the Cmb_SHOW caption and combo after a gap.
QGroupBox* receiptGroup(QueryWizard& w) {
    auto* box = new QGroupBox(QStringLiteral("收费票据"));
    auto* v = new QHBoxLayout(box);
    for (Control* r : {w.Rb_QBPJ, w.Rb_YXPJ, w.Rb_ZFPJ}) v->addWidget(makeWidget(*r));
    v->addSpacing(16);
    v->addWidget(new QLabel(w.Cmb_SHOW->caption()));
    v->addWidget(makeWidget(*w.Cmb_SHOW));
    return box;
}

// Gives every grouping check a line. Its order combo, framed by 第 and 列, is placed only the first
// time that control appears. A later grouping that shares the same order control gets just its
// check.
QGroupBox* groupingGroup(QueryWizard& w) {
    auto* box = new QGroupBox(w.config().groupingTitle);
    auto* grid = new QGridLayout(box);
    QSet<Control*> placed;
    int line = 0;
    for (const QueryWizard::GroupingControls& g : w.grouping) {
        grid->addWidget(makeWidget(*g.check), line, 0);
        if (!placed.contains(g.order)) {
            grid->addWidget(new QLabel(QStringLiteral("第")), line, 1);
            grid->addWidget(makeWidget(*g.order), line, 2);
            grid->addWidget(new QLabel(QStringLiteral("列")), line, 3);
            placed.insert(g.order);
        }
        ++line;
    }
    return box;
}

// The reference dynamic_cast throws std::bad_cast unless the window is a QueryWizard. Every window
// registered with this builder must be one.
void buildQueryWizard(Window& window, QWidget* host) {
    auto& w = dynamic_cast<QueryWizard&>(window);
    const WizardConfig& config = w.config();
    using AP = WizardConfig::AmountPage;
    auto* v = new QVBoxLayout(host);
    v->addWidget(titleWidget(w));
    auto* tabs = new QTabWidget;
    tabs->setObjectName("Pg_Control");
    // With the tab bar hidden, pages can be reached only by the wizard's own switching, not by
    // clicking tabs.
    tabs->tabBar()->hide();
    const QStringList captions = w.Pg_Control.items();

    // Pages are added to tabs in order, so page i is headed by caption i.
    QVBoxLayout* first = wizardPage(tabs, captions.value(0));
    auto* houses = new QGroupBox(w.Lv_FY.caption());
    auto* hv = new QVBoxLayout(houses);
    hv->addWidget(widget(w, "Lv_FY"), 1);
    auto* under = new QHBoxLayout;
    under->addWidget(widget(w, "Chk_All"));
    under->addStretch(1);
    under->addWidget(widget(w, "Btn_Delete"));
    hv->addLayout(under);
    first->addWidget(houses, 1);

    QVBoxLayout* second = wizardPage(tabs, captions.value(1));
    auto* period = new QGroupBox(config.periodGroup);
    auto* pv = new QHBoxLayout(period);
    for (const char* name : {"Dat_From", "Dat_To"}) {
        pv->addWidget(new QLabel(w.control(name).caption()));
        QWidget* d = widget(w, name);
        // When the config shows years, dates are displayed as years only. A widget that is not a
        // QDateEdit keeps its own format.
        if (config.yearsShown)
            if (auto* edit = qobject_cast<QDateEdit*>(d)) edit->setDisplayFormat("yyyy年");
        pv->addWidget(d);
    }
    pv->addStretch(1);
    second->addWidget(period);
    second->addWidget(widget(w, "Lv_SFFX"), 1);

    QVBoxLayout* third = wizardPage(tabs, captions.value(2));
    third->addWidget(widget(w, "Lv_SFXM"), 1);
    // The amount conditions go on the third or the fourth page, as config.amountPage says.
    if (config.amountPage == AP::Third) third->addWidget(amountGroup(w));

    QVBoxLayout* fourth = wizardPage(tabs, captions.value(3));
    fourth->addWidget(widget(w, "Lv_FGY"), 1);
    if (config.amountPage == AP::Fourth) fourth->addWidget(amountGroup(w));
    // The receipt group appears only when the config has receipts, and the grouping group only
    // when it lists groupings.
    if (config.receipts) fourth->addWidget(receiptGroup(w));
    if (!config.grouping.isEmpty()) fourth->addWidget(groupingGroup(w));

    v->addWidget(tabs, 1);
    v->addLayout(buttonRow(w, {"Btn_Back", "Btn_Next", "Btn_Cancel"}));
    // Initial size only.
    host->resize(560, 480);
}

// Charge-statistics result: the toolbar above the data grid.
void buildReport(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addLayout(toolbarRow(w, {"Btn_LJQF", "Btn_SFTZ", "Btn_Print", "Btn_Refresh", "Btn_Close"}));
    v->addWidget(widget(w, "StrGrd_Data"), 1);
    host->resize(1100, 700);
}

// House finder: each prompt is a row of its own above the field it refers to, followed by the
// exact-match check box, the list and the commands.
void buildHouseFinder(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addWidget(titleWidget(w));
    auto* form = new QFormLayout;
    form->addRow(textLabel(QStringLiteral("输入房间号后按Enter回车键")));
    form->addRow(w.control("Edt_FH").caption(), widget(w, "Edt_FH"));
    form->addRow(textLabel(QStringLiteral("或者输入业主名后按Enter回车键")));
    form->addRow(w.control("Edt_XM").caption(), widget(w, "Edt_XM"));
    v->addLayout(form);
    // A check box as wide as the window would only take clicks on its left end.
    auto* exact = new QHBoxLayout;
    exact->addWidget(widget(w, "Chk_Right"));
    exact->addStretch(1);
    v->addLayout(exact);
    v->addWidget(widget(w, "Lv_Data"), 1);
    auto* buttons = buttonRow(w, {"Btn_Find", "Btn_All", "Btn_Close"});
    v->addLayout(buttons);
    host->resize(520, 420);
}

void buildOwnerLedger(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addLayout(toolbarRow(w, {"Btn_Open", "Btn_Modify", "Btn_Refresh", "Btn_Close"}));
    auto* head = new QGroupBox;
    auto* grid = new QGridLayout(head);
    // Eleven fields laid four to a grid row: field i goes on row i / 4 at columns (i % 4) * 2 and
    // +1. Index 9 lands on row 2 in columns 2 and 3, and the rows hold 4, 4 and 3 fields.
    const char* const fields[] = {"Edt_XQMC",   "Edt_FYBH", "Edt_LDMC", "Edt_DYXH",
                                  "Edt_FYMC",   "Edt_FYZT", "Edt_KHXM", "Edt_JZMJ",
                                  "Edt_KHRZRQ", "Edt_DHHM", "Edt_ZJBH"};
    // The count of 11 must match the fields array.
    for (int i = 0; i < 11; ++i) {
        grid->addWidget(new QLabel(w.control(fields[i]).caption()), i / 4, (i % 4) * 2);
        grid->addWidget(widget(w, fields[i]), i / 4, (i % 4) * 2 + 1);
    }
    v->addWidget(head);
    // The tabs only choose what the two lists below show.
    auto* tabs = qobject_cast<QTabWidget*>(widget(w, "Tab_MHTZ"));
    // Caps the tab widget at its bar height plus 2, so its pages take no space. If Tab_MHTZ is not
    // a QTabWidget, no cap is applied.
    if (tabs) tabs->setMaximumHeight(tabs->tabBar()->sizeHint().height() + 2);
    v->addWidget(widget(w, "Tab_MHTZ"));
    auto* lists = new QHBoxLayout;
    QWidget* count = widget(w, "Lv_Count");
    // The count list keeps at least 420 pixels and shares the row 2 to 3 with the data list.
    count->setMinimumWidth(420);
    lists->addWidget(count, 2);
    lists->addWidget(widget(w, "Lv_Data"), 3);
    v->addLayout(lists, 1);
    v->addWidget(widget(w, "Stu_Main"));
    host->resize(1100, 700);
}

// Financial ledger: the toolbar above the list.
void buildFinancialLedger(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addLayout(toolbarRow(w, {"Btn_Open", "Btn_Export", "Btn_Refresh", "Btn_Close"}));
    v->addWidget(widget(w, "Lv_Data"), 1);
    host->resize(1100, 700);
}

WY_REGISTER_VIEW(TFrm_9_findFY, buildHouseFinder);
WY_REGISTER_VIEW(TFrm_5_MHTZ, buildOwnerLedger);
WY_REGISTER_VIEW(TFrm_5_MRTZ, buildFinancialLedger);
// Ten query windows share buildQueryWizard. Their differences come from each window's config.
WY_REGISTER_VIEW(TFrm_9_QFCX, buildQueryWizard);
WY_REGISTER_VIEW(TFrm_9_QFYZCX, buildQueryWizard);
WY_REGISTER_VIEW(TFrm_8_CXSDF, buildQueryWizard);
WY_REGISTER_VIEW(TFrm_9_findCWTZ, buildQueryWizard);
WY_REGISTER_VIEW(TFrm_9_JKHZ, buildQueryWizard);
WY_REGISTER_VIEW(TFrm_9_SFMX, buildQueryWizard);
WY_REGISTER_VIEW(TFrm_9_YSMX, buildQueryWizard);
WY_REGISTER_VIEW(TFrm_9_DKZX, buildQueryWizard);
WY_REGISTER_VIEW(TFrm_9_PLFS, buildQueryWizard);
WY_REGISTER_VIEW(TFrm_9_JKCX, buildQueryWizard);
WY_REGISTER_VIEW(TFrm_5_Report, buildReport);

}  // namespace
}  // namespace wy::ui
