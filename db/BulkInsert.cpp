/*
 * Runs one SQL statement many times. When the TDm connection uses Qt's SQLite driver, the
 * constructor prepares the statement on the raw sqlite3 handle and run binds each row straight
 * into it; otherwise both go through a PreparedStatement. The constructor sets exactly one of
 * native_ and portable_, and run chooses its path by which one is set.
 */
#include "db/BulkInsert.h"

#include <sqlite3.h>

#include <QSqlDriver>

#include "db/PreparedStatement.h"

namespace wy {

// Owns only the prepared statement; the connection handle is borrowed from Qt's driver and is not
// closed here.
struct BulkInsert::Native {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    ~Native() {
        if (stmt) sqlite3_finalize(stmt);
    }
    // The message is the connection's most recent error, so this must be called right after the
    // call that failed.
    [[noreturn]] void fail() const { throw DbError(sqlite3_errmsg(db)); }
};

namespace {
sqlite3* sqliteHandle(TDm& dm) {
    const QVariant h = dm.connection().driver()->handle();
    // Only Qt's SQLite driver reports its handle under this type name; any other driver, or no
    // handle, gives nullptr and the portable path.
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}
}  // namespace

BulkInsert::BulkInsert(TDm& dm, const QString& sql) {
    if (sqlite3* db = sqliteHandle(dm)) {
        native_ = std::make_unique<Native>();
        native_->db = db;
        const QByteArray text = sql.toUtf8();
        // If preparing fails, the throw destroys native_, whose destructor finalizes any statement
        // left behind.
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &native_->stmt, nullptr) !=
            SQLITE_OK)
            native_->fail();
    } else {
        portable_ = std::make_unique<PreparedStatement>(dm, sql);
    }
}

BulkInsert::~BulkInsert() = default;

void BulkInsert::run(const Binds& values) {
    if (portable_) {
        portable_->run(values);
        return;
    }
    sqlite3_stmt* s = native_->stmt;
    // Resetting ends the previous row's step so the statement can run again; earlier bindings stay
    // until they are bound anew.
    sqlite3_reset(s);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values[i];
        int rc = SQLITE_OK;
        switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::Bool:
                // Parameters are numbered from 1; a Bool binds as 1 or 0.
                rc = sqlite3_bind_int64(s, i + 1, v.toLongLong());
                break;
            case QMetaType::UnknownType:
                // An invalid QVariant binds NULL; a null QString has a String type, so it reaches
                // the text case below and binds empty text.
                rc = sqlite3_bind_null(s, i + 1);
                break;
            case QMetaType::Double:
                // Nothing here binds a binary floating value: amounts come as decimal text.
                throw DbError("BulkInsert: a floating-point value was bound");
            default: {
                // Text from an empty field is empty text, never NULL (as TDm binds it).
                const QByteArray t = v.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the text, because `t` is destroyed at the end
                // of this block.
                rc = sqlite3_bind_text(s, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
        }
        if (rc != SQLITE_OK) native_->fail();
    }
    // Any result but SQLITE_DONE, a returned row included, throws.
    if (sqlite3_step(s) != SQLITE_DONE) native_->fail();
}

}  // namespace wy
