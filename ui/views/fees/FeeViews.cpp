// Views of fee setup and generation: the wizard's five pages (no visible tabs: 下一步 and
// 上一步 move between them), the computation window and the two scope windows.
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"
#include "ui/views/forms/PlaceRow.h"

namespace wy::ui {
namespace {

// Builds a page holding a form of the given rows and, optionally, one named widget below it that
// takes all spare height.
QWidget* formPage(Window& w, std::initializer_list<const char*> rows, const char* below = nullptr) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    QStringList names;
    for (const char* r : rows) names << QString::fromLatin1(r);
    auto* form = formRows(w, names);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    v->addLayout(form);
    if (below) v->addWidget(widget(w, QString::fromLatin1(below)), 1);
    // With a widget below, that widget already has stretch 1, so the trailing spacer gets 0.
    // Without one, the spacer's 1 pushes the form to the top.
    v->addStretch(below ? 0 : 1);
    return page;
}

void buildGenerationWizard(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addWidget(titleLabel(w.caption()));
    auto* tabs = new QTabWidget;
    tabs->setObjectName("Pg_Control");
    // With the bar hidden, the user cannot click between pages.
    tabs->tabBar()->hide();

    auto* first = formPage(w, {"Cmb_SCFS", "Cmb_CBRW", "Cmb_FBLB", "Cmb_FB", "Dat_Year"});
    auto* summary = new QHBoxLayout;
    summary->addWidget(new QLabel(w.control("Cmb_SFRW").caption()));
    summary->addWidget(widget(w, "Cmb_SFRW"), 1);
    summary->addWidget(widget(w, "Btn_SFRW"));
    // The page layout holds the form at 0 and the stretch at 1, so inserting at 1 puts the summary
    // row between them.
    qobject_cast<QVBoxLayout*>(first->layout())->insertLayout(1, summary);

    auto* second = new QWidget;
    auto* sv = new QVBoxLayout(second);
    sv->addWidget(widget(w, "StrGrd_ZY"), 1);
    sv->addWidget(widget(w, "Chk_HBFT"));

    auto* fifth = new QWidget;
    auto* fv = new QVBoxLayout(fifth);
    fv->addWidget(new QLabel(w.control("Lv_Data").caption()));
    fv->addWidget(widget(w, "Lv_Data"), 1);
    fv->addWidget(widget(w, "Chk_All"));

    // value(i) yields an empty caption when Pg_Control lists fewer than the five pages.
    const QStringList captions = w.control("Pg_Control").items();
    // Pages 0 to 4 are: the setup form, the grid with its check box, the fee form with its memo,
    // the date range with chkCompute, and the list with Chk_All.
    const QList<QWidget*> pages = {first, second, formPage(w, {"Cmb_SFFX", "Edt_YSZY"}, "Mm_Memo"),
                                   formPage(w, {"Dat_From", "Dat_To", "Edt_JSJD"}, "chkCompute"),
                                   fifth};
    for (int i = 0; i < pages.size(); ++i) tabs->addTab(pages[i], captions.value(i));
    v->addWidget(tabs, 1);
    v->addLayout(buttonRow(w, {"Btn_Back", "Btn_Next", "Btn_Close"}));
    host->resize(560, 460);
}

void buildComputation(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addLayout(buttonRow(w, {"Btn_CKFS", "Btn_PLSC", "Btn_QXPL", "Btn_Refresh", "Btn_Close"}));
    v->addWidget(widget(w, "Lv_Hint"), 1);
    v->addWidget(widget(w, "StrGrd_Data"), 4);
    host->resize(1100, 700);
}

// Serves both scope windows registered below. The place group holds only those place combos the
// window defines.
void buildScope(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    auto* owner = new QHBoxLayout;
    for (const char* name : {"Edt_FXBH", "Edt_FXMC"}) {
        Control& c = w.control(QString::fromLatin1(name));
        owner->addWidget(new QLabel(c.caption()));
        owner->addWidget(makeWidget(c), 1);
    }
    owner->addStretch(1);
    v->addLayout(owner);
    auto* place = new QGroupBox(QStringLiteral("房源位置"));
    place->setLayout(placeRow(w));
    v->addWidget(place);
    v->addWidget(widget(w, "Lv_Data"), 1);
    v->addLayout(buttonRow(w, {"Btn_QBXZ", "Btn_QXXZ", "Btn_QBYH", "Btn_AZ", "Btn_Close"}));
}

WY_REGISTER_VIEW(TFrm_4_SCYS, buildGenerationWizard);
WY_REGISTER_VIEW(TFrm_4_YSSS, buildComputation);
WY_REGISTER_VIEW(TFrm_4_BZAZ, buildScope);
WY_REGISTER_VIEW(TFrm_4_FXAZ, buildScope);

}  // namespace
}  // namespace wy::ui
