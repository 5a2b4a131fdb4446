/*
 * Writes nothing: the body ignores the connection, the receivable and the amount.
 */
#include "collection/RentWriteBack.h"

namespace wy {

void writeBackRentSchedule(TDm&, qint64, Money) {}

}  // namespace wy
