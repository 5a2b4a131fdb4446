/*
 * Adds a blank row as wide as the grid's current headings and returns its index.
 */
#include "reports/ReportGrid.h"

namespace wy {

int ReportGrid::addRow() {
    rows.emplace_back(columnCount());
    return int(rows.size()) - 1;
}

}  // namespace wy
