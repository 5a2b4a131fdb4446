#pragma once
// Readings from a spreadsheet the meter reader filled in, and the blank sheet to fill: matched
// to the houses of the reading grid by house number, each line checked the way a typed reading
// is (a number, not negative, not below the base). Nothing is written to the database here: the
// good readings go into the grid, and only the window's 保存 writes them.
#include <QStringList>
#include <vector>

#include "metering/ReadingSheet.h"
#include "reports/output/SpreadsheetReader.h"

namespace wy {

struct ImportedLine {
    enum class State { Good, UnknownHouse, NotANumber, Decreases, Empty };
    int line = 0;  // the sheet's own line number
    QString house;
    QString reading;
    State state = State::Good;
    int row = -1;  // index into the grid's rows, when the house is there
    Quantity value;
    bool applies() const { return state == State::Good || state == State::Decreases; }
};

// The house-number column is headed "房源号" (or "房号"), the reading column "本次读数" (or
// "读数"); a sheet without those headings has the house in its first and the reading in its
// second column.
std::vector<ImportedLine> matchImportedReadings(const SheetRows& sheet,
                                                const std::vector<ReadingRow>& rows);

QString importStateText(ImportedLine::State state);

// The blank sheet of a building: 序号, 房源号, 业主姓名, 房源全名, 表号, 上次读数 and an empty
// 本次读数, in house order. .xlsx or .csv by the name's suffix; throws SpreadsheetError.
void writeBlankReadingSheet(const QString& path, const std::vector<ReadingRow>& rows);

}  // namespace wy
