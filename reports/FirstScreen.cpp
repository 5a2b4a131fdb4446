/*
 * Copies at most kRows whole rows from the job's grid into a locked buffer, which take hands over
 * once for each new offer.
 */
#include "reports/FirstScreen.h"

namespace wy {

void FirstScreen::offer(const ReportGrid& grid) {
    if (offered_ >= kRows || grid.rows.size() <= offered_) return;
    // Counted before locking and read only on the job's thread: a grid of 100 rows gives 40, after
    // which each later offer returns at its first test.
    offered_ = int(std::min<qsizetype>(grid.rows.size(), kRows));
    QMutexLocker locked(&lock_);
    grid_.headers = grid.headers;
    grid_.widths = grid.widths;
    grid_.rows = grid.rows.mid(0, offered_);
    fresh_ = true;
}

bool FirstScreen::take(ReportGrid& out) {
    QMutexLocker locked(&lock_);
    if (!fresh_) return false;
    fresh_ = false;
    out = grid_;
    return true;
}

}  // namespace wy
