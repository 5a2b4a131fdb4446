#include "reports/KeyedMatrix.h"

namespace wy {

namespace {
void addInto(QVector<Money>& into, const QVector<Money>& amounts) {
    if (into.isEmpty()) into.resize(amounts.size());
    for (int i = 0; i < amounts.size(); ++i) into[i] += amounts[i];
}
}  // namespace

KeyedMatrix::KeyedMatrix(int amountsPerCategory, std::optional<QStringList> fixedCategories)
    : width_(amountsPerCategory), fixed_(std::move(fixedCategories)) {}

void KeyedMatrix::addRow(const QString& key, const QStringList& leading) {
    index_.insert(key.trimmed(), int(leading_.size()));
    leading_ << leading;
    cells_.append(QHash<QString, Amounts>());
}

void KeyedMatrix::addCategory(const QString& category) {
    if (fixed_) return;
    Amounts& t = totals_[category];
    if (t.isEmpty()) t.resize(width_);
}

void KeyedMatrix::add(const QString& key, const QString& category, const QVector<Money>& amounts) {
    if (fixed_ && !fixed_->contains(category)) return;
    addInto(totals_[category], amounts);
    const auto row = index_.constFind(key.trimmed());
    if (row != index_.constEnd()) addInto(cells_[*row][category], amounts);
}

QStringList KeyedMatrix::categories() const {
    return fixed_ ? *fixed_ : totals_.keys();
}

void KeyedMatrix::appendTo(ReportGrid& grid, int firstColumn, QStringList totals) const {
    const QStringList cats = categories();
    const auto place = [&](QStringList& row, const QString& category, const Amounts& a) {
        const int at = firstColumn + int(cats.indexOf(category)) * width_;
        for (int i = 0; i < width_; ++i)
            row[at + i] = a.isEmpty() ? amountText({}) : amountText(a[i]);
    };
    const int width = firstColumn + int(cats.size()) * width_;
    for (int r = 0; r < leading_.size(); ++r) {
        QStringList row = leading_[r];
        while (row.size() < width) row << QString();
        for (auto c = cells_[r].constBegin(); c != cells_[r].constEnd(); ++c)
            place(row, c.key(), c.value());
        grid.rows << row;
    }
    while (totals.size() < width) totals << QString();
    for (const QString& c : cats) place(totals, c, totals_.value(c));
    grid.rows << totals;
}

}  // namespace wy
