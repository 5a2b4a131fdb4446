/*
 * Stores the chosen estate and building keys as one text "estate,building" under houses/place and
 * reads them back into a PlaceCascade.
 */
#include "registry/RememberedPlace.h"

#include <QStringList>

#include "core/Remembered.h"
#include "forms/PlaceCascade.h"

namespace wy {

namespace {
const QString kKey = QStringLiteral("houses/place");  // "estate,building" keys
}

void rememberPlace(Context& ctx, const PlaceCascade& place) {
    remember(ctx, kKey,
             QString::number(place.estateKey()) + ',' + QString::number(place.buildingKey()));
}

bool restorePlace(Context& ctx, PlaceCascade& place) {
    const QStringList keys = remembered(ctx, kKey).split(',');
    const qint64 estate = keys.value(0).toLongLong();
    // A missing or unreadable value gives estate 0, meaning nothing is remembered. A missing
    // building part gives 0, so "12,0" restores estate 12 alone, and it succeeds only if estate 12
    // can still be selected.
    if (estate == 0) return false;
    place.select(estate, keys.value(1).toLongLong());
    return place.estateKey() == estate;
}

}  // namespace wy
