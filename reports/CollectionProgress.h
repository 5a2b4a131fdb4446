#pragma once
// Collection progress: how much of the valid receivables under a tracking condition was
// received, per fee category (the monitor TFrm_5_JKSF) and grouped by chosen columns with
// subtotals (TFrm_5_QFZE, mode 10 of the results), and the payments and arrears behind a row.
//
// Every figure is an exact Money total (sumMoney). A receivable that never had an apportioned
// part counts 0 for it, so "其中分摊" and the amount without it always add up to the amount due.
// A completion is received × 100 ÷ due, rounded once, and empty when nothing is due: nothing
// ever divides by zero.
#include <QVector>

#include "db/SqlCondition.h"
#include "reports/ReportGrid.h"

namespace wy {

class TDm;
class RowTicker;
struct ReportRequest;

struct ProgressFigures {
    QString category;
    Money due, apportioned, received, owing;
};

struct CategoryProgress {
    QVector<ProgressFigures> categories;
    ProgressFigures total;  // "合计:"
};

// `where` starts with " Where": the tracking condition over Uvw_2_ZKJL.
CategoryProgress categoryProgress(TDm& dm, const SqlCondition& where);

// received × 100 ÷ due with `places` decimals and "%"; empty when due is not above 0.
QString completionText(Money received, Money due, int places);

// The drill-downs of a progress row: the valid payment lines received between two dates
// ("YYYY-MM-DD") and the receivables still owing, each for one category or for all (empty).
ReportGrid paymentDetail(TDm& dm, const SqlCondition& where, const QString& from, const QString& to,
                         const QString& category);
ReportGrid arrearsDetail(TDm& dm, const SqlCondition& where, const QString& category);

}  // namespace wy
