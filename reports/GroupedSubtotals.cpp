/*
 * Keeps one subtotal vector for the open group and one grand-total vector, calling start and end
 * around each change of group value.
 */
#include "reports/GroupedSubtotals.h"

namespace wy {

GroupedSubtotals::GroupedSubtotals(int amounts, Start start, End end)
    : start_(std::move(start)), end_(std::move(end)), sub_(amounts), totals_(amounts) {}

void GroupedSubtotals::record(const QString& group, const Money* amounts, int count) {
    // The first record always opens a group; end is called only when a group was already open.
    if (!open_ || group != group_) {
        if (open_ && end_) end_(group_, sub_);
        open_ = true;
        group_ = group;
        sub_.fill(Money());
        if (start_) start_(group);
    }
    // Amounts past the constructor's count are dropped, and missing ones add nothing.
    for (int i = 0; i < sub_.size() && i < count; ++i) {
        sub_[i] += amounts[i];
        totals_[i] += amounts[i];
    }
}

void GroupedSubtotals::finish() {
    if (open_ && end_) end_(group_, sub_);
}

}  // namespace wy
