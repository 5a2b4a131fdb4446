// A completion percentage is received × 100 ÷ due rounded once, half away from zero, from exact
// amounts; nothing due (or a negative due) gives an empty cell instead of a division.
#include <gtest/gtest.h>

#include "reports/CollectionProgress.h"

namespace wy::test {
namespace {

Money m(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

TEST(Completion, RoundsOnceAndNeverDividesByZero) {
    struct Case {
        const char* received;
        const char* due;
        int places;
        const char* shown;
    } cases[] = {
        {"1", "8", 0, "13%"},  // 12.5 rounds away from zero
        {"1", "8", 1, "12.5%"},
        {"106", "306.1", 0, "35%"},  // 34.629…
        {"328.3", "863.95", 0, "38%"},
        {"328.3", "863.95", 1, "38.0%"},
        {"0.0049", "1", 0, "0%"},
        {"0.005", "1", 0, "1%"},  // 0.5 exactly: a binary ratio would have fallen below
        {"0", "100", 1, "0.0%"},
        {"120", "100", 0, "120%"},  // overpaid
        {"-5", "100", 0, "-5%"},    // refunds outweighing payments
        {"900000000000", "900000000000", 1, "100.0%"},
        {"5", "0", 0, ""},
        {"5", "-10", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(completionText(m(c.received), m(c.due), c.places), QString::fromUtf8(c.shown))
            << c.received << " / " << c.due;
}

}  // namespace
}  // namespace wy::test
