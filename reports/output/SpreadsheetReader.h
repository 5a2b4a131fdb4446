#pragma once
// Reading the first sheet of a spreadsheet file a person chose: .xlsx (unpacked with libzip,
// read with Qt's XML reader) or .csv (UTF-8, separated by commas or tabs, quoted as spreadsheet
// programs write it). Rows in order, each cell as the text the sheet holds (numbers as stored).
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace wy {

using SheetRows = std::vector<QStringList>;

class SpreadsheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws SpreadsheetError with the reason when the file cannot be read.
SheetRows readSpreadsheet(const QString& path);

// The same, from the parts on their own (for tests and callers that hold the text).
SheetRows parseCsv(const QString& text);

}  // namespace wy
