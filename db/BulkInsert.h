#pragma once
// Many rows through one statement, as fast as the engine allows: on SQLite the statement is
// prepared once with SQLite's own interface and each row binds straight into it (Qt's per-row
// binding costs several times more); elsewhere it is a PreparedStatement. Run it inside the
// command's Transaction, like every other write.
#include <QString>
#include <memory>

#include "db/TDm.h"

namespace wy {

class PreparedStatement;

class BulkInsert {
public:
    BulkInsert(TDm& dm, const QString& sql);
    ~BulkInsert();
    BulkInsert(const BulkInsert&) = delete;
    BulkInsert& operator=(const BulkInsert&) = delete;

    // Binds the values in order (integers, text, decimals as Money/Decimal::toVariant gives
    // them, NULL) and runs the statement. Throws DbError.
    void run(const Binds& values);

private:
    struct Native;
    std::unique_ptr<Native> native_;
    std::unique_ptr<PreparedStatement> portable_;
};

}  // namespace wy
