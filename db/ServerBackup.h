#pragma once
// Backup and restore of an office server's database with the server's own programs: pg_dump
// writes the backup (its custom format), pg_restore reads it and psql replays it in one
// transaction. The checks, progress and messages are the embedded backup's (db/Backup.h).
#include <QString>

#include "db/Backup.h"
#include "db/TDm.h"

namespace wy {

// Checks a file chosen for a restore on the server before anything is touched: a backup of the
// server's programs, ours, not from a newer build, holding every table and view of its version.
// Throws TDm::OpenError. A backup of an embedded data file is refused here (it is moved onto a
// server, not restored).
BackupSummary inspectServerBackup(const QString& file);

// TDm::backupTo and TDm::restoreFrom on the server (the same promises).
bool backupServerData(TDm& dm, const QString& file, const TDm::ProgressFn& progress);
bool restoreServerData(TDm& dm, const QString& file, const TDm::ProgressFn& progress);

// One statement that drops every table, view, sequence and function of the connection's schema:
// the first step of a restore's transaction, and what undoes a failed move onto a server.
QString dropEverythingStatement();

// Whether the file is a backup written by the server's programs.
bool isServerBackup(const QString& file);

}  // namespace wy
