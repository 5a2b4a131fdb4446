#pragma once
// Classified payment statistics: what the valid payment lines under a condition brought in per
// fee item (for a year month by month, TFrm_5_AYReport, or for the wizard's period,
// TFrm_5_HZReport), how one item breaks down (by house type, task, collector, building, estate or
// way of payment) and the payment lines behind a figure. Computed away from any window, on any
// connection, every amount an exact Money total (sumMoney); every value chosen is bound.
#include <QStringList>
#include <optional>

#include "db/SqlCondition.h"
#include "reports/ReportGrid.h"

namespace wy {

class TDm;

enum class Breakdown { HouseType, Task, Collector, Building, Estate, WayOfPayment };

// The payment view's columns a breakdown groups by (a building is its estate and its name).
QStringList breakdownColumns(Breakdown b);

// A range of receipt dates, "YYYY-MM-DD"; empty: only the condition's own period.
struct Period {
    QString from, to;
    bool isSet() const { return !from.isEmpty(); }
    // As the hidden cell of a result row keeps it, and back.
    QString cellText() const;
    static Period fromCell(const QString& text);
};

// The columns of the first two tabs: 0–2 hidden (a row's own values), 3 the number or month,
// 4 the item or breakdown value, 5 the amount; the first tab's 6 hides the row's period.
enum ResultColumn { kValue1 = 0, kValue2 = 1, kNumber = 3, kItem = 4, kAmount = 5, kPeriod = 6 };
extern const QString kSubtotalCaption;  // "            小  计"
extern const QString kTotalCaption;     // "            合  计"

// Tab 1 of the year report: per month ("m月" on its first row) one row per item, a subtotal
// row per month with payments, and the year's total when anything was received. `where` is the
// year report's condition (it holds the year); the months are read in one grouped statement.
ReportGrid itemsByMonth(TDm& dm, const SqlCondition& where, int year);
// Tab 1 of the period report: one numbered row per item, then the total.
ReportGrid itemsOfPeriod(TDm& dm, const SqlCondition& where);

// Tab 2: the item's payments (all items when `item` is empty) broken down; each row keeps its
// breakdown values in the hidden columns 0 and 1 for the payment lines.
ReportGrid breakdownOf(TDm& dm, const SqlCondition& where, const QString& item,
                       const Period& period, Breakdown by);

// Tab 3: the payment lines of the item (all when empty) in the period, of one breakdown value
// when `values` is given (one value per breakdown column; empty text matches a line without
// one), valid and void alike; then one row per item and house type with its valid sum in
// "摘  要", and "合计:". The year report's remark is the line's remark and its way of payment.
struct LinesChoice {
    QString item;
    Period period;
    Breakdown by = Breakdown::HouseType;
    std::optional<QStringList> values;
    bool remarkWithPayment = false;
    bool yearOrder = false;  // "SKRQ,XH,FYBH", else "SKRQ,FYBH,XH"
};
ReportGrid paymentLineList(TDm& dm, const SqlCondition& where, const LinesChoice& choice);

}  // namespace wy
