#pragma once
// Filling the receipt scratch tables of this connection (tb_bill, temp_report) for a counter
// window's print: a saved payment's lines, or on the reminder a house's receivables. Used by
// the charging window and the rent window alike; PrintReceipt (reports/output) prints them.
#include <QString>

#include "db/Money.h"

namespace wy {

class TDm;

// Refills tb_bill: every line of the payment `paymentNumber` (DJH, void lines included), or on
// the reminder every receivable of `house` with its outstanding amount. Lines of a fee item fed
// by a meter category are metered and take the category's unit; the others "平方".
void FillReceiptLines(TDm& dm, bool reminder, const QString& paymentNumber, qint64 house);

struct ReceiptSums {
    Money total, other;  // all lines; lines not metered
    QString totalInWords, otherInWords;
};
// The sums of tb_bill as the receipt header prints them, each also in capitals.
ReceiptSums ReceiptTotals(TDm& dm);

// What the counter window adds to the header from its own fields.
struct CounterReceiptFields {
    QString date, receiptNo, chargedArea, preparedBy, cashier, method;
    QString itemText;  // "    summary amount元" per paid line
};
// Replaces the header row for `house` (the house's place, owner and areas, the sums of
// tb_bill); with no house the header is only emptied.
void storeCounterReceiptHeader(TDm& dm, qint64 house, const CounterReceiptFields& fields);

}  // namespace wy
