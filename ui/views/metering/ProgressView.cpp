// The reading-progress monitor: the batch, the per-category list and a horizontal bar chart
// of the totals (总量, 已完成, 未完成), redrawn whenever the window refills its chart rows.
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QValueAxis>
#include <algorithm>

#include "core/Window.h"
#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"

namespace wy::ui {
namespace {

void drawBars(QChart* chart, const Control& data) {
    chart->removeAllSeries();
    for (QAbstractAxis* a : chart->axes()) {
        chart->removeAxis(a);
        delete a;
    }
    auto* set = new QBarSet(QStringLiteral("户数"));
    QStringList names;
    qint64 top = 1;
    for (int row = 0; row < data.rowCount(); ++row) {
        names << data.cell(0, row);
        const qint64 value = data.cell(1, row).toLongLong();
        *set << double(value);  // a bar's length on screen, not a quantity
        top = std::max(top, value);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    chart->addSeries(series);
    auto* names_ = new QBarCategoryAxis;
    names_->append(names);
    chart->addAxis(names_, Qt::AlignLeft);
    series->attachAxis(names_);
    auto* values = new QValueAxis;
    values->setRange(0, double(top));
    values->setLabelFormat("%d");
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    chart->legend()->setVisible(false);
}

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
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("抄表进度"));
    auto* view = new QChartView(chart);
    view->setMinimumHeight(220);
    view->setRenderHint(QPainter::Antialiasing);
    v->addWidget(view, 1);
    Control& data = w.control("StrGrd_Chart");
    drawBars(chart, data);
    // The window refills the rows inside beginUpdate/endUpdate, which reports a refill, not a
    // change: redraw on every kind of news about the rows.
    const auto redraw = [chart, &data] { drawBars(chart, data); };
    QObject::connect(&data, &Control::changed, view, redraw);
    QObject::connect(&data, &Control::refilled, view, redraw);
    QObject::connect(&data, &Control::cellsChanged, view, redraw);
    QObject::connect(&data, &Control::rowsInserted, view, redraw);
    QObject::connect(&data, &Control::rowsRemoved, view, redraw);
    v->addLayout(buttonRow(w, {"Btn_Open", "Btn_Cancel"}));
}

WY_REGISTER_VIEW(TFrm_5_JKCB, buildProgress);

}  // namespace
}  // namespace wy::ui
