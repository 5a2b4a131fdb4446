#include "reports/EstateBuildingList.h"

#include <QMap>

#include "core/Control.h"
#include "db/TDm.h"
#include "forms/EstateScope.h"

namespace wy {

void fillEstateBuildings(TDm& dm, const EstateScope& scope, Control& list) {
    QMap<qint64, QVector<Row>> buildings;
    for (const Row& b : dm.rows("Select BH,LDMC,XQBH From Tb_SYS_XQLD Order By XQBH,BH"))
        buildings[b.integer(2)] << b;
    list.beginUpdate();
    list.clearRows();
    for (const Row& e : scope.estates()) {
        list.addRow({e.text(1), QString(), QString()});
        for (const Row& b : buildings.value(e.integer(0)))
            list.addRow({QString(), b.text(1), b.text(0)});
    }
    list.endUpdate();
}

void tickEstateWithBuildings(Control& list, int row) {
    if (!list.cell(kBuildingKey, row).isEmpty()) return;
    const bool on = list.rowChecked(row);
    // Row by row, not as one update: an update is shown as a refill, which would lose the row a
    // person stands on with the keys.
    for (int r = row + 1; r < list.rowCount() && !list.cell(kBuildingKey, r).isEmpty(); ++r)
        list.setRowChecked(r, on);
}

}  // namespace wy
