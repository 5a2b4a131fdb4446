// The house wizard: the building chosen above, the five steps as tabs, the commands below.
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "registry/OwnerGrid.h"
#include "ui/GridView.h"
#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"

namespace wy::ui {
namespace {

// Wraps one grid in a page with small margins. The grid takes all of the page's height.
QWidget* gridPage(Window& w, const QString& grid) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(widget(w, grid), 1);
    return page;
}

// The owner step: the house number and name stay in sight while the owner columns scroll.
QWidget* ownerPage(Window& w) {
    // Finds the grid by object name under the page. The columns from the first through
    // OwnerCol::Name stay frozen, which makes Name + 1 frozen columns. If the widget is not a
    // GridView, nothing is frozen.
    QWidget* page = gridPage(w, "StrGrd_ZH");
    if (auto* grid = dynamic_cast<GridView*>(page->findChild<QWidget*>("StrGrd_ZH")))
        grid->setFrozenColumns(OwnerCol::Name + 1);
    return page;
}

// Generation step: the house number rule and prefix in a group box, with the result memo taking
// the rest of the page.
QWidget* generationPage(Window& w) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    auto* rules = new QGroupBox(QStringLiteral("房号"));
    auto* form = formRows(w, {"Cmb_FHGZ", "Edt_FHQZ"});
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    rules->setLayout(form);
    v->addWidget(rules);
    v->addWidget(widget(w, "Me_Result"), 1);
    return page;
}

// House wizard: the estate and building combos with Btn_AddLD on top, the five step tabs, and the
// command row.
void buildHouseWizard(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    auto* place = new QHBoxLayout;
    // Each combo gets its caption and a stretching field. The stretch after Btn_AddLD keeps the
    // button beside them.
    for (const char* name : {"Cmb_XQMC", "Cmb_XQLD"}) {
        Control& c = w.control(QString::fromLatin1(name));
        place->addWidget(new QLabel(c.caption()));
        place->addWidget(makeWidget(c), 1);
    }
    place->addSpacing(24);
    place->addWidget(widget(w, "Btn_AddLD"));
    place->addStretch(1);
    v->addLayout(place);

    auto* tabs = new QTabWidget;
    tabs->setObjectName("Pg_Control");
    // Tab i takes item i of Pg_Control. The pages list below must keep the order of those items,
    // and any page without an item gets an empty title.
    const QStringList captions = w.control("Pg_Control").items();
    const QList<QWidget*> pages = {gridPage(w, "StrGrd_LCSX"), gridPage(w, "StrGrd_DYTH"),
                                   gridPage(w, "StrGrd_THXX"), generationPage(w), ownerPage(w)};
    for (int i = 0; i < pages.size(); ++i) tabs->addTab(pages[i], captions.value(i));
    v->addWidget(tabs, 1);
    v->addLayout(buttonRow(w, {"Btn_Model", "Btn_Paste", "Btn_AddFY", "Btn_Edit", "Btn_Build",
                               "Btn_Save", "Btn_Close"}));
    // Initial size only; the window can still be resized.
    host->resize(1040, 700);
}

WY_REGISTER_VIEW(TFrm_1_BuildHouse, buildHouseWizard);

}  // namespace
}  // namespace wy::ui
