#pragma once
// A benchmark on a PostgreSQL server instead of a data file: `--server "host=… port=… user=…
// password=…"` on its command line names the server (loopback only is meant), and the
// benchmark makes a database of its own there, named after the benchmark.
#include <QString>

#include "db/TDm.h"

namespace wy::bench {

// The text after `--server` among the arguments, taken out of them so that the counts keep
// their places; empty when not given.
QString takeServerArgument(int& argc, char** argv);

// Drops `database` on the server and makes it again, empty: its connection text, or empty
// text (the reason written to the error stream).
QString freshServerDatabase(const QString& server, const QString& database);
bool serverDatabaseExists(const QString& server, const QString& database);
bool dropServerDatabase(const QString& server, const QString& database);
QString serverConnection(const QString& server, const QString& database);

// The options that open `connection` (a server connection text) with the program's database
// layer, with or without the demonstration office.
TDm::Options serverOptions(const QString& connection, bool demoData);

}  // namespace wy::bench
