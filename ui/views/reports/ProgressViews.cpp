// The collection-progress windows: the monitor (categories and the chart side by side, the
// drill-down's choice and its grid below) and the grouped totals.
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>

#include "core/Window.h"
#include "ui/Binder.h"
#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"
#include "ui/views/forms/BarChart.h"

namespace wy::ui {
namespace {

void buildMonitor(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addLayout(toolbarRow(w, {"Btn_Open", "ToolButton1", "Btn_Refresh", "Btn_Close"}));
    auto* top = new QHBoxLayout;
    // The category list is as wide as its columns, so "完成%" always shows; the chart takes the
    // rest of the row.
    QWidget* count = widget(w, "Lv_Count");
    // Sums the shown width of every column, then adds both frame edges and a scroll bar. For
    // example, shown widths of 120, 80 and 60 with a 1-pixel frame and a 16-pixel scroll bar give
    // 260 + 2 + 16 = 278.
    const Control& counts = w.control("Lv_Count");
    int columns = 0;
    for (int c = 0; c < counts.headers().size(); ++c)
        columns += shownColumnWidth(counts.colWidth(c));
    if (auto* frame = qobject_cast<QFrame*>(count))
        columns +=
            2 * frame->frameWidth() + count->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    count->setMinimumWidth(columns);
    // Stretch 0 keeps the list at that width; the chart box's stretch of 1 takes the rest.
    top->addWidget(count, 0);
    // StrGrd_Chart is never shown and only supplies the rows the chart draws.
    QWidget* rows = widget(w, "StrGrd_Chart");
    rows->hide();
    v->addWidget(rows);
    auto* chartBox = new QGroupBox;
    chartBox->setObjectName("Grp_SFJD");
    auto* cv = new QVBoxLayout(chartBox);
    cv->setContentsMargins(0, 0, 0, 0);
    cv->addWidget(barChart(
        w.control("StrGrd_Chart"),
        {QStringLiteral("收费进度"), QStringLiteral("完成收费进度"), QColor(Qt::red), false}));
    top->addWidget(chartBox, 1);
    // The categories and chart row shares the height 2 to 3 with the grid added below.
    v->addLayout(top, 2);
    auto* middle = new QHBoxLayout;
    middle->addWidget(widget(w, "Rb_JFJL"));
    for (const char* name : {"Dat_From", "Dat_To"}) {
        Control& c = w.control(name);
        // A date with an empty caption gets no label. Otherwise the label shows or hides with its
        // control on every changed signal.
        if (!c.caption().isEmpty()) {
            auto* label = new QLabel(c.caption());
            label->setVisible(c.visible());
            QObject::connect(&c, &Control::changed, label,
                             [label, &c] { label->setVisible(c.visible()); });
            middle->addWidget(label);
        }
        QWidget* d = widget(w, name);
        // Shows full dates only when the widget is a QDateEdit.
        if (auto* edit = qobject_cast<QDateEdit*>(d)) edit->setDisplayFormat("yyyy-MM-dd");
        middle->addWidget(d);
    }
    middle->addSpacing(24);
    middle->addWidget(widget(w, "Rb_QFJL"));
    middle->addWidget(widget(w, "btnFind"));
    middle->addStretch(1);
    v->addLayout(middle);
    v->addWidget(widget(w, "StrGrd_Data"), 3);
    host->resize(1100, 720);
}

// Grouped totals: the toolbar above the data grid.
void buildGroupedProgress(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addLayout(toolbarRow(w, {"Btn_Open", "Btn_Import", "Btn_Refresh", "Btn_Close"}));
    v->addWidget(widget(w, "StrGrd_Data"), 1);
    host->resize(1100, 700);
}

WY_REGISTER_VIEW(TFrm_5_JKSF, buildMonitor);
WY_REGISTER_VIEW(TFrm_5_QFZE, buildGroupedProgress);

}  // namespace
}  // namespace wy::ui
