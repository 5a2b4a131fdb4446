/*
 * Shows collection progress, grouped as the request says, in StrGrd_Data. The request comes from
 * the "Request" input or from TFrm_9_PLFS opened by "打 开"; a request handed back from there
 * replaces it and the grid is recomputed. Each Refresh runs groupedProgress over request_ as a
 * report job and copies the result with showInGrid.
 */
#include "reports/TFrm_5_QFZE.h"

#include "reports/ReportJob.h"
#include "reports/ReportModes.h"
#include "reports/TFrm_5_Report.h"
#include "reports/output/ExcelExport.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_5_QFZE);

TFrm_5_QFZE::TFrm_5_QFZE(Context& ctx)
    : Window(ctx, "TFrm_5_QFZE", QStringLiteral("查询欠费总额")),
      Btn_Open(add(ControlKind::Button, "Btn_Open", QStringLiteral("打 开"))),
      Btn_Import(add(ControlKind::Button, "Btn_Import", QStringLiteral("导出Excel"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("    刷  新    "))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关  闭"))),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")) {
    style.maximized = true;
    StrGrd_Data.setFixedRows(1);
    input("Request", [this](const QVariant& v) { request_ = requestFromParam(v); });
    on(Btn_Open, Event::Click, [this] { Btn_OpenClick(); });
    on(Btn_Import, Event::Click, [this] { ExportGridToExcel(this->ctx(), StrGrd_Data); });
    on(Btn_Refresh, Event::Click, [this] { Refresh(); });
    on(Btn_Close, Event::Click, [this] { Close(mrOk); });
}

void TFrm_5_QFZE::Refresh() {
    // The grid is cleared first, so a cancelled or failed job leaves only the empty heading row
    // and never the previous result.
    showInGrid(StrGrd_Data, {});
    const auto grid = runReportJob(*this, [&](TDm& dm, JobProgress& progress) {
        RowTicker ticker(&progress);
        return groupedProgress(dm, request_, ticker);
    });
    // A job that returns nothing leaves the grid as it was just cleared.
    if (grid) showInGrid(StrGrd_Data, *grid);
}

void TFrm_5_QFZE::Btn_OpenClick() {
    const auto w = openWindow("TFrm_9_PLFS", {{"Tag", 2}});
    const auto* source = dynamic_cast<const RequestSource*>(w.get());
    if (!source || !source->handedOn()) return;  // cancelled: keeps its own request
    request_ = *source->handedOn();
    Refresh();
}

}  // namespace wy
