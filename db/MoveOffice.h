#pragma once
// Moving an office from its embedded data file onto an office server: the schema is made on the
// empty server database by the normal steps, then every table's rows are copied in one
// transaction and checked (row counts and money totals, exact) before it commits.
#include <QString>
#include <functional>

#include "db/TDm.h"

namespace wy {

struct MovedOffice {
    int tables = 0;
    qint64 rows = 0;
};

// Copies the office open in `source` (an embedded data file) into the server database named by
// the connection text `server`. A server database that is not empty is refused with
// TDm::OpenError (NotOurs) before anything is written; a failed copy or check leaves the server
// database empty again and throws. `progress(done, total)` is told each table copied and checked
// (it may throw to stop: the copy rolls back and the server database is emptied).
MovedOffice moveOfficeToServer(TDm& source, const QString& server,
                               const std::function<void(int done, int total)>& progress = {});

}  // namespace wy
