/*
 * Maps statistics modes to their condition windows and dispatches a request to the mode's
 * computation. Each computation counts its rows through a RowTicker, which reports progress to the
 * job and, for lists, hands the rows so far to the first screen.
 */
#include "reports/ReportModes.h"

#include "core/Job.h"
#include "reports/FirstScreen.h"

namespace wy {

QString conditionWindowOfMode(int mode) {
    // Slot 0 is empty so the index equals the mode; e.g. mode 6 gives "TFrm_9_JKHZ", and anything
    // outside 1..10 gives an empty string.
    static const char* const windows[] = {"",
                                          "TFrm_9_QFCX",
                                          "TFrm_9_CXCD",
                                          "TFrm_9_SFTZ",
                                          "TFrm_9_SFCX",
                                          "TFrm_9_QFYZCX",
                                          "TFrm_9_JKHZ",
                                          "TFrm_8_CXSDF",
                                          "TFrm_9_SFMX",
                                          "TFrm_9_YSMX",
                                          "TFrm_9_PLFS"};
    return mode >= 1 && mode <= 10 ? QString::fromLatin1(windows[mode]) : QString();
}

void RowTicker::tick() {
    // Reports on every 512th row (512, 1024, …) with the running total; with no progress it only
    // counts.
    if (++rows_ % 512 == 0 && progress_) progress_->advance(rows_);
}

void RowTicker::tick(const ReportGrid& listSoFar) {
    // The first screen sees the list before the row is counted.
    if (first_) first_->offer(listSoFar);
    tick();
}

ReportGrid computeReport(TDm& dm, const ReportRequest& request, const SqlCondition& scope,
                         JobProgress* progress, FirstScreen* first) {
    RowTicker ticker(progress, first);
    // Modes 8 and 9 share the matrix of mode 1; mode 0, mode 10's neighbours out of range and
    // unknown modes give an empty grid; only mode 6 receives `scope`.
    switch (request.mode) {
        case 1:
        case 8:
        case 9:
            return houseCategoryMatrix(dm, request, ticker);
        case 2:
        case 3:
            return prepaymentList(dm, request, ticker);
        case 4:
            return collectorMatrix(dm, request, ticker);
        case 5:
            return arrearsByCategory(dm, request, ticker);
        case 6:
            return groupedPayments(dm, request, scope, ticker);
        case 7:
            return receivableList(dm, request, ticker);
        case 10:
            return groupedProgress(dm, request, ticker);
        default:
            return {};
    }
}

}  // namespace wy
