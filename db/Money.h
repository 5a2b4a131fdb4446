#pragma once
// Exact money: ten-thousandths of a yuan in a 64-bit integer. Amounts read from the database
// are rounded to four decimals at the boundary; shown and stored amounts are rounded half away
// from zero to the fen (Rounding::HalfAwayToFen). Multiplying and dividing take a Decimal and
// name their rounding rule; sums are exact; a result that does not fit throws
// ArithmeticOverflow.
#include <QString>
#include <QVariant>
#include <compare>
#include <optional>

#include "db/Decimal.h"

namespace wy {

class Money {
public:
    static constexpr qint64 kScale = fixed::kScale;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 tenThousandths) { return Money(tenThousandths); }
    // Decimal text as the database or the program writes it ("1234.5", "-0.01", " 12 "); more
    // than four decimals round to four. Nothing for anything else. What a person types is read
    // by parseTypedNumber (db/TypedNumber.h) instead, which refuses what does not fit the field.
    static std::optional<Money> parse(const QString& text);
    // A database value: NULL and empty text read as 0.
    static Money fromVariant(const QVariant& v) { return Money(fixed::fromVariant(v)); }

    qint64 units() const { return v_; }
    // "0.00": rounded half away from zero to the fen.
    QString toString() const { return fixed::fixedText(v_, 2); }
    // Plain decimal text with up to four decimals, for SQL text and binding.
    QString toSql() const { return fixed::plainText(v_); }
    QVariant toVariant() const { return toSql(); }
    Money rounded(Rounding r) const { return Money(fixed::rounded(v_, r)); }
    bool isZero() const { return v_ == 0; }
    // What shows as "0.00" never counts as owed.
    bool isZeroAtFen() const { return rounded(Rounding::HalfAwayToFen).v_ == 0; }

    // price × area, amount × coefficient …
    Money times(Decimal factor, Rounding r) const {
        return Money(fixed::product(v_, factor.units(), r));
    }
    // amount ÷ quantity (a price per unit)
    Money dividedBy(Decimal divisor, Rounding r) const {
        return Money(fixed::quotient(v_, divisor.units(), r));
    }
    // amount ÷ amount (a share, a completion rate)
    Decimal dividedBy(Money divisor, Rounding r) const {
        return Decimal::fromUnits(fixed::quotient(v_, divisor.v_, r));
    }
    // amount × part ÷ whole, rounded once: a month's fee for the days lived in it.
    Money share(qint64 part, qint64 whole, Rounding r) const {
        return Money(fixed::share(v_, part, whole, r));
    }
    template <class Range>
    static Money sum(const Range& amounts) {
        Money s;
        for (const Money& m : amounts) s += m;
        return s;
    }

    Money operator+(Money o) const { return Money(fixed::add(v_, o.v_)); }
    Money operator-(Money o) const { return Money(fixed::subtract(v_, o.v_)); }
    Money operator-() const { return Money(fixed::subtract(0, v_)); }
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(qint64 v) : v_(v) {}
    qint64 v_ = 0;
};

// The amount in Chinese capital numerals as a receipt shows it: 1001.50 → 壹仟零壹元伍角整.
QString castMoney(Money amount);

}  // namespace wy
