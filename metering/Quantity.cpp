/*
 * Thin wrappers that send typed readings and intervals through parseTypedNumber, and format or
 * price Quantity values through Decimal and Money.
 */
#include "metering/Quantity.h"

namespace wy {

std::optional<Quantity> parseQuantity(const QString& text) {
    const TypedNumber n = parseTypedNumber(text, kReadingNumber);
    if (!n.ok()) return std::nullopt;
    return Quantity::fromUnits(n.units);
}

std::optional<int> parseInterval(const QString& text) {
    const TypedNumber n = parseTypedNumber(text, kWholeNumber);
    // The units are in Quantity::kScale steps, so the accepted range is 1 to 1200 months; "0" and
    // "1201" give nothing.
    if (!n.ok() || n.units < Quantity::kScale || n.units > 1200 * Quantity::kScale)
        return std::nullopt;
    return int(n.units / Quantity::kScale);
}

QString quantityText(Quantity q) {
    return q.toSql();
}

Money amountOf(Quantity consumption, Money unitPrice) {
    return unitPrice.times(consumption, Rounding::HalfAwayToFen);
}

}  // namespace wy
