#pragma once
// What follows a change of a receivable's paid amount outside the counter (an offset posted or
// undone): a rent receivable's schedule records what has been paid of each period. Rent
// schedules do not exist yet, so this does nothing today; it is the one place they will be
// written back from, inside the caller's transaction.
#include "db/Money.h"

namespace wy {

class TDm;

void writeBackRentSchedule(TDm& dm, qint64 receivable, Money paidAfter);

}  // namespace wy
