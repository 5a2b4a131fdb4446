/*
 * Computes the charge-statistics report for request_ and shows it in StrGrd_Data. showInGrid is
 * the grid copier shared with other result windows. Refresh sets the caption from the request's
 * title, clears the grid and takes the operator's estate scope on the screen thread. It then
 * passes that scope's condition to computeReport inside the job. Btn_LJQF reopens the condition
 * window named for the mode with Tag 2 and refreshes with any request handed on.
 */
#include "reports/TFrm_5_Report.h"

#include "forms/EstateScope.h"
#include "reports/FirstScreen.h"
#include "reports/ReportJob.h"
#include "reports/ReportModes.h"
#include "reports/output/ExcelExport.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_5_Report);

TFrm_5_Report::TFrm_5_Report(Context& ctx)
    : Window(ctx, "TFrm_5_Report", QStringLiteral("收费查询统计")),
      Btn_LJQF(add(ControlKind::Button, "Btn_LJQF", QStringLiteral("打  开"))),
      Btn_SFTZ(add(ControlKind::Button, "Btn_SFTZ", QStringLiteral("  导出Excel  "))),
      Btn_Print(add(ControlKind::Button, "Btn_Print", QStringLiteral("打  印"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("刷  新"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关  闭"))),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")) {
    style.maximized = true;
    Btn_Print.setVisible(false);
    StrGrd_Data.setFixedRows(1);
    input("Request", [this](const QVariant& v) { request_ = requestFromParam(v); });
    on(Btn_LJQF, Event::Click, [this] { Btn_LJQFClick(); });
    on(Btn_SFTZ, Event::Click, [this] { Btn_SFTZClick(); });
    on(Btn_Refresh, Event::Click, [this] { Refresh(); });
    on(Btn_Close, Event::Click, [this] { Close(mrOk); });
}

void TFrm_5_Report::FormShow() {
    Refresh();
}

void showInGrid(Control& grid, const ReportGrid& result) {
    grid.beginUpdate();
    grid.setRowCount(0);
    // At least one column is kept so an empty result still has a heading cell; an empty ReportGrid
    // gives one column and, with 1 + 0 rows, a single heading row.
    grid.setColCount(qMax(1, result.columnCount()));
    grid.setFixedRows(1);
    grid.setRowCount(1 + int(result.rows.size()));
    grid.setRow(0, result.headers);
    for (int c = 0; c < result.columnCount(); ++c) grid.setColWidth(c, result.widths[c]);
    // Data row r goes to grid row r + 1 because row 0 holds the headings.
    for (int r = 0; r < result.rows.size(); ++r) grid.setRow(r + 1, result.rows[r]);
    grid.endUpdate();
}

void TFrm_5_Report::show(const ReportGrid& grid) {
    showInGrid(StrGrd_Data, grid);
}

void TFrm_5_Report::Refresh() {
    setCaption(request_.title);
    show({});
    // The scope is built with the window's own dm() before the job starts; the job lambda captures
    // it by reference and only reads its condition, while the queries use jobDm.
    const EstateScope scope(dm(), login());
    // A list's first rows show as soon as they are read; the whole result (with its totals)
    // replaces them at the end, and a cancelled or failed run leaves the grid empty.
    FirstScreen first;
    const auto result = runReportJob(
        *this,
        [&](TDm& jobDm, JobProgress& progress) {
            return computeReport(jobDm, request_, scope.condition(), &progress, &first);
        },
        [&] {
            ReportGrid soFar;
            if (first.take(soFar)) show(soFar);
        });
    // When the job returns no result, an empty grid replaces any early rows.
    show(result ? *result : ReportGrid());
}

void TFrm_5_Report::Btn_LJQFClick() {
    const QString name = conditionWindowOfMode(request_.mode);
    // A mode with no condition window makes the button do nothing.
    if (name.isEmpty()) return;
    const auto w = openWindow(name, {{"Tag", 2}});
    const auto* source = dynamic_cast<const RequestSource*>(w.get());
    if (!source) return;
    const auto handed = source->handedOn();
    // When the window is not a request source, or hands nothing on, the request and grid stay
    // unchanged.
    if (!handed) return;  // cancelled: the result keeps its own request
    request_ = *handed;
    Refresh();
}

void TFrm_5_Report::Btn_SFTZClick() {
    ExportGridToExcel(ctx(), StrGrd_Data);
}

}  // namespace wy
