#pragma once
// The charges of the large register for the statistics benchmarks: 60 receivables a house (five
// categories, six months of 2025 and six of 2026: 3 million on 50,000 houses), two in three
// paid in full with one payment line and allocation each, one in a hundred void; written with
// SQLite's own prepared statements. And the list "费项" of those categories.
#include <QtGlobal>

namespace wy {
class TDm;

namespace bench {

extern const char* const kChargeCategories[5];

struct ChargesMade {
    qint64 receivables = 0, payments = 0;
};

ChargesMade makeLargeCharges(TDm& dm, int houses);
// The list "费项" holds exactly the five categories.
void setChargeCategories(TDm& dm);

}  // namespace bench
}  // namespace wy
