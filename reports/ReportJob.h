#pragma once
// Runs a report's computation as a job on the job's own connection, off the screen thread, and
// tells the person what went wrong (a missing table, a failed statement). Every statistics
// result window computes through here.
#include <functional>
#include <optional>

#include "reports/ReportGrid.h"

namespace wy {

class JobProgress;
class TDm;
class Window;

// The result, or nothing when the job failed (already shown) or was cancelled. `whileRunning`
// runs on the screen thread now and then meanwhile (Job::whileRunning).
std::optional<ReportGrid> runReportJob(
    Window& w, const std::function<ReportGrid(TDm& dm, JobProgress& progress)>& work,
    std::function<void()> whileRunning = {});

// The same for a computation whose result is not a grid: `work` fills what it needs.
bool runReportWork(Window& w, const std::function<void(TDm& dm, JobProgress& progress)>& work,
                   std::function<void()> whileRunning = {});

}  // namespace wy
