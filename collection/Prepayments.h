#pragma once
// Prepayments, their offsets against receivables, and refunds, without a window: the registers
// and the offset editor call these, each change in one transaction that re-reads what it
// relies on under the write lock and checks that every UPDATE hit its row.
#include <QString>

#include "collection/Payments.h"  // CounterError: a refusal with the field that caused it
#include "db/Decimal.h"
#include "db/Money.h"

namespace wy {

class TDm;

// A prepayment (Tb_2_YSK) or a refund (Tb_2_TK) as its register holds it: the same columns,
// the prepayment's last five only for a prepayment.
struct HouseMoneyRecord {
    qint64 key = 0;  // 0 for a new record: it takes its key at save
    QString number, category, day, voucher, payee;
    Money amount;
    QString remark, houseNo, ownerName;
    Decimal area;
    qint64 house = 0;
    // prepayments only
    Decimal chargedArea;
    qint64 residents = 0;
    QString houseType, feeItem;
};

// Saves a prepayment and returns its key. An existing row keeps what has been offset against
// it (CDJE); an amount below that is refused. A new row starts with nothing offset.
qint64 savePrepayment(TDm& dm, const HouseMoneyRecord& r);
// Deletes a prepayment; one with offsets is refused. False when it was gone already.
bool deletePrepayment(TDm& dm, qint64 key);

qint64 saveRefund(TDm& dm, const HouseMoneyRecord& r);
bool deleteRefund(TDm& dm, qint64 key);

// An offset of part of a prepayment against one valid open receivable of the same house.
struct OffsetRequest {
    qint64 house = 0;
    qint64 prepayment = 0;  // Tb_2_YSK.BH
    qint64 receivable = 0;  // Tb_2_ZKJL.XH
    Money amount;
    QString day;  // "YYYY-MM-DD"
};

struct PostedOffset {
    qint64 key = 0;  // Tb_2_YSKCD.BH
    Money prepaymentBefore, prepaymentAfter, receivableBefore, receivableAfter;
};

// Posts the offset: the amount is above 0 and at most the prepayment's balance and the
// receivable's outstanding amount, both read inside the transaction. Throws CounterError
// (nothing written) otherwise.
PostedOffset postOffset(TDm& dm, const OffsetRequest& req);
// Deletes an offset posting and gives its amount back to the prepayment and the receivable in
// the same transaction. Refused when either no longer holds the amount (the receivable was
// paid back meanwhile, say). False when the posting was gone already.
bool undoOffset(TDm& dm, qint64 posting);

}  // namespace wy
