#pragma once
// Lease contracts as stored: saving (with the schedule, the house's current contract and the
// contract's sums), deleting and terminating, each in one transaction. A contract is written and
// removed by its serial BH only; its number HTBH is what the office types and searches by.
#include <QVector>
#include <stdexcept>

#include "db/Money.h"
#include "lease/RentSchedule.h"

namespace wy {

class TDm;

struct Contract {
    qint64 key = 0;  // BH; 0 for a contract not saved yet
    QString number;  // HTBH; empty: numbered from the serial
    QString state = QStringLiteral("有效");
    QString signedOn, rentStart, end, moveIn, paidUpTo, terminatedOn;
    Money deposit, unitPrice, monthly, total, received, depositReceived;
    int cycle = 0, term = 0;
    QString tenant, ethnic, sex, idNo, remark, address, phone, mobile, purpose, area, houseNo,
        reason;
    qint64 house = 0;  // YSAJ
};

// A save refused for what the data says (a number in use, a house already let); the text is
// the one to show.
class LeaseRefusal : public std::runtime_error {
public:
    explicit LeaseRefusal(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The number a contract gets from its serial: the serial itself past three digits, else padded
// with zeros to four ("0007").
QString contractNumberFor(qint64 serial);

// Reads a stored contract; key 0 when there is none.
Contract loadContract(TDm& dm, qint64 key);

// Saves a contract and its schedule in one transaction and returns it as stored (key, number,
// sums). A new contract takes its serial under the write lock. Refused (LeaseRefusal) when its
// number belongs to another contract or its house has another valid contract. Periods charged
// or paid at the counter are kept as stored (RentSchedule.h).
Contract saveContract(TDm& dm, Contract contract, const QVector<RentPeriod>& schedule);

// Removes a contract and its schedule by its serial, in one transaction; the house no longer
// names it as its current contract. Refused (LeaseRefusal) once rent of it was charged or paid.
void deleteContract(TDm& dm, qint64 key);

// Ends a valid contract on `today` for `reason`, and frees its house, in one transaction.
void terminateContract(TDm& dm, qint64 key, const QString& today, const QString& reason);

}  // namespace wy
