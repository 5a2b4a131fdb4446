#include "metering/Quantity.h"

#include <QRegularExpression>

namespace wy {

std::optional<Quantity> parseQuantity(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*\\+?(\\d{1,14})(?:\\.(\\d{0,4}))?\\s*$"));
    static const QRegularExpression fractionOnly(QStringLiteral("^\\s*\\+?\\.(\\d{1,4})\\s*$"));
    if (!re.match(text).hasMatch() && !fractionOnly.match(text).hasMatch()) return std::nullopt;
    return Money::parse(text.trimmed().remove('+'));
}

std::optional<int> parseInterval(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\s*\\+?(\\d{1,4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int n = m.captured(1).toInt();
    if (n < 1) return std::nullopt;
    return n;
}

QString quantityText(Quantity q) {
    return q.toSql();
}

Money amountOf(Quantity consumption, Money unitPrice) {
    // Both in ten-thousandths: the product has eight decimals; round it to the fen.
    const __int128 p = __int128(consumption.units()) * unitPrice.units();
    const __int128 fen = __int128(Money::kScale) * 100;  // ten-thousandths² per fen
    __int128 q = p / fen, r = p % fen;
    if (r < 0) r = -r;
    if (2 * r >= fen) q += p < 0 ? -1 : 1;
    return Money::fromUnits(qint64(q * 100));
}

}  // namespace wy
