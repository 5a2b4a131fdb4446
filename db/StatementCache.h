#pragma once
// The prepared statements of one connection, kept by their SQL text for the next call: a window
// runs the same few statements again and again, and preparing one costs more than running it
// (a parse on SQLite, a round trip to the server on PostgreSQL). Bounded, least recently used
// out first. Only TDm uses it.
//
// On SQLite a kept statement is the engine's own (sqlite3_stmt): SQLite prepares it again by
// itself when another program changed the schema, and Qt's driver, which sizes its row before
// that happens, would then write past the row for a statement whose columns changed. Reading it
// directly also skips a copy of every row. On the server it is a Qt query prepared there.
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <list>
#include <memory>

#include "db/Cursor.h"
#include "db/TDm.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wy {

// One statement: run with values, then read row by row, each value as a QVariant (a Row) or by
// type where it stands (the Cursor).
class Statement : public Cursor {
public:
    // Binds the values in order and runs the statement up to its first row. False on an error.
    virtual bool run(const Binds& binds) = 0;
    virtual bool next() = 0;
    virtual QVariant value(int col) const = 0;
    virtual std::shared_ptr<const QStringList> columns() = 0;
    virtual int affected() const = 0;
    virtual QString error() const = 0;
    // Ends the reading: no open cursor, no read lock kept.
    virtual void finish() = 0;
};

// Prepares `sql` for keeping: the engine's own statement on SQLite, a Qt query elsewhere. Null
// with `error` set when the engine refuses the text.
std::unique_ptr<Statement> prepareKept(QSqlDatabase& db, sqlite3* handle, const QString& sql,
                                       QString* error);
// A Qt query for one use (statements that are not kept). Runs unprepared when there are no
// values, so a text of several statements (a server function file) runs whole.
std::unique_ptr<Statement> oneUse(QSqlDatabase& db, const QString& sql);

class StatementCache {
public:
    struct Entry {
        QString sql;
        std::unique_ptr<Statement> statement;
        bool busy = false;    // lent out: a streaming read may still be reading it
        bool cached = false;  // kept in the cache (a fresh one for a nested use is not)
    };
    using EntryPtr = std::shared_ptr<Entry>;

    explicit StatementCache(int capacity = 96) : capacity_(capacity) {}

    // The kept statement of this text, now marked busy; null when there is none or it is busy.
    EntryPtr take(const QString& sql);
    // Keeps a newly prepared statement (busy) unless one of that text is already kept; the least
    // recently used goes when the cache is full (a busy one lives on with its borrower).
    void keep(const EntryPtr& entry);
    void drop(const EntryPtr& entry);
    void clear();
    int size() const { return int(order_.size()); }

private:
    int capacity_;
    std::list<EntryPtr> order_;  // most recently used first
    QHash<QString, std::list<EntryPtr>::iterator> index_;
};

// A statement lent by the cache (or prepared for one use). When it goes, it is finished: no
// cursor stays open and SQLite keeps no read lock, which would stall checkpoints, a backup and
// a restore.
class CachedStatement {
public:
    explicit CachedStatement(StatementCache::EntryPtr entry) : entry_(std::move(entry)) {}
    CachedStatement(CachedStatement&&) = default;
    CachedStatement& operator=(CachedStatement&&) = delete;
    CachedStatement(const CachedStatement&) = delete;
    ~CachedStatement() {
        if (!entry_) return;
        entry_->statement->finish();
        entry_->busy = false;
    }
    Statement& operator*() { return *entry_->statement; }
    Statement* operator->() { return entry_->statement.get(); }

private:
    StatementCache::EntryPtr entry_;
};

}  // namespace wy
