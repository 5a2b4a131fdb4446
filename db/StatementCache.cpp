/*
 * Runs SQL through one Statement interface with two engines. QtStatement wraps a QSqlQuery.
 * SqliteStatement drives a raw sqlite3_stmt but binds and reads values the way Qt's driver does.
 * prepareKept chooses between them by whether a raw handle is given, and oneUse always builds an
 * unprepared QtStatement. StatementCache keeps entries in a recency list, order_, with the most
 * recent at the front, and indexes them by SQL text in index_, which maps each text to its list
 * position; each entry's cached flag tells whether it is in the list.
 */
#include "db/StatementCache.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlRecord>
#include <cstring>
#include <string>
#include <vector>

#include "db/SqlFunctions.h"

namespace wy {

namespace {

// Prefers the database's own message and falls back to Qt's text when that is empty.
QString errorText(const QSqlError& e) {
    const QString t = e.databaseText().trimmed();
    return t.isEmpty() ? e.text().trimmed() : t;
}

class QtStatement : public Statement {
public:
    // Forward-only, so rows already read are not kept for scrolling back.
    QtStatement(QSqlDatabase& db, const QString& sql, bool prepare) : query_(db), sql_(sql) {
        query_.setForwardOnly(true);
        if (prepare) prepared_ = query_.prepare(sql);
    }
    bool prepared() const { return prepared_; }
    // Without values, unprepared SQL is executed directly. With values it is prepared now and
    // stays prepared for later runs. The column count is reset because another run may return
    // other columns.
    bool run(const Binds& binds) override {
        if (!prepared_) {
            // Unprepared: no values to bind (a schema statement, a script's statement).
            count_ = -1;
            if (binds.isEmpty()) return query_.exec(sql_);
            if (!query_.prepare(sql_)) return false;
            prepared_ = true;
        }
        // Values are bound by position: the i-th value fills the i-th "?".
        for (int i = 0; i < binds.size(); ++i) query_.bindValue(i, binds[i]);
        count_ = -1;
        return query_.exec();
    }
    bool next() override { return query_.next(); }
    QVariant value(int col) const override { return query_.value(col); }
    int columnCount() const override {
        // The record is built once per run, on the first call.
        if (count_ < 0) count_ = query_.record().count();
        return count_;
    }
    bool isNull(int col) const override { return query_.isNull(col); }
    QString text(int col) const override { return storedText(query_.value(col)).trimmed(); }
    qint64 integer(int col) const override { return storedInteger(query_.value(col)); }
    qint64 units(int col) const override { return fixed::fromVariant(query_.value(col)); }
    // A new list is built on each call, unlike SqliteStatement, which reuses its list.
    std::shared_ptr<const QStringList> columns() override {
        const QSqlRecord rec = query_.record();
        auto names = std::make_shared<QStringList>();
        names->reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i) names->append(rec.fieldName(i));
        return names;
    }
    int affected() const override { return query_.numRowsAffected(); }
    QString error() const override { return errorText(query_.lastError()); }
    // Releases the result set while keeping the query prepared for the next run.
    void finish() override { query_.finish(); }

private:
    QSqlQuery query_;
    QString sql_;
    bool prepared_ = false;
    mutable int count_ = -1;  // the result's columns, once asked
};

// SQLite's own statement, bound and read the way Qt's driver binds and reads values, so a row
// reads the same whichever way it came.
class SqliteStatement : public Statement {
public:
    // The statement is owned and is finalized in the destructor; the connection is not owned.
    SqliteStatement(sqlite3* db, sqlite3_stmt* s) : db_(db), s_(s) {}
    ~SqliteStatement() override { sqlite3_finalize(s_); }

    // Reset and clear first, so a value a run leaves unbound is NULL rather than the previous
    // run's value. SQLite numbers parameters from 1, hence i + 1. One step is taken here, so the
    // first row is already fetched and pending_ hands it to the first next(). A statement whose
    // first step ends in DONE reports the connection's change count; one that returns rows reports
    // 0.
    bool run(const Binds& binds) override {
        error_.clear();
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
        for (int i = 0; i < binds.size(); ++i)
            if (!bind(i + 1, binds[i])) return failed();
        rc_ = sqlite3_step(s_);
        if (rc_ != SQLITE_ROW && rc_ != SQLITE_DONE) return failed();
        affected_ = rc_ == SQLITE_DONE ? sqlite3_changes(db_) : 0;
        pending_ = true;
        return true;
    }
    // After DONE or a failure, no further step is taken and false is returned until the next run.
    // An error during a step records its message through failed() and ends the rows.
    bool next() override {
        if (pending_) {
            pending_ = false;
        } else if (rc_ == SQLITE_ROW) {
            rc_ = sqlite3_step(s_);
            if (rc_ != SQLITE_ROW && rc_ != SQLITE_DONE) failed();
        }
        return rc_ == SQLITE_ROW;
    }
    // Each storage class maps to one variant type: INTEGER to qint64, FLOAT to double, BLOB to
    // QByteArray, NULL to a null QString-typed variant and TEXT to QString.
    QVariant value(int col) const override {
        switch (sqlite3_column_type(s_, col)) {
            case SQLITE_INTEGER:
                return QVariant(qint64(sqlite3_column_int64(s_, col)));
            case SQLITE_FLOAT:
                return QVariant(sqlite3_column_double(s_, col));
            case SQLITE_BLOB: {
                // The pointer first, then its size (the engine's rule).
                const void* data = sqlite3_column_blob(s_, col);
                return QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(s_, col));
            }
            case SQLITE_NULL:
                return QVariant(QMetaType::fromType<QString>());
            default: {
                // Stored as UTF-8: decoded once, straight into the string (asking the engine for
                // UTF-16 would convert into a buffer of its own first and copy again).
                return utf8(col).toString();
            }
        }
    }
    int columnCount() const override { return sqlite3_column_count(s_); }
    bool isNull(int col) const override { return sqlite3_column_type(s_, col) == SQLITE_NULL; }
    // Stored text goes through sharedText and comes back trimmed. Integers and reals are formatted
    // from the number, without going through a variant.
    QString text(int col) const override {
        switch (sqlite3_column_type(s_, col)) {
            case SQLITE_TEXT:
                return sharedText(col, utf8(col));
            case SQLITE_INTEGER:
                return QString::number(qint64(sqlite3_column_int64(s_, col)));
            case SQLITE_FLOAT:
                return realText(sqlite3_column_double(s_, col));
            case SQLITE_NULL:
                return {};
            default:
                return storedText(value(col)).trimmed();
        }
    }
    // Stored "C" against "B" is false at once, without building a string. Stored "B " against "B"
    // differs, but its last byte is a blank, so the base check trims and compares.
    bool textIs(int col, QStringView word) const override {
        if (sqlite3_column_type(s_, col) != SQLITE_TEXT) return Cursor::textIs(col, word);
        const QUtf8StringView t = utf8(col);
        // Equal as stored; a text that differs may still be the word with blanks around it.
        return QAnyStringView::equal(t, word) ||
               (!t.isEmpty() && (isBlankEnd(t.front()) || isBlankEnd(t.back())) &&
                Cursor::textIs(col, word));
    }
    // Stored integers are read exactly and NULL reads as 0; other values go through the variant.
    qint64 integer(int col) const override {
        switch (sqlite3_column_type(s_, col)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int64(s_, col);
            case SQLITE_NULL:
                return 0;
            default:
                return storedInteger(value(col));
        }
    }
    // Uses the same conversion as the SQL money functions, so a money value reads the same in a
    // query and in code.
    qint64 units(int col) const override { return storedUnits(sqlite3_column_value(s_, col)); }
    std::shared_ptr<const QStringList> columns() override {
        // The engine may have prepared the statement again, with other columns.
        const int prepared = sqlite3_stmt_status(s_, SQLITE_STMTSTATUS_REPREPARE, 0);
        // The names are rebuilt only when the re-prepare counter has moved, and callers share one
        // list.
        if (!names_ || prepared != namesPrepared_) {
            const int count = sqlite3_column_count(s_);
            auto names = std::make_shared<QStringList>();
            names->reserve(count);
            for (int i = 0; i < count; ++i)
                names->append(QString::fromUtf8(sqlite3_column_name(s_, i)));
            names_ = names;
            namesPrepared_ = prepared;
        }
        return names_;
    }
    int affected() const override { return affected_; }
    QString error() const override { return error_; }
    // After the reset, rc_ is DONE, so next() returns false until the next run.
    void finish() override {
        sqlite3_reset(s_);
        rc_ = SQLITE_DONE;
        pending_ = false;
    }

private:
    // The column's text as stored (UTF-8), valid until the next step.
    QUtf8StringView utf8(int col) const {
        // The text pointer is taken before the byte count, as with blobs.
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(s_, col));
        return QUtf8StringView(data, sqlite3_column_bytes(s_, col));
    }
    // A large report repeats a house's number, name and owner on each of its records: a text
    // with the same bytes as the one read last from its column shares that one's string.
    QString sharedText(int col, QUtf8StringView t) const {
        // Only the last text of each column is remembered. For rows reading "A1", "A1", "B2", the
        // second read reuses the first string and the third converts again.
        if (size_t(col) >= lastTexts_.size()) lastTexts_.resize(size_t(col) + 1);
        auto& [bytes, text] = lastTexts_[size_t(col)];
        if (bytes.size() != size_t(t.size()) || std::memcmp(bytes.data(), t.data(), bytes.size())) {
            bytes.assign(t.data(), size_t(t.size()));
            text = t.toString().trimmed();
        }
        return text;
    }
    // A byte a text with blanks at that end may have there: an ASCII blank or part of a
    // multi-byte character (the ideographic space, a no-break space).
    static bool isBlankEnd(char c) { return uchar(c) <= ' ' || uchar(c) >= 0x80; }
    // A null variant binds NULL whatever its type. Ints and bools bind as 64-bit integers, dates
    // as ISO text, and everything else as text. SQLITE_TRANSIENT makes SQLite copy the data, so
    // the temporaries may go once the call returns.
    bool bind(int i, const QVariant& v) {
        if (v.isNull()) return sqlite3_bind_null(s_, i) == SQLITE_OK;
        switch (v.typeId()) {
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                return sqlite3_bind_blob(s_, i, b.constData(), int(b.size()), SQLITE_TRANSIENT) ==
                       SQLITE_OK;
            }
            case QMetaType::Int:
            case QMetaType::Bool:
            case QMetaType::UInt:
            case QMetaType::LongLong:
                return sqlite3_bind_int64(s_, i, v.toLongLong()) == SQLITE_OK;
            case QMetaType::Double:
                return sqlite3_bind_double(s_, i, v.toDouble()) == SQLITE_OK;
            case QMetaType::QDateTime:
                return text(i, v.toDateTime().toString(Qt::ISODateWithMs));
            case QMetaType::QDate:
                return text(i, v.toDate().toString(Qt::ISODate));
            default:
                return text(i, v.toString());
        }
    }
    bool text(int i, const QString& t) {
        // The length is in bytes, two per UTF-16 unit.
        return sqlite3_bind_text16(s_, i, t.utf16(), int(t.size() * sizeof(QChar)),
                                   SQLITE_TRANSIENT) == SQLITE_OK;
    }
    bool failed() {
        // The message is read before the reset. rc_ and pending_ are then cleared so next()
        // reports no rows.
        error_ = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_reset(s_);
        rc_ = SQLITE_DONE;
        pending_ = false;
        return false;
    }

    sqlite3* db_;
    sqlite3_stmt* s_;
    // The result of the last step; pending_ is true while the row fetched by run() has not yet
    // been handed out.
    int rc_ = SQLITE_DONE;
    bool pending_ = false;
    int affected_ = 0;
    QString error_;
    std::shared_ptr<const QStringList> names_;
    int namesPrepared_ = 0;
    // One slot per column, holding the last bytes and their converted string; mutable because
    // text() is const.
    mutable std::vector<std::pair<std::string, QString>> lastTexts_;
};

}  // namespace

std::unique_ptr<Statement> prepareKept(QSqlDatabase& db, sqlite3* handle, const QString& sql,
                                       QString* error) {
    if (handle) {
        sqlite3_stmt* s = nullptr;
        // Compiled with a hint that the statement is kept and reused. Only the first statement of
        // the text is compiled. On failure the message goes to *error and null is returned.
        if (sqlite3_prepare16_v3(handle, sql.utf16(), int(sql.size() * sizeof(QChar)),
                                 SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
            *error = QString::fromUtf8(sqlite3_errmsg(handle));
            sqlite3_finalize(s);
            return nullptr;
        }
        return std::make_unique<SqliteStatement>(handle, s);
    }
    // Without a raw handle the statement is prepared through Qt, and its error is passed on when
    // preparing fails.
    auto q = std::make_unique<QtStatement>(db, sql, true);
    if (!q->prepared()) {
        *error = q->error();
        return nullptr;
    }
    return q;
}

// Unprepared, so a run without values executes the text directly.
std::unique_ptr<Statement> oneUse(QSqlDatabase& db, const QString& sql) {
    return std::make_unique<QtStatement>(db, sql, false);
}

StatementCache::EntryPtr StatementCache::take(const QString& sql) {
    const auto found = index_.constFind(sql);
    // Unknown SQL, or an entry already in use, gives null, and the caller then prepares a
    // statement of its own.
    if (found == index_.constEnd()) return nullptr;
    EntryPtr entry = **found;
    if (entry->busy) return nullptr;
    // splice moves the node to the front without invalidating the list positions held in index_.
    order_.splice(order_.begin(), order_, *found);
    entry->busy = true;
    return entry;
}

void StatementCache::keep(const EntryPtr& entry) {
    // SQL already cached leaves the cache unchanged, and the entry passed in is not stored.
    if (index_.contains(entry->sql)) return;
    // Entries are evicted from the back. With capacity 2 and [A, B], keeping C evicts B and leaves
    // [C, A]; the evicted entry's flag is cleared, so dropping it later does nothing.
    while (int(order_.size()) >= capacity_) {
        order_.back()->cached = false;
        index_.remove(order_.back()->sql);
        order_.pop_back();
    }
    order_.push_front(entry);
    index_.insert(entry->sql, order_.begin());
    entry->cached = true;
}

void StatementCache::drop(const EntryPtr& entry) {
    // An entry not cached, whether evicted or never kept, returns without a lookup.
    if (!entry->cached) return;
    const auto found = index_.find(entry->sql);
    if (found == index_.end()) return;
    order_.erase(*found);
    index_.erase(found);
    entry->cached = false;
}

void StatementCache::clear() {
    // Flags are cleared first, so entries still held by callers know they are no longer cached.
    for (const auto& e : order_) e->cached = false;
    index_.clear();
    order_.clear();
}

}  // namespace wy
