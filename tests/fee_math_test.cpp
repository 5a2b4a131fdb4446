// Tiered meter prices, proration by move-in date and the rounding of a generated row, to the
// ten-thousandth.
#include <gtest/gtest.h>

#include "fees/FeeMath.h"

namespace wy::test {
namespace {

Money m(const char* s) {
    return *Money::parse(s);
}
Decimal d(const char* s) {
    return Decimal::fromUnits(Money::parse(s)->units());
}

// Water: 50 at 0.538, 200 at 0.568, above at 0.60.
TierTable water() {
    TierTable t;
    t.defaultPrice = m("0.60");
    t.bounds[0] = d("50");
    t.prices[0] = m("0.538");
    t.bounds[1] = d("200");
    t.prices[1] = m("0.568");
    return t;
}

TEST(TieredAmount, PricesEachTierAndTheRestAtTheDefault) {
    struct Case {
        const char* consumption;
        int months;
        const char* amount;
    } cases[] = {
        {"30", 1, "16.14"},       // inside the first tier
        {"50", 1, "26.9"},        // exactly the first bound
        {"120", 1, "66.66"},      // 26.90 + 39.76
        {"250", 1, "142.1"},      // 26.90 + 85.20 + 30.00
        {"250", 2, "139"},        // bounds doubled: 53.80 + 85.20
        {"250", 0, "150"},        // no reading interval: all at the default price
        {"0", 1, "0"},            // nothing used
        {"-5", 1, "0"},           // a reading that went back
        {"0.0001", 1, "0.0001"},  // 0.0000538 rounds half to even at four places
        {"12.5", 1, "6.725"},     // 12.5 x 0.538
    };
    for (const Case& c : cases)
        EXPECT_EQ(tieredAmount(water(), d(c.consumption), c.months), m(c.amount))
            << c.consumption << " over " << c.months << " months";
}

TEST(TieredAmount, ASkippedTierLeavesItsBoundToTheNext) {
    TierTable t = water();
    t.prices[0] = Money();  // tier 1 unused: tier 2 spans 0..200 (its width is 200 - 50)
    EXPECT_EQ(tieredAmount(t, d("100"), 1), m("56.8"));
    EXPECT_EQ(tieredAmount(t, d("250"), 1), m("85.2") + m("60"));
    t.bounds[2] = d("300");  // a third tier with no price is skipped too
    EXPECT_EQ(tieredAmount(t, d("250"), 1), m("145.2"));
}

TEST(TieredAmount, HalvesRoundToEvenWhenEachProductIsFormed) {
    TierTable t;
    t.defaultPrice = m("0.0005");
    // 0.5 x 0.0005 = 0.00025 -> 0.0002 (even); 1.5 x 0.0005 = 0.00075 -> 0.0008 (even)
    EXPECT_EQ(tieredAmount(t, d("0.5"), 1), m("0.0002"));
    EXPECT_EQ(tieredAmount(t, d("1.5"), 1), m("0.0008"));
}

TEST(TieredAmount, DecreasingUsedBoundsAreFound) {
    TierTable t = water();
    EXPECT_EQ(decreasingTier(t), 0);
    t.bounds[1] = d("40");
    EXPECT_EQ(decreasingTier(t), 2);
    t.prices[1] = Money();  // unused tiers do not count
    EXPECT_EQ(decreasingTier(t), 0);
    t.bounds[2] = d("50");
    t.prices[2] = m("1");
    EXPECT_EQ(decreasingTier(t), 3);  // equal to an earlier bound: no width
}

TEST(ProrationFactor, ByMoveInDateAtMonthEndsAndLeapFebruary) {
    struct Case {
        const char* moveIn;
        const char* from;
        const char* to;
        const char* factor;
    } cases[] = {
        {"2012-01-11", "2012-01-01", "2012-01-31", "0.6774"},  // 21 of 31 days
        {"2012-01-01", "2012-01-01", "2012-01-31", "1"},
        {"2011-06-30", "2012-01-01", "2012-01-31", "1"},
        {"2012-02-01", "2012-01-01", "2012-01-31", "0"},       // after the period
        {"", "2012-01-01", "2012-01-31", "0"},                 // no move-in date
        {"2012-01-31", "2012-01-01", "2012-01-31", "0.0323"},  // the last day: 1 of 31
        {"2012-02-29", "2012-02-01", "2012-02-29", "0.0345"},  // 1 of 29 in a leap year
        {"2012-02-15", "2012-02-01", "2012-02-29", "0.5172"},  // 15 of 29
        {"2013-02-15", "2013-02-01", "2013-02-28", "0.5"},     // 14 of 28
        {"2012-04-16", "2012-04-01", "2012-04-30", "0.5"},     // 15 of 30
    };
    for (const Case& c : cases) {
        const MoveIn in = parseMoveIn(c.moveIn);
        ASSERT_TRUE(in.ok) << c.moveIn;
        EXPECT_EQ(prorationFactor(in.date, QDate::fromString(c.from, Qt::ISODate),
                                  QDate::fromString(c.to, Qt::ISODate)),
                  d(c.factor))
            << c.moveIn << " in " << c.from << ".." << c.to;
    }
}

TEST(ProrationFactor, MoveInTextsAreDatesOrReported) {
    EXPECT_TRUE(parseMoveIn("  ").ok);
    EXPECT_FALSE(parseMoveIn("  ").date);
    EXPECT_EQ(parseMoveIn("2012-01-11 00:00:00").date, QDate(2012, 1, 11));
    for (const char* bad : {"2012-13-01", "2012-02-30", "11/01/2012", "20120111", "2012-1-5x"})
        EXPECT_FALSE(parseMoveIn(bad).ok) << bad;
}

TEST(RowAmounts, ShownAmountsAndTheApportionedPartFollowThePrecision) {
    // 12.34 units at 0.811: 10.0077; coefficient 1.2 gives 12.00924.
    const Money tiered = m("0.811").times(d("12.34"), Rounding::HalfEvenTo4);
    EXPECT_EQ(tiered, m("10.0077"));
    const RowAmounts two = meteredAmounts(tiered, d("1.2"), 2);
    EXPECT_EQ(shownAmount(two.base, 2), "10.01");
    EXPECT_EQ(shownAmount(two.total, 2), "12.01");
    EXPECT_EQ(shownAmount(two.apportioned, 2), "2.00");
    const RowAmounts whole = meteredAmounts(tiered, d("1.2"), 0);
    EXPECT_EQ(shownAmount(whole.base, 0), "10");
    EXPECT_EQ(shownAmount(whole.total, 0), "12");
    EXPECT_EQ(whole.apportioned, m("2"));

    struct Case {
        const char* basis;
        const char* price;
        const char* factor;
        const char* coefficient;
        int precision;
        const char* base;
        const char* total;
    } cases[] = {
        {"98.5", "1.2", "1", "1", 2, "118.20", "118.20"},
        {"1", "35", "0.6774", "1", 2, "23.71", "23.71"},  // 23.709 by proration
        {"0.125", "1", "1", "1", 2, "0.13", "0.13"},      // a half rounds away from zero
        {"0.125", "1", "1", "1.2", 2, "0.13", "0.15"},
        {"86", "0.85", "0.5", "1", 1, "36.6", "36.6"},  // 36.55 at one decimal
        {"86", "0.85", "0.5", "1", 0, "37", "37"},
    };
    for (const Case& c : cases) {
        const RowAmounts a =
            basisAmounts(d(c.basis), m(c.price), d(c.factor), d(c.coefficient), c.precision);
        EXPECT_EQ(shownAmount(a.base, c.precision), c.base) << c.basis << " x " << c.price;
        EXPECT_EQ(shownAmount(a.total, c.precision), c.total) << c.basis << " x " << c.price;
        EXPECT_EQ(a.apportioned, a.total - a.base);
    }
}

}  // namespace
}  // namespace wy::test
