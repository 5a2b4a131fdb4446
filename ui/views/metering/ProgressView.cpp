// The reading-progress monitor: the batch, the per-category list and a horizontal bar chart
// of the totals (总量, 已完成, 未完成), redrawn whenever the window refills its chart rows.
#include <QLabel>

#include "core/Window.h"
#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"
#include "ui/views/forms/BarChart.h"

namespace wy::ui {
namespace {

void buildProgress(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    auto* head = new QHBoxLayout;
    for (const char* name : {"Edt_RWBH", "Edt_RWMC", "Edt_ZJD"}) {
        Control& c = w.control(QString::fromLatin1(name));
        head->addWidget(new QLabel(c.caption()));
        head->addWidget(makeWidget(c), 1);
    }
    v->addLayout(head);
    v->addWidget(widget(w, "Lv_Count"), 1);
    QWidget* rows = widget(w, "StrGrd_Chart");
    rows->hide();
    v->addWidget(rows);
    v->addWidget(barChart(w.control("StrGrd_Chart"),
                          {QStringLiteral("抄表进度"), QStringLiteral("户数"), QColor(), true}),
                 1);
    v->addLayout(buttonRow(w, {"Btn_Open", "Btn_Cancel"}));
}

WY_REGISTER_VIEW(TFrm_5_JKCB, buildProgress);

}  // namespace
}  // namespace wy::ui
