#include "ui/views/forms/BarChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QValueAxis>
#include <algorithm>

#include "core/Control.h"

namespace wy::ui {
namespace {

void drawBars(QChart* chart, const Control& data, const BarChartLook& look) {
    chart->removeAllSeries();
    for (QAbstractAxis* a : chart->axes()) {
        chart->removeAxis(a);
        delete a;
    }
    auto* set = new QBarSet(look.series);
    if (look.color.isValid()) set->setColor(look.color);
    QStringList names;
    double top = 1;
    // A horizontal chart draws its first bar at the bottom: add the rows last first, so they
    // read from the top in the window's order.
    for (int row = data.rowCount() - 1; row >= 0; --row) {
        names << data.cell(0, row);
        const double length = data.cell(1, row).toDouble();  // on the screen only
        *set << length;
        top = std::max(top, length);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPrecision(15);  // an amount's label shows its fen
    chart->addSeries(series);
    auto* names_ = new QBarCategoryAxis;
    names_->append(names);
    chart->addAxis(names_, Qt::AlignLeft);
    series->attachAxis(names_);
    auto* values = new QValueAxis;
    values->setRange(0, top * 1.1);
    values->setLabelFormat("%d");
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    // Without axes the bars still carry their names, or nobody could tell them apart: only
    // the lines and the value scale go.
    names_->setLineVisible(look.axes);
    names_->setGridLineVisible(look.axes);
    values->setVisible(look.axes);
    chart->legend()->setVisible(false);
}

}  // namespace

QWidget* barChart(Control& data, const BarChartLook& look) {
    auto* chart = new QChart;
    chart->setTitle(look.title);
    auto* view = new QChartView(chart);
    view->setMinimumHeight(200);
    view->setRenderHint(QPainter::Antialiasing);
    drawBars(chart, data, look);
    // The window refills the rows inside beginUpdate/endUpdate, which reports a refill, not a
    // change: redraw on every kind of news about the rows.
    const auto redraw = [chart, &data, look] { drawBars(chart, data, look); };
    QObject::connect(&data, &Control::changed, view, redraw);
    QObject::connect(&data, &Control::refilled, view, redraw);
    QObject::connect(&data, &Control::cellsChanged, view, redraw);
    QObject::connect(&data, &Control::rowsInserted, view, redraw);
    QObject::connect(&data, &Control::rowsRemoved, view, redraw);
    return view;
}

}  // namespace wy::ui
