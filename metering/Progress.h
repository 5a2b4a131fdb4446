#pragma once
// Reading progress of one batch per meter category: meters to read, read, remaining, percent
// and consumption (all, residential, the rest), with a total row. A constant number of
// statements however many meters there are; consumption is summed exactly.
#include <QString>
#include <vector>

#include "metering/Quantity.h"

namespace wy {

class TDm;

struct CategoryProgress {
    QString category;
    qint64 toRead = 0;
    qint64 read = 0;
    Quantity consumption;
    Quantity residential;
    qint64 remaining() const { return toRead - read; }
};

struct BatchProgress {
    std::vector<CategoryProgress> categories;
    qint64 toRead = 0;
    qint64 read = 0;
    qint64 remaining() const { return toRead - read; }
};

BatchProgress batchProgress(TDm& dm, qint64 batch);

// read × 100 / toRead with two decimals and "%" ("75.00%"); "0" when nothing is to be read.
QString progressText(qint64 read, qint64 toRead);

}  // namespace wy
