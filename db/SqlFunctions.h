#pragma once
// Functions the program's SQL relies on that SQLite lacks, registered on each connection.
// The same functions exist on the server as PostgreSQL functions (db/pg/).
#include <QtGlobal>

struct sqlite3;
struct sqlite3_value;

namespace wy {
void registerSqliteFunctions(sqlite3* db);
// A stored value in exact ten-thousandths: a NUMERIC column holds an integer, the binary
// floating value nearest the decimal (rounded back to four places here) or, for text, the
// text; NULL and words are 0.
qint64 storedUnits(sqlite3_value* v);
}  // namespace wy
