#pragma once
// Meter readings, consumption and coefficients are exact quantities (Decimal: ten-thousandths
// in an int64), never floating point; typed text goes through the one number parser.
#include <QString>
#include <optional>

#include "db/Decimal.h"
#include "db/Money.h"
#include "db/TypedNumber.h"

namespace wy {

using Quantity = Decimal;

// Readings and coefficients: four decimals, never negative.
inline constexpr NumberFormat kReadingNumber{4, false};

// A reading or coefficient as a person types it; nothing for anything the parser refuses
// ("abc", "-3", "1e3", "1.23456").
std::optional<Quantity> parseQuantity(const QString& text);
// A whole number of at least 1 (a reading interval in months).
std::optional<int> parseInterval(const QString& text);
// Plain text without trailing zeros: "120.5", "0".
QString quantityText(Quantity q);
// Consumption × unit price, rounded half away from zero to the fen.
Money amountOf(Quantity consumption, Money unitPrice);

}  // namespace wy
