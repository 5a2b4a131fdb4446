/*
 * Lists the financial ledger for the request it holds. The request comes from the "Request" input
 * or from the TFrm_9_findCWTZ wizard opened by "打 开". Showing the window, the refresh button and a
 * request handed back by the wizard all lead to Refresh, which runs financialLedger as a report
 * job and copies its grid into Lv_Data. Export hands the list as it currently stands to the Excel
 * writer.
 */
#include "reports/TFrm_5_MRTZ.h"

#include "reports/FinancialLedger.h"
#include "reports/FirstScreen.h"
#include "reports/ReportJob.h"
#include "reports/ReportModes.h"
#include "reports/output/ExcelExport.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_5_MRTZ);

TFrm_5_MRTZ::TFrm_5_MRTZ(Context& ctx)
    : Window(ctx, "TFrm_5_MRTZ", QStringLiteral("财务台帐")),
      Btn_Open(add(ControlKind::Button, "Btn_Open", QStringLiteral("打 开"))),
      Btn_Export(add(ControlKind::Button, "Btn_Export", QStringLiteral("导出Excel"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("    刷  新    "))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关  闭"))),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")) {
    style.maximized = true;
    // Each Refresh reads request_, so a request given here is used by the next listing.
    input("Request", [this](const QVariant& v) { request_ = requestFromParam(v); });
    on(Btn_Open, Event::Click, [this] { Btn_OpenClick(); });
    on(Btn_Export, Event::Click, [this] {
        ExportListToExcel(this->ctx(), Lv_Data, ListExport{false, 10});
    });
    on(Btn_Refresh, Event::Click, [this] { Refresh(); });
    on(Btn_Close, Event::Click, [this] { Close(mrOk); });
}

void TFrm_5_MRTZ::FormShow() {
    Refresh();
}

void TFrm_5_MRTZ::Refresh() {
    // The first lines show as soon as they are read; the whole ledger with its totals replaces
    // them at the end, and a cancelled or failed run leaves the list empty.
    FirstScreen first;
    const auto result = runReportJob(
        *this,
        [&](TDm& jobDm, JobProgress& progress) {
            // The ticker reports row progress to the job and passes the first rows into first,
            // where the second callback picks them up.
            RowTicker ticker(&progress, &first);
            return financialLedger(jobDm, request_, ticker);
        },
        [&] {
            ReportGrid soFar;
            // The rows read so far are shown only when take fills soFar; otherwise the list stays
            // as it is.
            if (first.take(soFar)) show(soFar);
        });
    // When the job returns no result, an empty grid is shown, which also clears any early rows.
    show(result ? *result : ReportGrid());
}

void TFrm_5_MRTZ::show(const ReportGrid& result) {
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    Lv_Data.setHeaders(result.headers);
    // widths must hold at least columnCount entries, one per column in order.
    for (int c = 0; c < result.columnCount(); ++c) Lv_Data.setColWidth(c, result.widths[c]);
    for (const QStringList& row : result.rows) Lv_Data.addRow(row);
    Lv_Data.endUpdate();
}

void TFrm_5_MRTZ::Btn_OpenClick() {
    const auto w = openWindow("TFrm_9_findCWTZ", {{"Tag", 2}});
    const auto* source = dynamic_cast<const RequestSource*>(w.get());
    // A window that is not a request source, or one closed without handing on a request, leaves
    // request_ and the list unchanged.
    if (!source || !source->handedOn()) return;
    request_ = *source->handedOn();
    Refresh();
}

}  // namespace wy
