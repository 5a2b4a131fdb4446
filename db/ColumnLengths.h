#pragma once
// The longest text each column takes, as the schema steps declare it (VARCHAR(n)), read once
// from the shipped steps. Editors and grids limit what a person types to it: SQLite would keep a
// longer text that the office server then refuses.
#include <QString>

namespace wy {

// The declared length of a text column, or 0 when it has none (TEXT, numbers, unknown names).
// Table and column names are matched ignoring letter case.
int columnLength(const QString& table, const QString& column);

}  // namespace wy
