// The complaint window: its tool buttons above the list, the status bar below.
#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"

namespace wy::ui {
namespace {

void buildComplaints(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    auto* tools = new QHBoxLayout;
    for (const char* b :
         {"Btn_Add", "Btn_Modify", "Btn_Delete", "Btn_YJYS", "Btn_Refresh", "Btn_Close"})
        tools->addWidget(widget(w, QString::fromLatin1(b)));
    tools->addStretch(1);
    v->addLayout(tools);
    v->addWidget(widget(w, "Lv_Data"), 1);
    v->addWidget(widget(w, "Stu_Main"));
    host->resize(1100, 640);
}

}  // namespace

WY_REGISTER_VIEW(TFrm_6_TouSu, buildComplaints);

}  // namespace wy::ui
