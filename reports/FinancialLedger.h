#pragma once
// The financial ledger's list: the payment lines of the condition, grouped by fee item, estate
// or house manager when asked (a heading row per group, a subtotal of its valid lines after
// it), then the valid totals per group and house type and the grand total. Void lines are
// listed unless the condition leaves them out, but never totalled. One pass over the lines.
#include "reports/ReportGrid.h"
#include "reports/ReportRequest.h"

namespace wy {

class TDm;
class RowTicker;

// The group column of an order choice ("按小区" XQMC, "按房管" XM, "按费项" KXMC); empty for none.
QString ledgerGroupColumn(const QString& order);

ReportGrid financialLedger(TDm& dm, const ReportRequest& r, RowTicker& t);

}  // namespace wy
