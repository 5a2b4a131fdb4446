#pragma once
// Reading batches: at most one is open ("新任务") at a time; closing makes it "完成".
#include <QString>

namespace wy {

class TDm;

inline const QString kBatchOpen = QStringLiteral("新任务");
inline const QString kBatchClosed = QStringLiteral("完成");

// The name of the first open batch, or empty when none is open.
QString openBatchName(TDm& dm);
// The text shown when a new batch is asked for while one is open.
QString batchStillOpenText(const QString& name);
// Whether the batch is closed (or gone); read inside the caller's transaction.
bool batchClosed(TDm& dm, qint64 batch);

}  // namespace wy
