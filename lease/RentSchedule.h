#pragma once
// A contract's rent schedule: one period per payment cycle from the rent start date, built from
// the contract's terms, and stored with the contract. Periods the rent counter has charged
// (TNMJ, the receivable's key) or that carry paid rent are never reset: regenerating and saving
// keep them as stored.
#include <QDate>
#include <QVector>

#include "db/Money.h"

namespace wy {

class TDm;

struct RentPeriod {
    qint64 key = 0;         // XH of the stored row; 0 for a period not stored yet
    QString due;            // "YYYY-MM-DD"
    QString summary;        // "缴付202401-202403租金"
    QString area;           // floor area as the contract shows it
    qint64 receivable = 0;  // TNMJ
    QString start, end;     // first and last day
    Money paid;             // YZJ
    Money payable;          // ZJZE
    QString remark;
    // Charged at the counter or paid on: the period is kept as stored.
    bool settled() const { return receivable > 0 || !paid.isZero(); }
};

// The terms a schedule is made from; cycle and term are whole months.
struct RentTerms {
    QDate start;
    int cycle = 0;
    int term = 0;
    Money monthly;
    QString area;
};

// The smallest and largest cycle and term a contract may have (whole months).
inline constexpr int kMaxLeaseMonths = 1200;

// ⌈term ÷ cycle⌉ full periods: period k starts at start + (k−1)·cycle months (the month's last
// day when the day does not exist) and ends the day before start + k·cycle months; each is
// charged cycle × monthly rent.
QVector<RentPeriod> buildSchedule(const RentTerms& terms);

// The end date of a contract: the day before start + term months (the start itself for no term).
QDate contractEnd(QDate start, int term);

// A new schedule with the settled periods of the stored one carried over: a period with the
// same start date takes the stored row as it is (key, receivable, paid, payable); a settled
// stored period the new schedule lacks is kept too. Ordered by start date.
QVector<RentPeriod> keepSettled(const QVector<RentPeriod>& fresh,
                                const QVector<RentPeriod>& stored);

// The stored schedule of a contract, by start date.
QVector<RentPeriod> loadSchedule(TDm& dm, qint64 contract);

// Writes a contract's schedule inside the caller's transaction: rows are matched by start date to
// the stored ones; a settled stored row keeps its receivable, paid and payable amounts whatever
// the window sent; unsettled stored rows the schedule lacks are removed. Returns the schedule as
// stored.
QVector<RentPeriod> saveSchedule(TDm& dm, qint64 contract, qint64 house,
                                 const QVector<RentPeriod>& periods);

// The contract's rent payable and received, from its stored schedule (exact sums).
struct ContractSums {
    Money payable;
    Money paid;
};
ContractSums scheduleSums(TDm& dm, qint64 contract);

}  // namespace wy
