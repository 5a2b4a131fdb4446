/*
 * Monitors collection progress under the where condition of a ReportRequest. showProgress fills
 * one list row per fee category plus the total, and three rows of the hidden chart grid. DrillDown
 * fills the lower grid with the payments in the date range or the arrears of the selected
 * category. The request comes from the "Request" input, or from TFrm_9_DKZX through Btn_OpenClick,
 * which then redraws both parts.
 */
#include "reports/TFrm_5_JKSF.h"

#include <QDate>

#include "reports/CollectionProgress.h"
#include "reports/ReportJob.h"
#include "reports/TFrm_5_Report.h"
#include "reports/output/ExcelExport.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_5_JKSF);

namespace {
// selectedCategory compares the first cell of the selected row with this text; a match means all
// categories.
const QString kTotal = QStringLiteral("合计:");
}

TFrm_5_JKSF::TFrm_5_JKSF(Context& ctx)
    : Window(ctx, "TFrm_5_JKSF", QStringLiteral("监控收费进度")),
      Btn_Open(add(ControlKind::Button, "Btn_Open", QStringLiteral("打 开"))),
      ToolButton1(add(ControlKind::Button, "ToolButton1", QStringLiteral("导出Excel"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("    刷  新    "))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关  闭"))),
      Lv_Count(add(ControlKind::ListView, "Lv_Count")),
      StrGrd_Chart(add(ControlKind::Grid, "StrGrd_Chart", QStringLiteral("收费进度"))),
      Rb_JFJL(add(ControlKind::Radio, "Rb_JFJL", QStringLiteral("收费记录 日期范围:"))),
      Dat_From(add(ControlKind::Date, "Dat_From")),
      Dat_To(add(ControlKind::Date, "Dat_To", QStringLiteral("至"))),
      Rb_QFJL(add(ControlKind::Radio, "Rb_QFJL", QStringLiteral("欠费用户"))),
      btnFind(add(ControlKind::Button, "btnFind", QStringLiteral("查询"))),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")) {
    style.maximized = true;
    input("Request", [this](const QVariant& v) { request_ = requestFromParam(v); });
    Lv_Count.setHeaders({QStringLiteral("费项名称"), QStringLiteral("累计应收"),
                         QStringLiteral("其中分摊"), QStringLiteral("累计实收"),
                         QStringLiteral("累计欠收"), QStringLiteral("完成%")});
    // Narrower than the old form's (160, 120 …): with the chart beside it the list shows every
    // column, "完成%" included, at the window's size.
    const int widths[] = {120, 100, 100, 100, 100, 55};
    // One width per header, six in all.
    for (int c = 0; c < 6; ++c) Lv_Count.setColWidth(c, widths[c]);
    StrGrd_Chart.setColCount(2);
    // Holds the three totals only as data; it is never shown.
    StrGrd_Chart.setVisible(false);
    for (Control* r : {&Rb_JFJL, &Rb_QFJL}) r->setGroup(QStringLiteral("明细"));
    // Arrears mode is the default, so the date pickers start hidden.
    Rb_QFJL.setChecked(true);
    StrGrd_Data.setFixedRows(1);
    // Shows the date range only in payments mode. Each radio handler takes its own copy of this
    // lambda.
    const auto datesShown = [this] {
        Dat_From.setVisible(Rb_JFJL.checked());
        Dat_To.setVisible(Rb_JFJL.checked());
    };
    datesShown();
    on(Btn_Open, Event::Click, [this] { Btn_OpenClick(); });
    on(ToolButton1, Event::Click, [this] { ExportGridToExcel(this->ctx(), StrGrd_Data); });
    on(Btn_Refresh, Event::Click, [this] { DrillDown(); });
    on(btnFind, Event::Click, [this] { DrillDown(); });
    on(Lv_Count, Event::Select, [this] {
        if (Lv_Count.row() >= 0) DrillDown();
    });
    for (Control* r : {&Rb_JFJL, &Rb_QFJL})
        on(*r, Event::Change, [this, r, datesShown] {
            datesShown();
            if (r->checked()) DrillDown();
        });
    on(Btn_Close, Event::Click, [this] { Close(mrOk); });
}

void TFrm_5_JKSF::FormShow() {
    showProgress();
}

// Resets the range to the 60 days up to today on every call, including after Btn_Open.
void TFrm_5_JKSF::showProgress() {
    const QDate today = QDate::fromString(ctx().today(), Qt::ISODate);
    Dat_To.setText(today.toString(Qt::ISODate));
    Dat_From.setText(today.addDays(-60).toString(Qt::ISODate));
    setCaption(QStringLiteral("监控收费进度"));
    // Clears the detail grid, the list and the chart first, so a failed run leaves them empty
    // rather than stale.
    showInGrid(StrGrd_Data, {});
    Lv_Count.clearRows();
    StrGrd_Chart.setRowCount(0);
    CategoryProgress p;
    if (!runReportWork(*this,
                       [&](TDm& dm, JobProgress&) { p = categoryProgress(dm, request_.where); }))
        return;
    const auto figures = [](const ProgressFigures& f) {
        return QStringList{f.category,
                           amountText(f.due),
                           amountText(f.apportioned),
                           amountText(f.received),
                           amountText(f.owing),
                           completionText(f.received, f.due, 0)};
    };
    Lv_Count.beginUpdate();
    for (const ProgressFigures& f : p.categories) Lv_Count.addRow(figures(f));
    // The total row is added last, after all category rows.
    Lv_Count.addRow(figures(p.total));
    Lv_Count.endUpdate();
    StrGrd_Chart.beginUpdate();
    StrGrd_Chart.addRow({QStringLiteral("总额"), amountText(p.total.due)});
    StrGrd_Chart.addRow({QStringLiteral("实收"), amountText(p.total.received)});
    StrGrd_Chart.addRow({QStringLiteral("欠收"), amountText(p.total.owing)});
    StrGrd_Chart.endUpdate();
}

// Returns an empty string for no selection or for the total row, and DrillDown then covers every
// category.
QString TFrm_5_JKSF::selectedCategory() const {
    const int row = Lv_Count.row();
    if (row < 0) return {};
    const QString caption = Lv_Count.cell(0, row).trimmed();
    return caption == kTotal ? QString() : caption;
}

void TFrm_5_JKSF::DrillDown() {
    const QString category = selectedCategory();
    const bool payments = Rb_JFJL.checked();
    // Reads the controls before the job starts, because the job lambda reads these locals by
    // reference.
    const QString from = Dat_From.text(), to = Dat_To.text();
    const auto grid = runReportJob(*this, [&](TDm& dm, JobProgress&) {
        return payments ? paymentDetail(dm, request_.where, from, to, category)
                        : arrearsDetail(dm, request_.where, category);
    });
    // The grid is left as it was when the job gives no result.
    if (grid) showInGrid(StrGrd_Data, *grid);
}

void TFrm_5_JKSF::Btn_OpenClick() {
    const auto w = openWindow("TFrm_9_DKZX", {{"Tag", 2}});
    const auto* source = dynamic_cast<const RequestSource*>(w.get());
    if (!source || !source->handedOn()) return;  // cancelled: the monitor keeps its condition
    // The new request replaces the old one; both the figures and the detail are redrawn for it.
    request_ = *source->handedOn();
    showProgress();
    DrillDown();
}

}  // namespace wy
