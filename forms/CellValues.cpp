/*
 * Turns grid cell text into typed values. Money and decimals go through cellUnits, which throws
 * CellError naming the column and the reason. Text is trimmed and checked against the column's
 * length. Integers and dates return nothing on bad input instead of throwing.
 */
#include "forms/CellValues.h"

#include <QDate>
#include <QRegularExpression>

#include "db/ColumnLengths.h"

namespace wy {

namespace {
qint64 cellUnits(const QString& text, NumberFormat format, int col, int row, const QString& what) {
    const TypedNumber n = parseTypedNumber(text, format);
    if (!n.ok())
        throw CellError(col, row,
                        what + numberErrorText(n.error, format) +
                            (n.error == NumberError::Empty ? QString() : ':' + text.trimmed()));
    return n.units;
}
}  // namespace

Decimal cellDecimal(const QString& text, NumberFormat format, int col, int row,
                    const QString& what) {
    return Decimal::fromUnits(cellUnits(text, format, col, row, what));
}

Money cellMoney(const QString& text, NumberFormat format, int col, int row, const QString& what) {
    return Money::fromUnits(cellUnits(text, format, col, row, what));
}

QString cellText(const QString& text, const QString& table, const QString& column, int col,
                 int row) {
    const QString t = text.trimmed();
    const int limit = columnLength(table, column);
    // A limit of 0 or less means no length check.
    if (limit > 0 && t.size() > limit)
        throw CellError(col, row, QStringLiteral("内容太长,最多%1个字").arg(limit));
    return t;
}

std::optional<qint64> cellInteger(const QString& text) {
    const TypedNumber n = parseTypedNumber(text, {0, true});
    if (!n.ok()) return std::nullopt;
    // Format {0, true} yields whole units, so dividing by kScale gives the integer.
    return n.units / Decimal::kScale;
}

std::optional<QString> cellDate(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return QString();
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{4})[-/.年](\\d{1,2})[-/.月](\\d{1,2})日?(\\s+\\d{1,2}:\\d{2}(:\\d{2})?)?$"));
    const auto m = form.match(t);
    if (!m.hasMatch()) return std::nullopt;
    // QDate refuses 2021-2-30, so text that matches the pattern but is no real date gives nothing.
    // Any time part is dropped.
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid()) return std::nullopt;
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace wy
