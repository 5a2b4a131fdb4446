/*
 * Exact arithmetic on amounts held as qint64 counts of ten-thousandths. Products, quotients and
 * shares are computed in __int128, divided by roundedQuotient at the chosen number of places, then
 * scaled back to ten-thousandths, with ArithmeticOverflow thrown when a result leaves qint64.
 * parseStored and fromVariant turn stored values into units, and plainText and fixedText turn
 * units into text through a single buffer.
 */
#include "db/Decimal.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace wy {

namespace fixed {

namespace {

// Powers of ten up to 10^8, the eight decimals of a product of two four-decimal values.
constexpr __int128 kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

int checkedPlaces(const Rounding& r) {
    // The places index kPow10 as kPlaces - places, so only 0..4 are allowed.
    if (r.places < 0 || r.places > kPlaces) throw std::invalid_argument("rounding places 0..4");
    return r.places;
}

qint64 narrow(__int128 v) {
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
        throw ArithmeticOverflow();
    return qint64(v);
}

// A value counted in units of 10^-places, back in ten-thousandths.
qint64 toUnits(qint64 q, int places) {
    return narrow(__int128(q) * kPow10[kPlaces - places]);
}

}  // namespace

qint64 roundedQuotient(__int128 num, __int128 den, Rounding::Mode mode) {
    // A zero divisor throws; a negative divisor flips both signs so that the rounding below sees a
    // positive divisor.
    if (den == 0) throw std::domain_error("除数为零");
    if (den < 0) {
        num = -num;
        den = -den;
    }
    __int128 q = num / den, r = num % den;  // truncated toward zero; r has num's sign
    const __int128 twice = 2 * (r < 0 ? -r : r);
    // A tie is 2*|r| == den. For -7/2, q is -3 and r is -1, so twice is 2 and equals den; both
    // modes give -4, the second mode because -3 is odd. For 5/2 the second mode keeps the even 2,
    // while half away from zero gives 3.
    const bool up =
        twice > den || (twice == den && (mode == Rounding::Mode::HalfAwayFromZero || q % 2 != 0));
    if (up) q += num < 0 ? -1 : 1;
    return narrow(q);
}

qint64 product(qint64 a, qint64 b, Rounding r) {
    const int p = checkedPlaces(r);
    // The exact product has eight decimals; keep p of them.
    return toUnits(roundedQuotient(__int128(a) * b, kPow10[2 * kPlaces - p], r.mode), p);
}

qint64 quotient(qint64 a, qint64 b, Rounding r) {
    const int p = checkedPlaces(r);
    // Scaling a by 10^p first makes the quotient come out in 10^-p. For example, 1 ÷ 3 at four
    // places is 10000 × 10^4 / 30000, rounded to 3333, that is 0.3333; a zero b throws in
    // roundedQuotient.
    return toUnits(roundedQuotient(__int128(a) * kPow10[p], b, r.mode), p);
}

qint64 share(qint64 a, qint64 part, qint64 whole, Rounding r) {
    const int p = checkedPlaces(r);
    if (whole == 0) throw std::domain_error("除数为零");
    // Computes a × part / whole with one rounding at the end; part / whole is never rounded on its
    // own.
    return toUnits(
        roundedQuotient(__int128(a) * part, __int128(whole) * kPow10[kPlaces - p], r.mode), p);
}

qint64 rounded(qint64 units, Rounding r) {
    const int p = checkedPlaces(r);
    return toUnits(roundedQuotient(units, kPow10[kPlaces - p], r.mode), p);
}

qint64 add(qint64 a, qint64 b) {
    qint64 s;
    // The builtin reports a wrap instead of letting signed overflow happen.
    if (__builtin_add_overflow(a, b, &s)) throw ArithmeticOverflow();
    return s;
}

qint64 subtract(qint64 a, qint64 b) {
    qint64 s;
    if (__builtin_sub_overflow(a, b, &s)) throw ArithmeticOverflow();
    return s;
}

std::optional<qint64> parseStored(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)([0-9]*)(?:\\.([0-9]*))?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QString whole = m.captured(2), frac = m.captured(3);
    if (whole.isEmpty() && frac.isEmpty()) return std::nullopt;
    // At most 14 whole digits, so the whole part times 10^5 fits easily and the units fit qint64.
    if (whole.size() > 14) return std::nullopt;
    // Five decimals decide the rounding of the fourth.
    const __int128 fifths = __int128(whole.toLongLong()) * kScale * 10 +
                            frac.left(5).leftJustified(5, '0').toLongLong();
    const qint64 v = roundedQuotient(fifths, 10, Rounding::Mode::HalfAwayFromZero);
    // The sign is applied after rounding, so a negative value rounds away from zero just as a
    // positive one does.
    return m.captured(1) == "-" ? -v : v;
}

qint64 fromVariant(const QVariant& v) {
    if (v.isNull()) return 0;
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            // Whole numbers are scaled to units, and the scaling throws on overflow.
            return narrow(__int128(v.toLongLong()) * kScale);
        case QMetaType::Double: {
            // The column holds the nearest binary value to a four-decimal number: rounding it
            // to four places gives that number back exactly.
            const double d = v.toDouble() * double(kScale);
            if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) throw ArithmeticOverflow();
            return qint64(std::llround(d));
        }
        default:
            // Text that does not parse, like any other type whose text does not parse, reads as 0.
            return parseStored(v.toString()).value_or(0);
    }
}

namespace {

// Writes "-whole.frac" into one buffer: amounts are formatted for every cell of large reports,
// so the text is made with a single allocation.
QString numberText(bool negative, quint64 whole, quint64 frac, int places) {
    char buf[48];
    char* end = buf + sizeof buf;
    char* p = end;
    // Digits are written backward from the end of the buffer: first the fraction's `places`
    // digits, keeping leading zeros such as "05", then the whole part with at least one digit,
    // then the sign.
    for (int i = 0; i < places; ++i, frac /= 10) *--p = char('0' + frac % 10);
    if (places > 0) *--p = '.';
    do {
        *--p = char('0' + whole % 10);
        whole /= 10;
    } while (whole);
    if (negative) *--p = '-';
    return QString::fromLatin1(p, qsizetype(end - p));
}

}  // namespace

QString plainText(qint64 units) {
    // Negating through quint64 keeps the magnitude of the smallest qint64 representable.
    const quint64 a = units < 0 ? 0 - quint64(units) : quint64(units);
    quint64 frac = a % kScale;
    int places = frac ? kPlaces : 0;
    // Trailing zeros are dropped: 985000 has frac 5000, which becomes 5 at one place, giving
    // "98.5"; a whole value gets no point at all.
    while (places > 0 && frac % 10 == 0) {
        frac /= 10;
        --places;
    }
    return numberText(units < 0, a / kScale, frac, places);
}

QString fixedText(qint64 units, int places) {
    // Example 123456 (12.3456) at two places: rounded to 123500, divided by 100 to 1235, printed
    // as "12.35".
    const qint64 q =
        rounded(units, Rounding::halfAwayTo(places)) / qint64(kPow10[kPlaces - places]);
    const quint64 a = q < 0 ? 0 - quint64(q) : quint64(q);
    const quint64 scale = quint64(kPow10[places]);
    return numberText(q < 0, a / scale, a % scale, places);
}

}  // namespace fixed

Decimal Decimal::fromInteger(qint64 whole) {
    qint64 units;
    // Multiplying by kScale checks for overflow instead of wrapping.
    if (__builtin_mul_overflow(whole, kScale, &units)) throw ArithmeticOverflow();
    return Decimal(units);
}

}  // namespace wy
