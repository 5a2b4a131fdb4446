/*
 * Runs a report computation as a Job titled "正在统计..." through the window's shell, with the
 * window's data module, and turns the outcome into a yes or no after showing any error.
 * runReportJob keeps a grid result on top of runReportWork.
 */
#include "reports/ReportJob.h"

#include "core/Job.h"
#include "core/Shell.h"
#include "core/Window.h"
#include "db/EngineErrors.h"

namespace wy {

bool runReportWork(Window& w, const std::function<void(TDm& dm, JobProgress& progress)>& work,
                   std::function<void()> whileRunning) {
    QString missing;
    Job job;
    job.title = QStringLiteral("正在统计...");
    job.whileRunning = std::move(whileRunning);
    // A missing table is caught inside the job and kept as text, so it is reported as a "提示"
    // message and not as a job failure.
    job.work = [&](TDm& jobDm, JobProgress& progress) {
        try {
            work(jobDm, progress);
        } catch (const MissingTableError& e) {
            missing = errorMessage(e);
        }
    };
    const JobOutcome outcome = w.shell().runJob(w.dm(), job);
    // Checked before Failed, so a missing table yields one message only.
    if (!missing.isEmpty()) {
        w.shell().message(missing, QStringLiteral("提示"), Icon::Error);
        return false;
    }
    if (outcome.end == JobOutcome::Failed) {
        w.shell().message(outcome.error, QStringLiteral("错误"), Icon::Error);
        return false;
    }
    // Any other end, such as a cancel, returns outcome.done() with no message.
    return outcome.done();
}

std::optional<ReportGrid> runReportJob(
    Window& w, const std::function<ReportGrid(TDm& dm, JobProgress& progress)>& work,
    std::function<void()> whileRunning) {
    // Returned only when the work succeeded; otherwise the caller gets nullopt.
    ReportGrid result;
    if (!runReportWork(
            w, [&](TDm& dm, JobProgress& p) { result = work(dm, p); }, std::move(whileRunning)))
        return {};
    return result;
}

}  // namespace wy
