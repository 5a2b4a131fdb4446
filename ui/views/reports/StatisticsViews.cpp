// The classified payment statistics (year by month and a period): the tool buttons, then three
// tabs — the totals per item, the breakdown of one item with its choice of breakdown below the
// grid, and the payment lines.
#include <QGroupBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>

#include "core/Window.h"
#include "reports/PaymentStatistics.h"
#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"

namespace wy::ui {
namespace {

// A totals grid: its amount column takes the room the grid has left rather than its wide design
// width, so the right-aligned amounts stand inside the window, not behind the scroll bar. (The
// hidden column after it keeps Qt's stretching of the last section from reaching it.)
QWidget* totalsGrid(Window& w, const QString& name) {
    QWidget* grid = widget(w, name);
    if (auto* table = qobject_cast<QTableView*>(grid)) {
        QHeaderView* header = table->horizontalHeader();
        QObject::connect(header, &QHeaderView::sectionCountChanged, header, [header](int, int n) {
            if (n > kAmount) header->setSectionResizeMode(kAmount, QHeaderView::Stretch);
        });
    }
    return grid;
}

void buildPaymentStatistics(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    QStringList tools{"Btn_LJQF", "Btn_SFTZ"};
    if (w.find("Btn_Setup"))
        tools << "Btn_Setup"
              << "Btn_Print";
    tools << "Btn_Refresh"
          << "Btn_Close";
    v->addLayout(toolbarRow(w, tools));

    auto* tabs = new QTabWidget;
    tabs->setObjectName("Pg_Control");
    const QStringList captions = w.control("Pg_Control").items();

    auto* totals = new QWidget;
    (new QVBoxLayout(totals))->addWidget(totalsGrid(w, "StrGrd_Data"));
    tabs->addTab(totals, captions.value(0));

    auto* breakdown = new QWidget;
    auto* bv = new QVBoxLayout(breakdown);
    bv->addWidget(totalsGrid(w, "StrGrd_LookOne"), 1);
    auto* choice = new QGroupBox(QStringLiteral("分类小计:"));
    auto* row = new QHBoxLayout(choice);
    for (int i = 1; w.find("Rb_" + QString::number(i)); ++i)
        row->addWidget(widget(w, "Rb_" + QString::number(i)));
    row->addStretch(1);
    bv->addWidget(choice);
    tabs->addTab(breakdown, captions.value(1));

    auto* lines = new QWidget;
    (new QVBoxLayout(lines))->addWidget(widget(w, "Lv_Data"));
    tabs->addTab(lines, captions.value(2));

    v->addWidget(tabs, 1);
    host->resize(1100, 700);
}

WY_REGISTER_VIEW(TFrm_5_AYReport, buildPaymentStatistics);
WY_REGISTER_VIEW(TFrm_5_HZReport, buildPaymentStatistics);

}  // namespace
}  // namespace wy::ui
