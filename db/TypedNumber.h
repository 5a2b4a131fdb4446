#pragma once
// The one reading of a number a person types (editor fields, grid cells, input boxes): blanks
// around it, an optional sign, digits grouped by "," in threes or not at all, and at most the
// field's number of decimals. Everything else is refused with the reason, never guessed at:
// "inf", "nan", exponents, other grouping marks ("1.234,5", "1 234", "1'234"), full-width
// digits, more decimals than the field keeps, more than fourteen whole digits.
#include <QString>
#include <optional>

namespace wy {

struct NumberFormat {
    int places = 0;  // decimals the field keeps (0..4)
    bool negative = true;
};

// Whole numbers (counts, running numbers), areas (written with three decimals), prices of the
// register (two), amounts (to the fen), and quantities, coefficients and fee prices (four).
inline constexpr NumberFormat kWholeNumber{0, false};
inline constexpr NumberFormat kAreaNumber{3, false};
inline constexpr NumberFormat kPriceNumber{2, false};
inline constexpr NumberFormat kAmountNumber{2, true};
inline constexpr NumberFormat kQuantityNumber{4, true};

enum class NumberError { None, Empty, NotANumber, TooManyDecimals, Negative, OutOfRange };

struct TypedNumber {
    NumberError error = NumberError::None;
    qint64 units = 0;  // ten-thousandths, as Decimal and Money hold them
    bool ok() const { return error == NumberError::None; }
};

TypedNumber parseTypedNumber(const QString& text, NumberFormat format);

// What a refusal says after the field's caption: "设计面积" + "最多3位小数".
QString numberErrorText(NumberError error, NumberFormat format);

// A year typed in a condition dialog or a report's year prompt: four digits, nothing else
// (refused with "请输入四位数字的年度！").
std::optional<int> parseTypedYear(const QString& text);

}  // namespace wy
