#include "reports/ReportGrid.h"

#include "db/TDm.h"

namespace wy {

int ReportGrid::addRow() {
    rows.append(QStringList());
    rows.last().reserve(columnCount());
    for (int c = 0; c < columnCount(); ++c) rows.last() << QString();
    return int(rows.size()) - 1;
}

QString plainNumber(const Row& r, int col) {
    if (r.isNull(col)) return {};
    return r.decimal(col).toSql();
}

}  // namespace wy
