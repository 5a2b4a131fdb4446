#pragma once
// The nine results of the charge-statistics window TFrm_5_Report, computed from a request on
// any connection (a job's own): each reads its records as a stream, with the money totalled
// exactly (sumMoney in the database, Money in the program), and gives the grid to show.
//
// Every mode reads the receivables or payments once: a matrix of houses by category is one
// grouped statement, never one statement per category or per row.
#include "db/SqlCondition.h"
#include "reports/ReportGrid.h"
#include "reports/ReportRequest.h"

namespace wy {

class TDm;
class JobProgress;
class FirstScreen;

// The window titles of the modes' condition windows, by mode (1..10).
QString conditionWindowOfMode(int mode);

// `scope` is the operator's estate restriction, for the statements a condition does not cover
// (mode 6's receivable status of each group).
// `first`, when given, receives a list's first rows as they are read.
ReportGrid computeReport(TDm& dm, const ReportRequest& request, const SqlCondition& scope,
                         JobProgress* progress = nullptr, FirstScreen* first = nullptr);

// Counts the rows read and reports them to the job now and then (a cancel stops it there).
// A list, whose rows are final as they come, also hands its grid on to the first screen.
class RowTicker {
public:
    explicit RowTicker(JobProgress* progress, FirstScreen* first = nullptr)
        : progress_(progress), first_(first) {}
    void tick();
    void tick(const ReportGrid& listSoFar);

private:
    JobProgress* progress_;
    FirstScreen* first_;
    int rows_ = 0;
};

// The modes, each in its own file.
ReportGrid houseCategoryMatrix(TDm& dm, const ReportRequest& r, RowTicker& t);  // 1, 8, 9
ReportGrid collectorMatrix(TDm& dm, const ReportRequest& r, RowTicker& t);      // 4
ReportGrid arrearsByCategory(TDm& dm, const ReportRequest& r, RowTicker& t);    // 5
ReportGrid receivableList(TDm& dm, const ReportRequest& r, RowTicker& t);       // 7
ReportGrid groupedPayments(TDm& dm, const ReportRequest& r, const SqlCondition& scope,
                           RowTicker& t);                                  // 6
ReportGrid prepaymentList(TDm& dm, const ReportRequest& r, RowTicker& t);  // 2, 3
// 10: collection progress grouped by the chosen columns (reports/CollectionProgress.cpp)
ReportGrid groupedProgress(TDm& dm, const ReportRequest& r, RowTicker& t);

}  // namespace wy
