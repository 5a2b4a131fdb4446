/*
 * Builds a table of rows by category with up to three amounts per cell. Rows and their leading
 * cells are registered first; records then add amounts by key and category name; appendTo lays the
 * cells out in the order categories() gives and ends with a totals row. Categories get numbers in
 * the order they are met, and each row keeps only the categories it received, as a short list
 * searched one by one.
 */
#include "reports/KeyedMatrix.h"

#include <algorithm>

namespace wy {

KeyedMatrix::KeyedMatrix(int amountsPerCategory, std::optional<QStringList> fixedCategories)
    : width_(std::min(amountsPerCategory, 3)), fixed_(std::move(fixedCategories)) {
    if (fixed_)
        for (const QString& c : *fixed_) category(c);
}

int KeyedMatrix::category(const QString& name) {
    const auto found = categoryIndex_.constFind(name);
    if (found != categoryIndex_.constEnd()) return *found;
    // Once every fixed name is numbered, any name not already numbered gets -1 and is neither
    // shown nor counted.
    if (fixed_ && names_.size() == fixed_->size()) return -1;  // not a column of the list
    categoryIndex_.insert(name, int(names_.size()));
    names_ << name;
    totals_.push_back({});
    return int(names_.size()) - 1;
}

void KeyedMatrix::addRow(const QString& key, const QStringList& leading) {
    // The key is trimmed here and in add, while hasRow looks it up as given.
    index_.insert(key.trimmed(), int(leading_.size()));
    leading_ << leading;
    cells_.emplace_back();
}

void KeyedMatrix::addCategory(const QString& name) {
    if (!fixed_) category(name);
}

void KeyedMatrix::add(const QString& key, const QString& name,
                      std::initializer_list<Money> amounts) {
    const int c = category(name);
    if (c < 0) return;
    Amounts a{};
    // Totals are added before the row lookup, so a record whose key has no row still counts in its
    // category's totals.
    for (int i = 0; i < width_ && i < int(amounts.size()); ++i) {
        a[size_t(i)] = amounts.begin()[i];
        totals_[size_t(c)][size_t(i)] += a[size_t(i)];
    }
    const auto row = index_.constFind(key.trimmed());
    if (row == index_.constEnd()) return;
    auto& cells = cells_[size_t(*row)];
    // A second record for the same row and category adds into the existing cell instead of making
    // a new one.
    for (auto& [known, sums] : cells)
        if (known == c) {
            for (int i = 0; i < width_; ++i) sums[size_t(i)] += a[size_t(i)];
            return;
        }
    cells.emplace_back(c, a);
}

QStringList KeyedMatrix::categories() const {
    if (fixed_) return *fixed_;
    QStringList sorted = names_;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

void KeyedMatrix::appendTo(ReportGrid& grid, int firstColumn, QStringList totals) const {
    const QStringList cats = categories();
    // The first column of each category number.
    std::vector<int> column(size_t(names_.size()));
    // Numbers follow the order met and columns follow categories(): names met as B then A, with
    // width 3, put B at firstColumn+3 and A at firstColumn.
    for (int c = 0; c < names_.size(); ++c)
        column[size_t(c)] = firstColumn + int(cats.indexOf(names_[c])) * width_;
    const int width = firstColumn + int(cats.size()) * width_;
    const auto place = [&](QStringList& row, int c, const Amounts& a) {
        for (int i = 0; i < width_; ++i) row[column[size_t(c)] + i] = amountText(a[size_t(i)]);
    };
    grid.rows.reserve(grid.rows.size() + leading_.size() + 1);
    for (int r = 0; r < leading_.size(); ++r) {
        QStringList row;
        row.reserve(width);
        row << leading_[r];
        while (row.size() < width) row << QString();
        for (const auto& [c, a] : cells_[size_t(r)]) place(row, c, a);
        grid.rows << row;
    }
    while (totals.size() < width) totals << QString();
    // Every numbered category gets its totals written, including one whose amounts are all zero.
    for (int c = 0; c < names_.size(); ++c) place(totals, c, totals_[size_t(c)]);
    grid.rows << totals;
}

}  // namespace wy
