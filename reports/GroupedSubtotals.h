#pragma once
// The grouped-subtotal writer of the statistics: records come ordered by a group value; when
// the value changes the previous group is closed (its subtotals handed to `end`) and the new one
// opened (`start`), so the window writes its group and subtotal rows in between its detail rows.
// Subtotals and the grand totals are exact sums of the amounts given with each record.
#include <QString>
#include <QVector>
#include <functional>
#include <initializer_list>

#include "db/Money.h"

namespace wy {

class GroupedSubtotals {
public:
    using Start = std::function<void(const QString& group)>;
    using End = std::function<void(const QString& group, const QVector<Money>& subtotals)>;

    GroupedSubtotals(int amounts, Start start, End end);

    // Before a record's detail row: opens its group (closing the one before) when it is new.
    void record(const QString& group, const QVector<Money>& amounts) {
        record(group, amounts.constData(), int(amounts.size()));
    }
    // The same for amounts listed in place, without making a vector per record.
    void record(const QString& group, std::initializer_list<Money> amounts) {
        record(group, amounts.begin(), int(amounts.size()));
    }
    // After the last record: closes the last group.
    void finish();

    const QVector<Money>& totals() const { return totals_; }
    // The subtotals of the group open last (after finish: the last group's).
    const QVector<Money>& lastSubtotals() const { return sub_; }
    bool empty() const { return !open_; }

private:
    void record(const QString& group, const Money* amounts, int count);

    Start start_;
    End end_;
    bool open_ = false;
    QString group_;
    QVector<Money> sub_, totals_;
};

}  // namespace wy
