/*
 * Reads stored decimal text into Money and writes an amount in Chinese capital numerals for
 * receipts. castMoney rounds to the fen, splits the yuan into groups of four digits, and then
 * appends jiao and fen with 零 and 整 as receipts show them.
 */
#include "db/Money.h"

#include <QVector>

namespace wy {

std::optional<Money> Money::parse(const QString& text) {
    const auto units = fixed::parseStored(text);
    if (!units) return std::nullopt;
    return Money(*units);
}

QString castMoney(Money amount) {
    static const QString digits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    static const QString units = QStringLiteral("仟佰拾");  // within a group of four
    static const QString groups[] = {QString(), QStringLiteral("万"), QStringLiteral("亿"),
                                     QStringLiteral("万亿")};
    // Units are ten-thousandths, so rounding to the fen and then dividing by 100 leaves whole fen;
    // 1001.50 becomes 10015000 units, which is 100150 fen.
    qint64 fen = amount.rounded(Rounding::HalfAwayToFen).units() / 100;
    QString out;
    if (fen < 0) {
        out = QStringLiteral("负");
        fen = -fen;
    }
    qint64 yuan = fen / 100;
    // For 100150 fen this gives yuan 1001, jiao 5 and f 0.
    int jiao = int(fen % 100 / 10), f = int(fen % 10);

    QString whole;
    if (yuan > 0) {
        // Split into groups of four digits from the right; zeros between digits read as one 零.
        QVector<int> parts;
        for (qint64 y = yuan; y > 0; y /= 10000) parts.prepend(int(y % 10000));
        bool pendingZero = false;
        for (int g = 0; g < parts.size(); ++g) {
            int part = parts[g];
            int groupIndex = int(parts.size()) - 1 - g;
            // An all-zero group writes neither digits nor its group word; it only leaves one
            // pending 零 for the next nonzero digit.
            if (part == 0) {
                pendingZero = true;
                continue;
            }
            int d[4] = {part / 1000, part / 100 % 10, part / 10 % 10, part % 10};
            for (int i = 0; i < 4; ++i) {
                if (d[i] == 0) {
                    // Zeros count only after a digit has been written, so leading zeros of the
                    // first group are silent; for 1001 the result is 壹仟, then 零, then 壹.
                    if (!whole.isEmpty()) pendingZero = true;
                    continue;
                }
                if (pendingZero) whole += digits[0];
                pendingZero = false;
                whole += digits[d[i]];
                if (i < 3) whole += units[i];
            }
            // A fifth group or beyond still takes 万亿, because the index is capped at 3.
            whole += groups[std::min(groupIndex, 3)];
        }
        out += whole + QStringLiteral("元");
    }
    if (jiao == 0 && f == 0) {
        if (yuan == 0) out += QStringLiteral("零元");
        return out + QStringLiteral("整");
    }
    if (jiao > 0) {
        out += digits[jiao] + QStringLiteral("角");
    } else if (yuan > 0) {
        out += digits[0];
    }
    if (f > 0)
        out += digits[f] + QStringLiteral("分");
    else
        out += QStringLiteral("整");
    return out;
}

}  // namespace wy
