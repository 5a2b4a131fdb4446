#include "forms/TempWhere.h"

#include <QStringList>

#include "db/TDm.h"

namespace wy {

QString excludedHousesCondition(TDm& dm, const QString& column) {
    QStringList terms;
    for (const Row& r : dm.rows("Select TJ From Temp_Where Where Flag=0 Order By XH"))
        terms << r.text(0);
    // Without rows the wrapped text would be "... Where ))": no condition at all instead.
    if (terms.isEmpty()) return {};
    return "(" + column + " In (Select BH From Uvw_FYXX Where " + terms.join(" And ") + "))";
}

QList<qint64> excludedHouses(TDm& dm) {
    QList<qint64> houses;
    for (const Row& r : dm.rows("Select FYH From Temp_Where Where Flag=0 Order By XH"))
        houses << r.integer(0);
    return houses;
}

}  // namespace wy
