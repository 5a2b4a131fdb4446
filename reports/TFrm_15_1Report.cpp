/*
 * Shows the result of a user-defined report. Its definition comes either from the "Definition"
 * input or, when a "Report" key is given, from loadDefinition in FormShow, and usable_ records
 * whether one is present. drawHeader lays out a numbered column plus one per item. Refresh redraws
 * that header, then runs runWizardReport as a job on the job's own TDm under the operator's estate
 * scope. Btn_PLSCClick gets the title and metadata from TFrm_15_BB and saves the definition.
 */
#include "reports/TFrm_15_1Report.h"

#include "core/Job.h"
#include "db/EngineErrors.h"
#include "forms/EstateScope.h"
#include "forms/StatusPanels.h"
#include "reports/TFrm_15_BB.h"
#include "reports/TFrm_5_Report.h"
#include "reports/output/ExcelExport.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_15_1Report);

TFrm_15_1Report::TFrm_15_1Report(Context& ctx)
    : Window(ctx, "TFrm_15_1Report", QStringLiteral("收费查询统计")),
      Btn_PLSC(add(ControlKind::Button, "Btn_PLSC", QStringLiteral("    另存为    "))),
      Btn_QXPL(add(ControlKind::Button, "Btn_QXPL", QStringLiteral("查询"))),
      Btn_Export(add(ControlKind::Button, "Btn_Export", QStringLiteral("导出Excel"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("刷  新"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关  闭"))),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")),
      Stu_Main(add(ControlKind::Status, "Stu_Main")) {
    style.maximized = true;
    // Saving stays disabled until FormShow knows whether a definition is present. Btn_QXPL has no
    // handler.
    Btn_PLSC.setEnabled(false);
    Btn_QXPL.setEnabled(false);
    StrGrd_Data.setFixedRows(1);
    input("Definition", [this](const QVariant& v) {
        def_ = v.value<WizardDefinition>();
        usable_ = true;
    });
    input("Report", reportKey_);
    on(Btn_PLSC, Event::Click, [this] { Btn_PLSCClick(); });
    on(Btn_Export, Event::Click, [this] { Btn_ExportClick(); });
    on(Btn_Refresh, Event::Click, [this] { Refresh(); });
    on(Btn_Close, Event::Click, [this] { Close(mrOk); });
}

void TFrm_15_1Report::FormShow() {
    Stu_Main.setItems(operatorPanels(login(), QStringLiteral("注释栏")));
    // A report key takes precedence over any definition handed in; a key that fails to load closes
    // the window.
    if (!reportKey_.isEmpty()) {
        try {
            def_ = loadDefinition(dm(), reportKey_);
            usable_ = true;
        } catch (const WizardError& e) {
            usable_ = false;
            message(e.text(), QStringLiteral("提示"), Icon::Error);
            Close(mrCancel);
            return;
        }
    }
    Btn_PLSC.setEnabled(usable_);
    // Only the header is drawn; nothing is queried until Refresh.
    drawHeader();
}

void TFrm_15_1Report::show(const ReportGrid& grid) {
    showInGrid(StrGrd_Data, grid);
}

void TFrm_15_1Report::drawHeader() {
    ReportGrid header;
    header.column(QStringLiteral("序号"), 50);
    for (const WizardItem& i : def_.items) header.column(i.caption, 120);
    show(header);
}

void TFrm_15_1Report::Refresh() {
    drawHeader();
    if (!usable_) return;
    const EstateScope scope(dm(), login());
    // When the scope refuses the query, the grid keeps only the header drawn above.
    if (!scope.allowsQuery(shell())) return;
    ReportGrid result;
    QString refused;
    Job job;
    job.title = QStringLiteral("正在统计...");
    // Both known error kinds are caught inside the job and kept as text in refused. result and
    // refused are read after runJob returns, through the reference captures.
    job.work = [&](TDm& jobDm, JobProgress&) {
        try {
            result = runWizardReport(jobDm, def_, scope.condition());
        } catch (const MissingTableError& e) {
            refused = errorMessage(e);
        } catch (const WizardError& e) {
            refused = e.text();
        }
    };
    const JobOutcome outcome = shell().runJob(dm(), job);
    // A refused definition or missing table is reported before the job outcome is looked at.
    if (!refused.isEmpty()) {
        message(refused, QStringLiteral("提示"), Icon::Error);
        return;
    }
    if (outcome.end == JobOutcome::Failed) {
        // The grid keeps its header, as after any failed query.
        qWarning("query wizard: %s", qPrintable(outcome.error));
        message(QStringLiteral("Error!"), QStringLiteral("错误"), Icon::Error);
        return;
    }
    // The result replaces the header only when the outcome reports done.
    if (outcome.done()) show(result);
}

void TFrm_15_1Report::Btn_PLSCClick() {
    if (!usable_) return;
    const auto w = openWindow("TFrm_15_BB");
    const auto* dialog = dynamic_cast<const TFrm_15_BB*>(w.get());
    if (!dialog || w->modalResult() != mrOk) return;
    SavedReport meta{dialog->Title.trimmed(), dialog->Content.trimmed(), dialog->Share,
                     dialog->Category,        login().OperatorName,      ctx().today()};
    // An empty title falls back to this window's caption.
    if (meta.title.isEmpty()) meta.title = caption();
    try {
        saveDefinition(dm(), def_, meta);
    } catch (const WizardError& e) {
        message(e.text(), QStringLiteral("提示"), Icon::Error);
        return;
    }
    message(QStringLiteral("报表已经被保存！"));
}

void TFrm_15_1Report::Btn_ExportClick() {
    ExportGridToExcel(ctx(), StrGrd_Data);
}

}  // namespace wy
