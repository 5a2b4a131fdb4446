#pragma once
// Checking and closing a reading batch.
#include <QStringList>
#include <functional>

namespace wy {

class TDm;

// The lines of the check report of batch b: house counts by state, readings by category, and
// one warning per reading of an empty house or a decreasing reading.
QStringList batchCheckReport(TDm& dm, qint64 batch);

// Closes batch b in one transaction, set-based: the batch becomes "完成"; each meter the batch
// read (with a reading above 0) takes that stored reading as its base; the latest reading of
// every meter the batch touched is cleared unless another open batch holds one for it.
// `step(n)` is told after each of the three statements (1..3); what it throws (a cancel) rolls
// the closing back.
void closeBatch(TDm& dm, qint64 batch, const QString& today,
                const std::function<void(int)>& step = {});

}  // namespace wy
