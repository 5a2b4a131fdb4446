#pragma once
// The keyed matrix of the statistics: one row per key (a house, a staff member) and, per
// category, a block of amount columns. Records come grouped by key and category in any order;
// each adds its amounts to the cells of its key's row and to its category's totals. A record
// whose key has no row still counts in the totals. Cells without a record stay empty.
//
// The categories are either fixed (the list "费项", in its order; records of other categories
// are not shown and not counted) or those the records bring, in text order.
#include <QHash>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "reports/ReportGrid.h"

namespace wy {

class KeyedMatrix {
public:
    KeyedMatrix(int amountsPerCategory, std::optional<QStringList> fixedCategories = {});

    // A row of the matrix with its leading cells (the key is not a cell by itself).
    void addRow(const QString& key, const QStringList& leading);
    bool hasRow(const QString& key) const { return index_.contains(key); }
    // Only makes the category's columns exist (a category met without amounts to count).
    void addCategory(const QString& category);
    void add(const QString& key, const QString& category, std::initializer_list<Money> amounts);

    QStringList categories() const;
    // Appends the rows to the grid, their category cells from column `firstColumn` on ("0.00"),
    // then `totals` (the total row's leading cells) with the category totals.
    void appendTo(ReportGrid& grid, int firstColumn, QStringList totals) const;

private:
    // At most three amounts a category (due, paid, owing); plain arrays keep a large matrix
    // free of an allocation per cell.
    using Amounts = std::array<Money, 3>;
    int category(const QString& name);  // its number, in the order met; -1 when not shown

    int width_;
    std::optional<QStringList> fixed_;
    QVector<QStringList> leading_;
    QHash<QString, int> index_;                                // key -> row
    QHash<QString, int> categoryIndex_;                        // name -> number
    QStringList names_;                                        // by number
    std::vector<std::vector<std::pair<int, Amounts>>> cells_;  // per row
    std::vector<Amounts> totals_;                              // by number
};

}  // namespace wy
