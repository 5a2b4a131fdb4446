// The meter category, batch and total/shared meter editors, and the installation window.
#include <QGroupBox>
#include <QLabel>

#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"
#include "ui/views/forms/PlaceRow.h"
#include "ui/views/forms/RecordEditorView.h"

namespace wy::ui {
namespace {

// Category editor. Btn_ZBDH sits before 添加/保存/关闭, and the three step and hint labels go under the
// form as bare widgets.
void buildCategory(Window& w, QWidget* host) {
    buildRecordEditorView(w, host, {"Edt_LBBH", "Edt_LBMC", "Edt_MRDJ", "Cmb_JLDW", "Cmb_SFFX"},
                          {"Btn_ZBDH"}, {"Lb_Step1", "Lb_Step2", "Lb_Hint"});
    // Runs after buildRecordEditorView, so 460 replaces its 360 floor.
    host->setMinimumWidth(460);
}

// Batch editor: the fields only, with no own buttons and no hidden controls.
void buildBatch(Window& w, QWidget* host) {
    buildRecordEditorView(
        w, host,
        {"Edt_BH", "Edt_RWBH", "Edt_RWMC", "Dat_CBQJ", "Dat_JHQSRQ", "Dat_JHJZRQ", "Dat_RWRQ"});
}

// Shared meter editor. The estate, building, entrance and floor combos are ordinary form rows
// here, not the place row. Btn_AZ is its own button.
void buildSharedMeter(Window& w, QWidget* host) {
    buildRecordEditorView(w, host,
                          {"Edt_BH", "Cmb_XQMC", "Cmb_LDMC", "Cmb_DYMC", "Cmb_LCMC", "Cmb_FBLB",
                           "Cmb_FBXZ", "Edt_FBBH", "Edt_FBMC", "Cmb_SFFX", "Edt_FTXS"},
                          {"Btn_AZ"});
    host->setMinimumWidth(420);
}

// Installation window: the meter number and name on top, the place row in a group box, the house
// list taking the spare height, and the command row.
void buildInstallation(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    auto* meter = new QHBoxLayout;
    // Each of the two meter fields gets its caption and a stretching field. The trailing stretch
    // keeps both fields off the right edge.
    for (const char* name : {"Edt_YBBH", "Edt_YBMC"}) {
        Control& c = w.control(QString::fromLatin1(name));
        meter->addWidget(new QLabel(c.caption()));
        meter->addWidget(makeWidget(c), 1);
    }
    meter->addStretch(1);
    v->addLayout(meter);
    auto* place = new QGroupBox(QStringLiteral("房源位置"));
    place->setLayout(placeRow(w));
    v->addWidget(place);
    v->addWidget(widget(w, "Lv_Data"), 1);
    v->addLayout(buttonRow(w, {"Btn_All", "Btn_Reset", "Btn_Query", "Btn_Save", "Btn_Close"}));
}

WY_REGISTER_VIEW(TFrm_3_FBLB, buildCategory);
WY_REGISTER_VIEW(TFrm_3_CBRW, buildBatch);
WY_REGISTER_VIEW(TFrm_3_GGFB, buildSharedMeter);
WY_REGISTER_VIEW(TFrm_4_FBAZ, buildInstallation);

}  // namespace
}  // namespace wy::ui
