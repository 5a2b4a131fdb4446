// The report wizard over the field dictionary (pages without tabs, each headed by its caption)
// and its result window.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "reports/TFrm_15_1FY.h"
#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"
#include "ui/views/reports/WizardPage.h"

namespace wy::ui {
namespace {

// Builds the wizard from the window's own controls. The window must really be a TFrm_15_1FY,
// because the reference cast on the next line throws std::bad_cast otherwise, and the condition
// rows exist only on that type.
void buildFieldWizard(Window& window, QWidget* host) {
    auto& w = dynamic_cast<TFrm_15_1FY&>(window);
    auto* v = new QVBoxLayout(host);
    v->addWidget(titleWidget(w));
    auto* tabs = new QTabWidget;
    tabs->setObjectName("Pg_Control");
    // With the tab bar hidden the user cannot switch pages by clicking tabs, and each page still
    // shows its caption as its bold heading.
    tabs->tabBar()->hide();
    // value(i) returns an empty QString past the end of the list, so a short caption list gives a
    // page a blank heading instead of failing.
    const QStringList captions = w.Pg_Control.items();

    QVBoxLayout* range = wizardPage(tabs, captions.value(0));
    range->addWidget(widget(w, "Lv_FY"), 1);
    auto* under = new QHBoxLayout;
    under->addWidget(widget(w, "Chk_All"));
    under->addStretch(1);
    under->addWidget(widget(w, "Btn_Delete"));
    range->addLayout(under);

    QVBoxLayout* items = wizardPage(tabs, captions.value(1));
    items->addWidget(widget(w, "Lv_Items"), 1);

    QVBoxLayout* order = wizardPage(tabs, captions.value(2));
    order->addWidget(widget(w, "StrGrd_Data"), 1);
    auto* format = new QHBoxLayout;
    format->addWidget(new QLabel(QStringLiteral("显示格式:")));
    for (const char* name : {"Chk_Add", "Rb_HP", "Rb_SP"}) format->addWidget(widget(w, name));
    format->addStretch(1);
    order->addLayout(format);

    QVBoxLayout* conditions = wizardPage(tabs, captions.value(3));
    auto* box = new QGroupBox;
    auto* grid = new QGridLayout(box);
    // Exactly three rows are laid out, so conditions needs at least three entries, and each
    // entry's field, comparison and value must be set because they are dereferenced.
    for (int i = 0; i < 3; ++i) {
        const TFrm_15_1FY::ConditionControls& c = w.conditions[size_t(i)];
        grid->addWidget(new QLabel(c.field->caption()), i, 0);
        grid->addWidget(makeWidget(*c.field), i, 1);
        grid->addWidget(makeWidget(*c.comparison), i, 2);
        grid->addWidget(makeWidget(*c.value), i, 3);
    }
    // Only the value column stretches, so spare width goes to the value editor while the caption
    // and pickers keep their natural size.
    grid->setColumnStretch(3, 1);
    conditions->addWidget(box);
    conditions->addStretch(1);

    v->addWidget(tabs, 1);
    v->addLayout(buttonRow(w, {"Btn_Back", "Btn_Next", "Btn_Cancel"}));
    host->resize(560, 460);
}

void buildFieldReport(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addLayout(toolbarRow(w, {"Btn_PLSC", "Btn_QXPL", "Btn_Export", "Btn_Refresh", "Btn_Close"}));
    // The grid takes all spare height (stretch 1), keeping the toolbar on top and Stu_Main at the
    // bottom at their natural height.
    v->addWidget(widget(w, "StrGrd_Data"), 1);
    v->addWidget(widget(w, "Stu_Main"));
    host->resize(1100, 700);
}

}  // namespace

WY_REGISTER_VIEW(TFrm_15_1FY, buildFieldWizard);
WY_REGISTER_VIEW(TFrm_15_1Report, buildFieldReport);

}  // namespace wy::ui
