// Exact quantities and the money arithmetic over them: each rounding rule on products,
// quotients and shares, halves and negative amounts, the largest amounts an office meets, and
// the one reading of a number a person types.
#include "db/Decimal.h"

#include <gtest/gtest.h>

#include <limits>

#include "db/Money.h"
#include "db/TypedNumber.h"

namespace wy::test {
namespace {

Money yuan(const char* text) {
    return *Money::parse(text);
}
Decimal dec(const char* text) {
    return Decimal::fromUnits(Money::parse(text)->units());
}

TEST(MoneyArithmetic, ProductsRoundByTheNamedRule) {
    struct Case {
        const char* amount;
        const char* factor;
        Rounding rule;
        const char* expected;  // plain text of the result
    };
    const Case cases[] = {
        // price × area: 2.35 × 88.123 = 207.08905
        {"2.35", "88.123", Rounding::HalfAwayToFen, "207.09"},
        {"2.35", "88.123", Rounding::HalfAwayTo4, "207.0891"},
        {"2.35", "88.123", Rounding::HalfEvenTo4, "207.089"},
        // exact halves: 0.125 × 1 to the fen goes away from zero, 0.00005 to four places too,
        // but to even under the tiered rule
        {"0.125", "1", Rounding::HalfAwayToFen, "0.13"},
        {"0.0001", "0.5", Rounding::HalfAwayTo4, "0.0001"},
        {"0.0001", "0.5", Rounding::HalfEvenTo4, "0"},
        {"0.0003", "0.5", Rounding::HalfEvenTo4, "0.0002"},
        // negative amounts mirror positive ones
        {"-0.125", "1", Rounding::HalfAwayToFen, "-0.13"},
        {"-2.35", "88.123", Rounding::HalfAwayTo4, "-207.0891"},
        {"-0.0001", "0.5", Rounding::HalfEvenTo4, "0"},
        {"2.35", "-88.123", Rounding::HalfAwayToFen, "-207.09"},
        // a precision the person chose
        {"10", "0.33333", Rounding::halfAwayTo(0), "3"},
        {"10", "0.3335", Rounding::halfAwayTo(3), "3.335"},
        // the product passes 64 bits on the way: 900 000 000 000 × 1.0001
        {"900000000000", "1.0001", Rounding::HalfAwayToFen, "900090000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " x " + c.factor);
        EXPECT_EQ(yuan(c.amount).times(dec(c.factor), c.rule).toSql().toStdString(), c.expected);
        // quantities multiply the same way
        EXPECT_EQ(dec(c.amount).times(dec(c.factor), c.rule).toSql().toStdString(), c.expected);
    }
}

TEST(MoneyArithmetic, QuotientsAndSharesRoundOnceByTheNamedRule) {
    struct Case {
        const char* amount;
        const char* divisor;
        Rounding rule;
        const char* expected;
    };
    const Case quotients[] = {
        {"100", "3", Rounding::HalfAwayToFen, "33.33"},
        {"100", "3", Rounding::HalfAwayTo4, "33.3333"},
        {"200", "3", Rounding::HalfAwayToFen, "66.67"},
        {"-200", "3", Rounding::HalfAwayToFen, "-66.67"},
        {"0.05", "2", Rounding::HalfAwayToFen, "0.03"},    // 0.025: half away
        {"0.0005", "2", Rounding::HalfEvenTo4, "0.0002"},  // 0.00025: half to even
        {"-0.05", "2", Rounding::HalfAwayToFen, "-0.03"},
        {"1", "-8", Rounding::HalfAwayToFen, "-0.13"},
        {"90000000000000", "0.05", Rounding::HalfAwayToFen, ""},  // does not fit: refused
    };
    for (const Case& c : quotients) {
        SCOPED_TRACE(std::string(c.amount) + " / " + c.divisor);
        if (*c.expected)
            EXPECT_EQ(yuan(c.amount).dividedBy(dec(c.divisor), c.rule).toSql().toStdString(),
                      c.expected);
        else
            EXPECT_THROW(yuan(c.amount).dividedBy(dec(c.divisor), c.rule), ArithmeticOverflow);
    }
    EXPECT_THROW(yuan("1").dividedBy(Decimal(), Rounding::HalfAwayToFen), std::domain_error);
    // A share of an amount (a month's fee for the days lived in it) rounds once, at the end:
    // 100 × 11 / 30 = 36.666…, where 100 / 30 rounded first and then × 11 would give 36.63.
    EXPECT_EQ(yuan("100").share(11, 30, Rounding::HalfAwayToFen).toSql(), "36.67");
    EXPECT_EQ(yuan("-100").share(11, 30, Rounding::HalfAwayToFen).toSql(), "-36.67");
    EXPECT_EQ(yuan("0.03").share(1, 2, Rounding::HalfAwayToFen).toSql(), "0.02");
    EXPECT_THROW(yuan("1").share(1, 0, Rounding::HalfAwayToFen), std::domain_error);
    // amount ÷ amount: a completion rate
    EXPECT_EQ(yuan("1").dividedBy(yuan("3"), Rounding::HalfAwayTo4).toSql(), "0.3333");
}

TEST(MoneyArithmetic, SumsAreExactAndTheLargestAmountsDoNotWrap) {
    // 0.10 + 0.20 + … + 1000.00: in binary floating point this drifts; here it cannot.
    QVector<Money> amounts;
    for (int i = 1; i <= 10000; ++i) amounts << Money::fromUnits(i * 1000);
    EXPECT_EQ(Money::sum(amounts).toSql(), "5000500");

    // The largest amount typed in a field, and the largest the type holds.
    const Money largestTyped = yuan("99999999999999.9999");
    const Money largest = Money::fromUnits(std::numeric_limits<qint64>::max());
    EXPECT_EQ(largestTyped.toString(), "100000000000000.00");
    EXPECT_EQ(largest.toSql(), "922337203685477.5807");
    EXPECT_THROW(largest + Money::fromUnits(1), ArithmeticOverflow);
    EXPECT_THROW(-largest - Money::fromUnits(2), ArithmeticOverflow);
    EXPECT_THROW(largestTyped.times(dec("10"), Rounding::HalfAwayToFen), ArithmeticOverflow);
    EXPECT_THROW(Money::sum(QVector<Money>{largest, largestTyped}), ArithmeticOverflow);
    EXPECT_EQ(largestTyped.times(dec("1"), Rounding::HalfAwayTo4), largestTyped);
    EXPECT_THROW(Decimal::fromInteger(std::numeric_limits<qint64>::max() / 1000),
                 ArithmeticOverflow);
    // Rounding the largest value up to the yuan does not fit either.
    EXPECT_THROW(largest.rounded(Rounding::halfAwayTo(0)), ArithmeticOverflow);
}

TEST(MoneyArithmetic, ShownTextRoundsHalvesAwayFromZero) {
    struct Case {
        const char* value;
        int places;
        const char* shown;
    };
    const Case cases[] = {
        {"88.1235", 3, "88.124"}, {"-88.1235", 3, "-88.124"},
        {"88", 3, "88.000"},      {"-0.0004", 3, "0.000"},
        {"0.5", 0, "1"},          {"2.675", 2, "2.68"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dec(c.value).toString(c.places).toStdString(), c.shown) << c.value;
}

TEST(TypedNumbers, AreReadExactlyOrRefusedWithTheReason) {
    struct Case {
        const char* text;
        NumberFormat format;
        NumberError error;
        qint64 units;  // when read
    };
    const NumberFormat money = kAmountNumber, area = kAreaNumber, whole = kWholeNumber;
    const Case cases[] = {
        {"12", whole, NumberError::None, 120000},
        {" 1,234.5 ", money, NumberError::None, 12345000},
        {"1,234,567", whole, NumberError::None, 12345670000},
        {"+7", whole, NumberError::None, 70000},
        {".5", money, NumberError::None, 5000},
        {"5.", money, NumberError::None, 50000},
        {"-0.01", money, NumberError::None, -100},
        {"-0", area, NumberError::None, 0},
        {"88.1230", area, NumberError::None, 881230},  // trailing zeros are no decimals
        {"007", whole, NumberError::None, 70000},
        {"99999999999999.99", money, NumberError::None, 999999999999999900},
        {"", money, NumberError::Empty, 0},
        {"   ", money, NumberError::Empty, 0},
        {"inf", area, NumberError::NotANumber, 0},
        {"-inf", area, NumberError::NotANumber, 0},
        {"Infinity", area, NumberError::NotANumber, 0},
        {"nan", area, NumberError::NotANumber, 0},
        {"1e5", money, NumberError::NotANumber, 0},
        {"1E-2", money, NumberError::NotANumber, 0},
        {"0x1A", whole, NumberError::NotANumber, 0},
        {"1.234,56", money, NumberError::NotANumber, 0},  // grouping marks that are not ours
        {"1 234", money, NumberError::NotANumber, 0},
        {"1'234", money, NumberError::NotANumber, 0},
        {"12,34", money, NumberError::NotANumber, 0},
        {"1,2345", money, NumberError::NotANumber, 0},
        {",123", money, NumberError::NotANumber, 0},
        {"１２３", whole, NumberError::NotANumber, 0},  // full-width digits
        {"十二", whole, NumberError::NotANumber, 0},
        {"--1", money, NumberError::NotANumber, 0},
        {"1.2.3", money, NumberError::NotANumber, 0},
        {".", money, NumberError::NotANumber, 0},
        {"12元", money, NumberError::NotANumber, 0},
        {"0.005", money, NumberError::TooManyDecimals, 0},
        {"88.1234", area, NumberError::TooManyDecimals, 0},
        {"2.5", whole, NumberError::TooManyDecimals, 0},
        {"-3", whole, NumberError::Negative, 0},
        {"-88.5", area, NumberError::Negative, 0},
        {"100000000000000", money, NumberError::OutOfRange, 0},
        {"99999999999999999999", whole, NumberError::OutOfRange, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TypedNumber n = parseTypedNumber(QString::fromUtf8(c.text), c.format);
        EXPECT_EQ(n.error, c.error);
        if (c.error == NumberError::None) {
            EXPECT_EQ(n.units, c.units);
        }
    }
    for (const char* year : {"2026", " 1999 "})
        EXPECT_EQ(parseTypedYear(year), QString(year).trimmed().toInt()) << year;
    for (const char* notYear :
         {"26", "02026", "2,026", "2026.0", "2.026e3", "１９９９", "-999", ""})
        EXPECT_FALSE(parseTypedYear(QString::fromUtf8(notYear))) << notYear;
    EXPECT_EQ(numberErrorText(NumberError::TooManyDecimals, area), "最多3位小数");
    EXPECT_EQ(numberErrorText(NumberError::TooManyDecimals, whole), "只能是整数");
}

TEST(DatabaseValues, ComeBackExactlyAsStored) {
    struct Case {
        QVariant stored;
        qint64 units;
    };
    const Case cases[] = {
        {QVariant(0.1), 1000},
        {QVariant(0.1 + 0.2), 3000},  // 0.30000000000000004
        {QVariant(-2.675), -26750},
        {QVariant(123456789.1234), 1234567891234},
        {QVariant(qint64(42)), 420000},
        {QVariant(QStringLiteral("88.12345")), 881235},  // text with more than four decimals
        {QVariant(QStringLiteral("-88.12345")), -881235},
        {QVariant(QStringLiteral("99999999999999.99999")), 1000000000000000000},
        {QVariant(QStringLiteral("字")), 0},
        {QVariant(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decimal::fromVariant(c.stored).units(), c.units)
            << c.stored.toString().toStdString();
    EXPECT_THROW(Decimal::fromVariant(QVariant(1e300)), ArithmeticOverflow);
}

}  // namespace
}  // namespace wy::test
