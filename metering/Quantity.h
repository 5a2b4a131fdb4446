#pragma once
// Meter readings, consumption and coefficients are exact quantities: ten-thousandths in an
// int64 (the four decimals the columns hold), never floating point. They are held in the same
// scaled integer as amounts; typed text goes through one reader here.
#include <QString>
#include <optional>

#include "db/Money.h"

namespace wy {

using Quantity = Money;

// A reading or coefficient as a person types it: blanks around it, digits with at most four
// decimals, never negative. Nothing for anything else ("abc", "-3", "1e3", "1.23456").
std::optional<Quantity> parseQuantity(const QString& text);
// A whole number of at least 1 (a reading interval in months).
std::optional<int> parseInterval(const QString& text);
// Plain text without trailing zeros: "120.5", "0".
QString quantityText(Quantity q);
// Consumption × unit price, rounded half away from zero to the fen.
Money amountOf(Quantity consumption, Money unitPrice);

}  // namespace wy
