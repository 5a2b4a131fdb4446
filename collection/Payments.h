#pragma once
// Payments taken at a counter: numbering, saving, voiding, and the receivables a counter adds or
// deletes on the spot. No window here: the charging window and the rent window both call these,
// each with what differs for it (which receivables it lists, what follows a paid amount).
#include <QDate>
#include <QString>
#include <QVector>
#include <functional>
#include <stdexcept>

#include "db/Money.h"
#include "db/SqlCondition.h"

namespace wy {

class TDm;
struct Context;

// A refusal the cashier reads: the data stays as it was. `field` names the control to put the
// focus on, when one caused it.
class CounterError : public std::runtime_error {
public:
    explicit CounterError(const QString& message, const QString& field = {})
        : std::runtime_error(message.toStdString()), field(field) {}
    QString message() const { return QString::fromStdString(what()); }
    QString field;
};

// --- numbers
struct PaymentNumbers {
    qint64 payment = 0;  // one more than the largest payment number (1 for none)
    // The next receipt number of the month of the payment's day: yyyyMM followed by a
    // four-digit serial, the first of a month 0001; void lines count.
    qint64 receipt = 0;
};
// The numbers the next payment of `day` gets, read in one statement. Throws CounterError past
// receipt 9999 in a month.
PaymentNumbers NextPaymentNumbers(TDm& dm, const QDate& day);
// The payment number as shown and stored in DJH: at least five digits.
QString paymentNumberText(qint64 number);

// --- open receivables of a house, as the counter lists them
struct OpenReceivable {
    qint64 key = 0;  // Tb_2_ZKJL.XH
    QString item, summary, periodEnd;
    Money due, paid, outstanding, apportioned;
    Decimal previous, current;
};
// Outstanding above 0 and counted (ZKBZ1=1), in key order.
QVector<OpenReceivable> listOpenReceivables(TDm& dm, qint64 house);

// --- saving
struct PaymentLine {
    int row = 0;        // the grid row, which forms the line's XH
    qint64 receivable;  // Tb_2_ZKJL.XH
    Money amount;       // typed for this payment ("本次缴纳"); negative takes money back
    QString remark;
    // The receivable as the counter listed it: a receivable whose amount due changed since, or
    // that vanished, or that another payment has paid so far that this amount would now
    // over-pay it, refuses the whole payment.
    Money listedDue, listedOutstanding;
};

struct PaymentRequest {
    qint64 house = 0;
    QDate day;  // 收费日期, also the month of the receipt number
    QString preparedBy, cashier, method;
    qint64 residents = 0;
    QVector<PaymentLine> lines;
};

struct SavedPayment {
    qint64 number = 0;
    QString numberText;
    qint64 receipt = 0;
    Money total;  // 实收合计 as stored on every line
};

// What differs between counters: called inside the saving (or voiding) transaction after a
// receivable's paid amount has changed (the rent window writes the rent schedule back).
struct PaymentHooks {
    std::function<void(TDm& dm, qint64 receivable, Money paidAfter)> afterPaid;
};

// 实收合计: each typed amount, but no more than the receivable's listed outstanding amount.
Money receiptTotal(const QVector<PaymentLine>& lines);

// Saves one payment in one transaction under the write lock: its numbers are taken there, each
// receivable is changed from its current row (paid += amount, outstanding -= amount; an amount
// above the outstanding raises the amount due so the receivable is settled, and the line keeps
// the amount due before it). Lines with amount 0 are skipped. Throws CounterError (nothing
// saved) for no amount above 0, an amount with more than two decimals, or a receivable that
// vanished or changed.
SavedPayment SavePayment(TDm& dm, const PaymentRequest& request, const PaymentHooks& hooks = {});

// Voids every still valid line of a payment in one statement and gives each receivable back
// exactly what its line changed. Throws CounterError when the payment has no lines or is void.
void VoidPayment(TDm& dm, qint64 number, const PaymentHooks& hooks = {});

// --- receivables added and deleted at the counter
struct CounterReceivable {
    qint64 house = 0, owner = 0;
    QString item;               // 应收费项
    qint64 summary = 0;         // Tb_2_SFRW.BH
    QString summaryText;        // its RWMC
    QString amount;             // typed: above 0, at most two decimals
    QString meterCategory;      // empty: no meter
    QString previous, current;  // typed readings (used only with a category)
    QString year;
};
// "补充登账": checks what was typed, inserts the receivable (key by nextKey), logs it and moves
// the house meter of the category to the new reading, in one transaction. Returns its key.
qint64 AddReceivableAtCounter(Context& ctx, const CounterReceivable& r);

// Deletes a receivable nothing has been paid on; logs what it deleted. False when it was paid
// meanwhile or is gone (nothing deleted, nothing logged).
bool DeleteUnpaidReceivable(Context& ctx, qint64 receivable);

}  // namespace wy
