#pragma once
// The arithmetic of receivable generation: tiered meter prices, proration by move-in date and
// the amounts of one grid row. Exact decimals only; every product names its rounding rule.
#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "db/Money.h"

namespace wy {

// A standard's prices: the default price and up to six (bound, price) tiers. A tier whose bound
// or price is 0 is skipped.
struct TierTable {
    Money defaultPrice;
    std::array<Decimal, 6> bounds{};
    std::array<Money, 6> prices{};
};

// The amount of a consumption under the tiers, with the bounds multiplied by the months per
// reading. Each product is rounded to four places, halves to even, when formed; consumption
// above the last used tier (and all of it when months is 0) is priced at the default price.
Money tieredAmount(const TierTable& tiers, Decimal consumption, int monthsPerReading);

// Whether the used tiers' bounds increase (a used tier below an earlier used one would make the
// consumption grow). Returns the first offending tier (1..6), or 0 when they increase.
int decreasingTier(const TierTable& tiers);

// A move-in date as the register stores it: "YYYY-MM-DD", or empty for none.
struct MoveIn {
    bool ok = true;             // false: the text is not a date
    std::optional<QDate> date;  // empty: no move-in date
};
MoveIn parseMoveIn(const QString& text);

// The share of a period [from, to] a house pays by its move-in date: 0 without a move-in date
// or when moving in after the period, 1 when on or before its first day, otherwise
// 1 - (days from the first day to the move-in day) / (days of the period), to four places.
Decimal prorationFactor(const std::optional<QDate>& moveIn, const QDate& from, const QDate& to);

// One row's amounts at the chosen precision: base and total rounded to it (halves away from
// zero), apportioned = shown total - shown base.
struct RowAmounts {
    Money base;
    Money apportioned;
    Money total;
};
// Metered: the tiered amount and the coefficient.
RowAmounts meteredAmounts(Money tiered, Decimal coefficient, int precision);
// By basis: basis value × price × factor, and the same times the coefficient.
RowAmounts basisAmounts(Decimal basis, Money price, Decimal factor, Decimal coefficient,
                        int precision);

// An amount as the grid shows it at a precision ("0.00"; "0" for precision 0).
QString shownAmount(Money amount, int precision);

}  // namespace wy
