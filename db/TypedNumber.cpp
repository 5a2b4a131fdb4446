/*
 * Reads typed text into ten-thousandth units with one regular expression. It then checks decimals,
 * whole digits and sign in that order and returns the first refusal. The year reader and the
 * refusal texts build on that result.
 */
#include "db/TypedNumber.h"

#include <QRegularExpression>

#include "db/Decimal.h"

namespace wy {

namespace {
constexpr int kMaxWholeDigits = 14;  // 99 999 999 999 999.9999 fits the 64-bit ten-thousandths
}

TypedNumber parseTypedNumber(const QString& text, NumberFormat format) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {NumberError::Empty};
    // [0-9] rather than \d: \d takes full-width and other scripts' digits too.
    static const QRegularExpression re(
        QStringLiteral("^([+-]?)([0-9]{1,3}(?:,[0-9]{3})+|[0-9]*)(?:\\.([0-9]*))?$"));
    const auto m = re.match(t);
    if (!m.hasMatch()) return {NumberError::NotANumber};
    QString whole = m.captured(2);
    const QString frac = m.captured(3);
    whole.remove(',');
    // A lone sign or a lone "." matches the pattern with both parts empty, so it is refused here.
    if (whole.isEmpty() && frac.isEmpty()) return {NumberError::NotANumber};
    QString digits = frac;
    while (digits.endsWith('0')) digits.chop(1);  // "88.5000" keeps one decimal
    // Trailing zeros are dropped before counting, so "88.5000" passes a one-decimal field.
    if (digits.size() > format.places) return {NumberError::TooManyDecimals};
    while (whole.size() > 1 && whole.startsWith('0')) whole.remove(0, 1);
    // Leading zeros are stripped first, so "000123" counts as three whole digits.
    if (whole.size() > kMaxWholeDigits) return {NumberError::OutOfRange};
    qint64 units = whole.toLongLong() * fixed::kScale;
    // Decimals are padded on the right to ten-thousandths: "1.5" gives 10000 + 5000 = 15000.
    if (!digits.isEmpty()) units += digits.leftJustified(fixed::kPlaces, '0').toLongLong();
    // A minus on zero ("-0", "-0.00") is not negative, so it passes fields that refuse negatives
    // and yields 0.
    const bool minus = m.captured(1) == "-" && units != 0;
    if (minus && !format.negative) return {NumberError::Negative};
    return {NumberError::None, minus ? -units : units};
}

std::optional<int> parseTypedYear(const QString& text) {
    const TypedNumber n = parseTypedNumber(text, kWholeNumber);
    const qint64 year = n.units / fixed::kScale;
    // "02026" or "2,026" read as 2026 but are no four-digit year as typed.
    if (!n.ok() || year < 1000 || year > 9999 || text.trimmed().size() != 4) return std::nullopt;
    return int(year);
}

QString numberErrorText(NumberError error, NumberFormat format) {
    switch (error) {
        case NumberError::None:
            return {};
        case NumberError::Empty:
            return QStringLiteral("不能为空");
        case NumberError::NotANumber:
            return QStringLiteral("不是正确的数字");
        case NumberError::TooManyDecimals:
            // A field without decimals says it takes whole numbers only, instead of stating a
            // limit of zero decimals.
            return format.places == 0 ? QStringLiteral("只能是整数")
                                      : QStringLiteral("最多%1位小数").arg(format.places);
        case NumberError::Negative:
            return QStringLiteral("不能为负数");
        case NumberError::OutOfRange:
            return QStringLiteral("数值超出范围");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

}  // namespace wy
