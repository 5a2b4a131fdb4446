/*
 * Reads batch state from Tb_2_CBRW, where a batch counts as closed when its RWZT equals
 * kBatchClosed.
 */
#include "metering/Batches.h"

#include "db/TDm.h"

namespace wy {

// A null result means no batch is open. An open batch with an empty name returns " ", so callers
// can still tell it apart from none.
QString openBatchName(TDm& dm) {
    const Row r =
        dm.first("Select RWMC From Tb_2_CBRW Where RWZT<>? Order by BH Limit 1", {kBatchClosed});
    return r.isNull(0) ? QString() : r.text(0).isEmpty() ? QStringLiteral(" ") : r.text(0);
}

QString batchStillOpenText(const QString& name) {
    return QStringLiteral("抄表:") + name.trimmed() +
           QStringLiteral(" 尚未结束抄表,因此不得开启新的抄表");
}

// A missing row reads as null and is treated as closed.
bool batchClosed(TDm& dm, qint64 batch) {
    const Row r = dm.first("Select RWZT From Tb_2_CBRW Where BH=?", {batch});
    return r.isNull(0) || r.text(0) == kBatchClosed;
}

}  // namespace wy
