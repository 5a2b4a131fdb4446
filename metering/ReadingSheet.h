#pragma once
// The readings of one batch, category and place as the reading window shows and saves them:
// one row per house with a per-house meter of the category, loaded with one statement (not one
// per house), checked and saved set-wise in one transaction.
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

#include "metering/Quantity.h"

namespace wy {

class TDm;

struct ReadingRow {
    qint64 house = 0;
    QString number;  // FYBH
    QString owner;   // KHXM
    QString name;    // FYMC
    QString nature;  // FYFX
    qint64 meter = 0;
    Quantity last;
    Quantity current;
    Money unitPrice;
};

struct ReadingBatch {
    qint64 key = 0;
    bool open = true;
};

// The houses of a place (a condition over Uvw_FY_KH, "(XQBH=1) And (LDBH=3)") that have the
// category's per-house meter, in house order, then the category's total and shared meters
// placed there (house 0). An open batch shows each meter's base and the batch's reading (or the
// latest reading typed); a closed batch shows its stored readings.
std::vector<ReadingRow> loadReadings(TDm& dm, const ReadingBatch& batch, qint64 category,
                                     const QString& placeCondition);

// A typed reading's state: the values as numbers, or which cell is not a number.
struct TypedReading {
    std::optional<Quantity> last;
    std::optional<Quantity> current;
    std::optional<Money> unitPrice;
};
// A reading decreases when both readings are there and not 0 and the current is below the base.
bool readingDecreases(Quantity last, Quantity current);

// What saving a batch's readings writes, per row: the reading of the batch (none when the
// current reading is 0) and the meter's base and latest reading.
struct ReadingToSave {
    qint64 house = 0;
    qint64 meter = 0;
    Quantity last;
    Quantity current;
    Money unitPrice;
};

class ReadingBatchClosed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Saves inside one transaction: re-reads the batch's state under the write lock (a batch
// closed meanwhile is refused with ReadingBatchClosed), replaces each meter's reading of the
// batch and moves the meter's base and latest reading.
void saveReadings(TDm& dm, qint64 batch, qint64 category, const QString& date,
                  const QString& reader, const std::vector<ReadingToSave>& rows);

}  // namespace wy
