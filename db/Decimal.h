#pragma once
// Exact quantities: areas, meter readings, consumption, coefficients and factors, as
// ten-thousandths in a 64-bit integer (four decimal places, as the database columns hold them).
// An operation that can lose digits names its rounding rule; a result that does not fit
// throws ArithmeticOverflow instead of wrapping. Nothing here goes through floating point.
#include <QString>
#include <QVariant>
#include <compare>
#include <optional>
#include <stdexcept>

namespace wy {

class ArithmeticOverflow : public std::overflow_error {
public:
    ArithmeticOverflow() : std::overflow_error("数值超出范围") {}
};

// How a result is cut to a number of decimals. Use the named rules; `halfAwayTo(n)` is for a
// precision the person chooses (计算精度).
struct Rounding {
    enum class Mode { HalfAwayFromZero, HalfEven };
    int places = 2;  // 0..4
    Mode mode = Mode::HalfAwayFromZero;

    // Every amount shown, stored or printed: halves away from zero, to the fen.
    static const Rounding HalfAwayToFen;
    // Products formed while a fee is computed (price × area, factor × amount).
    static const Rounding HalfAwayTo4;
    // Products of a tiered meter price, which round halves to even when formed.
    static const Rounding HalfEvenTo4;
    static constexpr Rounding halfAwayTo(int places) { return {places, Mode::HalfAwayFromZero}; }
};
inline constexpr Rounding Rounding::HalfAwayToFen{2, Rounding::Mode::HalfAwayFromZero};
inline constexpr Rounding Rounding::HalfAwayTo4{4, Rounding::Mode::HalfAwayFromZero};
inline constexpr Rounding Rounding::HalfEvenTo4{4, Rounding::Mode::HalfEven};

// The arithmetic of scaled integers that Decimal and Money share.
namespace fixed {
constexpr int kPlaces = 4;
constexpr qint64 kScale = 10000;
// num / den rounded to a whole number by the rule's mode (den != 0).
qint64 roundedQuotient(__int128 num, __int128 den, Rounding::Mode mode);
// a × b, both in ten-thousandths, in ten-thousandths cut to the rule's places.
qint64 product(qint64 a, qint64 b, Rounding r);
// a ÷ b, both in ten-thousandths, in ten-thousandths cut to the rule's places; b != 0.
qint64 quotient(qint64 a, qint64 b, Rounding r);
// a × part ÷ whole (a share of days, of rooms …) cut to the rule's places; whole != 0.
qint64 share(qint64 a, qint64 part, qint64 whole, Rounding r);
qint64 rounded(qint64 units, Rounding r);
qint64 add(qint64 a, qint64 b);
qint64 subtract(qint64 a, qint64 b);
// Decimal text as the database or the program writes it; more than four decimals round half
// away from zero. Nothing for anything else (a column holding words reads as 0).
std::optional<qint64> parseStored(const QString& text);
// A value read from the database: integers, binary floating values (rounded half away from
// zero to four places, so what the column holds comes back exactly) and decimal text.
qint64 fromVariant(const QVariant& v);
// Plain decimal text without trailing zeros ("12.5", "-0.0001"), for SQL text and binding.
QString plainText(qint64 units);
// Fixed number of decimals (0..4), rounded half away from zero: "12.500".
QString fixedText(qint64 units, int places);
}  // namespace fixed

class Decimal {
public:
    static constexpr qint64 kScale = fixed::kScale;

    constexpr Decimal() = default;
    static constexpr Decimal fromUnits(qint64 tenThousandths) { return Decimal(tenThousandths); }
    static Decimal fromInteger(qint64 whole);
    static Decimal fromVariant(const QVariant& v) { return Decimal(fixed::fromVariant(v)); }

    qint64 units() const { return v_; }
    bool isZero() const { return v_ == 0; }
    // The value with a fixed number of decimals, halves away from zero ("88.000" for areas).
    QString toString(int places) const { return fixed::fixedText(v_, places); }
    QString toSql() const { return fixed::plainText(v_); }
    QVariant toVariant() const { return toSql(); }

    Decimal rounded(Rounding r) const { return Decimal(fixed::rounded(v_, r)); }
    Decimal times(Decimal o, Rounding r) const { return Decimal(fixed::product(v_, o.v_, r)); }
    Decimal dividedBy(Decimal o, Rounding r) const { return Decimal(fixed::quotient(v_, o.v_, r)); }

    Decimal operator+(Decimal o) const { return Decimal(fixed::add(v_, o.v_)); }
    Decimal operator-(Decimal o) const { return Decimal(fixed::subtract(v_, o.v_)); }
    Decimal operator-() const { return Decimal(fixed::subtract(0, v_)); }
    Decimal& operator+=(Decimal o) { return *this = *this + o; }
    Decimal& operator-=(Decimal o) { return *this = *this - o; }
    auto operator<=>(const Decimal&) const = default;

private:
    constexpr explicit Decimal(qint64 v) : v_(v) {}
    qint64 v_ = 0;
};

}  // namespace wy
