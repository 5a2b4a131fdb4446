#include "db/Cursor.h"

#include <cmath>

namespace wy {

bool Cursor::textIs(int col, QStringView word) const {
    return text(col) == word;
}

const QString& PlainNumberText::operator()(qint64 units) {
    if (!made_ || units_ != units) {
        made_ = true;
        units_ = units;
        text_ = fixed::plainText(units);
    }
    return text_;
}

QString Cursor::plainNumber(int col) const {
    if (isNull(col)) return {};
    if (size_t(col) >= numberTexts_.size()) numberTexts_.resize(size_t(col) + 1);
    return numberTexts_[size_t(col)](units(col));
}

QString realText(double d) {
    if (std::abs(d - std::round(d)) < 1e-9 && std::abs(d) < 1e15)
        return QString::number(qint64(std::llround(d)));
    return QString::number(d, 'g', 15);
}

QString storedText(const QVariant& v) {
    if (v.isNull()) return {};
    // A comparison or EXISTS read as SQLite gives it: the server's true and false are 1 and 0.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.typeId() == QMetaType::Double) return realText(v.toDouble());
    return v.toString();
}

qint64 storedInteger(const QVariant& v) {
    if (v.isNull()) return 0;
    bool ok = false;
    const qint64 i = v.toLongLong(&ok);
    if (ok) return i;
    // "3.0" or a stored REAL: the whole part.
    return fixed::fromVariant(v) / fixed::kScale;
}

}  // namespace wy
