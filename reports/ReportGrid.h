#pragma once
// What a statistics result shows, computed away from any window: the heading row, the column
// widths (0 hides a column) and the body rows. A result window copies it into its grid.
#include <QStringList>
#include <QVector>

#include "db/Decimal.h"
#include "db/Money.h"

namespace wy {

struct ReportGrid {
    QStringList headers;
    QVector<int> widths;
    QVector<QStringList> rows;

    void column(const QString& caption, int width) {
        headers << caption;
        widths << width;
    }
    int columnCount() const { return int(headers.size()); }
    // A new empty row of the grid's width; returns its index.
    int addRow();
    QString& cell(int col, int row) { return rows[row][col]; }
};

// An amount as the statistics show totals: "0.00".
inline QString amountText(Money m) {
    return m.toString();
}

}  // namespace wy
