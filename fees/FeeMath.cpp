/*
 * Does the fee arithmetic in exact Decimal and Money. Tiered pricing walks the six tiers as bands
 * between bounds scaled by the months. Proration counts days inclusively. The row functions round
 * base and total separately, so the apportioned amount is their shown difference.
 */
#include "fees/FeeMath.h"

namespace wy {

namespace {
// A tier counts only when both its bound and its price are above zero.
bool used(const TierTable& t, int i) {
    return t.bounds[i] > Decimal() && t.prices[i] > Money();
}
}  // namespace

Money tieredAmount(const TierTable& t, Decimal consumption, int months) {
    if (consumption <= Decimal()) return Money();
    const Decimal m = Decimal::fromInteger(months);
    Money amount;
    Decimal remaining = consumption;
    for (int i = 0; i < 6 && remaining > Decimal(); ++i) {
        if (!used(t, i)) continue;
        // With months 2, bounds 10 and 20, and consumption 50: tier one charges 0..20, tier two
        // charges 20..40, and the remaining 10 falls to the default price.
        const Decimal upper = m.times(t.bounds[i], Rounding::HalfEvenTo4);
        // The previous tier's bound counts even when that tier was skipped.
        const Decimal lower = i == 0 ? Decimal() : m.times(t.bounds[i - 1], Rounding::HalfEvenTo4);
        const Decimal width = upper - lower;
        // A bound not above the previous one gives no width and the tier charges nothing;
        // decreasingTier reports such tables.
        if (width <= Decimal()) continue;
        const Decimal charged = remaining < width ? remaining : width;
        amount += t.prices[i].times(charged, Rounding::HalfEvenTo4);
        remaining -= charged;
    }
    if (remaining > Decimal()) amount += t.defaultPrice.times(remaining, Rounding::HalfEvenTo4);
    return amount;
}

int decreasingTier(const TierTable& t) {
    Decimal last;
    for (int i = 0; i < 6; ++i) {
        if (!used(t, i)) continue;
        // Returns a one-based tier number: bounds 10 then 5 on two used tiers give 2.
        if (t.bounds[i] <= last) return i + 1;
        last = t.bounds[i];
    }
    return 0;
}

MoveIn parseMoveIn(const QString& text) {
    const QString s = text.trimmed();
    if (s.isEmpty()) return {};
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    // A time may follow the date after a space or "T"; any other character after ten is refused as
    // not a date.
    if (!d.isValid() || (s.size() > 10 && s.at(10) != ' ' && s.at(10) != 'T'))
        return {false, std::nullopt};
    return {true, d};
}

Decimal prorationFactor(const std::optional<QDate>& moveIn, const QDate& from, const QDate& to) {
    if (!moveIn || *moveIn > to) return Decimal();
    if (*moveIn <= from) return Decimal::fromInteger(1);
    const qint64 days = from.daysTo(to) + 1;
    // In a 30-day period with move-in on day 11, from.daysTo gives 10, so 20 days are paid for and
    // the factor is 20/30, which rounds to 0.6667.
    const qint64 lived = days - from.daysTo(*moveIn);
    return Decimal::fromInteger(lived).dividedBy(Decimal::fromInteger(days), Rounding::HalfAwayTo4);
}

RowAmounts meteredAmounts(Money tiered, Decimal coefficient, int precision) {
    const Rounding shown = Rounding::halfAwayTo(precision);
    const Money base = tiered.rounded(shown);
    const Money total = tiered.times(coefficient, Rounding::HalfAwayTo4).rounded(shown);
    // Base and total are rounded independently; the apportioned part is their difference at the
    // shown precision.
    return {base, (total - base).rounded(shown), total};
}

RowAmounts basisAmounts(Decimal basis, Money price, Decimal factor, Decimal coefficient,
                        int precision) {
    const Rounding shown = Rounding::halfAwayTo(precision);
    // The price times the basis is rounded to four places before the factor is applied, and that
    // product is rounded again.
    const Money raw =
        price.times(basis, Rounding::HalfAwayTo4).times(factor, Rounding::HalfAwayTo4);
    const Money base = raw.rounded(shown);
    const Money total = raw.times(coefficient, Rounding::HalfAwayTo4).rounded(shown);
    return {base, (total - base).rounded(shown), total};
}

QString shownAmount(Money amount, int precision) {
    return fixed::fixedText(amount.units(), precision);
}

}  // namespace wy
