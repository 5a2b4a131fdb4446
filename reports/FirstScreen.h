#pragma once
// A list report's first screen, handed from the job that reads the rows to the window that
// shows them while the job goes on: the job offers its grid after each record, the window takes
// the rows offered so far on the screen thread. Only whole rows are handed over, and no more
// than a screenful; the final result replaces them when the job has ended.
#include <QMutex>

#include "reports/ReportGrid.h"

namespace wy {

class FirstScreen {
public:
    static constexpr int kRows = 40;

    // On the job's thread, after a record's rows are complete. Cheap once a screenful is there.
    void offer(const ReportGrid& grid);
    // On the screen thread: the first rows (with the heading and widths) when more have come
    // since the last call, else nothing.
    bool take(ReportGrid& out);

private:
    int offered_ = 0;  // the job's thread only
    QMutex lock_;
    ReportGrid grid_;
    bool fresh_ = false;
};

}  // namespace wy
