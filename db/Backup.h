#pragma once
// Backup, restore and the integrity check of the embedded database, each on a connection of its
// own (given the data file's path), so that they can run away from the screen's thread.
// TDm::backupTo and TDm::restoreFrom are the same for the open data.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "db/TDm.h"

namespace wy {

// What a backup file holds, shown before a restore replaces the whole office with it.
struct BackupSummary {
    int version = 0;
    QString office;                  // the office's own name (first entry of the "单位" list)
    qint64 houses = 0;               // rows of Tb_FYXX
    std::optional<qint64> payments;  // payment lines; none when the file has no payment table
};

// Checks a file chosen for a restore: a database, ours, not from a newer build, holding every
// table and view of its version. Throws TDm::OpenError (the missing tables named).
BackupSummary inspectBackup(const QString& file, int busyTimeoutMs = 15000);

// Copies the data file `data` into `file` (owner-only, put in place only when complete). The
// copy reads one snapshot under a read transaction, so other programs saving meanwhile neither
// restart nor block it. The data is checked first: a damaged data file never replaces an earlier
// backup. `progress` returning false cancels (false is returned). Throws DbError.
bool backupDataFile(const QString& data, const QString& file, const TDm::ProgressFn& progress = {},
                    int busyTimeoutMs = 15000);

// The database's quick integrity check of a data file: empty when sound, otherwise what the
// check found. `progress` is asked now and then whether to go on (a cancelled check returns
// nothing). Throws DbError when the file cannot be read at all.
QString checkDataFile(const QString& data, const TDm::ProgressFn& progress = {},
                      int busyTimeoutMs = 15000);

// The tables and views every data file of schema version `version` holds (lower case).
QStringList schemaObjects(int version);
// Refuses a backup made by a newer program, or one lacking a table or view of its own version
// (`has` answers for a lower-case name). Throws TDm::OpenError with the person's message.
void checkBackupSchema(int version, const std::function<bool(const QString&)>& has,
                       const QString& file);

}  // namespace wy
