#pragma once
// The data module: the one database connection of the program and the way every window runs
// SQL on it. Values are always bound; results are read whole, so no query stays open between
// commands; NULL reads as 0 or as empty text. Statements are prepared once per connection and
// kept by their text (db/StatementCache.h).
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>

#include "db/Money.h"

struct sqlite3;

namespace wy {

class StatementCache;
class CachedStatement;
class Cursor;

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What to show the person for an error a handler caught: "该功能模块尚未安装。" for a missing
// table (MissingTableError, db/EngineErrors.h), the error's text for any other.
QString errorMessage(const std::exception& e);

// One result row. Columns are found by position or, ignoring letter case, by name.
class Row {
public:
    Row() = default;
    Row(QVector<QVariant> values, std::shared_ptr<const QStringList> names)
        : values_(std::move(values)), names_(std::move(names)) {}

    int size() const { return int(values_.size()); }
    int indexOf(const QString& column) const;
    bool isNull(int col) const { return col < 0 || col >= size() || values_[col].isNull(); }
    QVariant value(int col) const { return col >= 0 && col < size() ? values_[col] : QVariant(); }
    QVariant value(const QString& column) const { return value(indexOf(column)); }

    // Trimmed text; NULL reads as empty text. Numbers read as the database would show them.
    QString text(int col) const;
    QString text(const QString& column) const { return text(indexOf(column)); }
    // Untrimmed text.
    QString raw(int col) const;
    // Integer; NULL or non-numeric text reads as 0.
    qint64 integer(int col) const;
    qint64 integer(const QString& column) const { return integer(indexOf(column)); }
    // Areas, readings, coefficients: exact to four decimals; NULL or words read as 0.
    Decimal decimal(int col) const { return Decimal::fromVariant(value(col)); }
    Decimal decimal(const QString& column) const { return decimal(indexOf(column)); }
    Money money(int col) const { return Money::fromVariant(value(col)); }
    Money money(const QString& column) const { return money(indexOf(column)); }
    QStringList columns() const { return names_ ? *names_ : QStringList(); }

private:
    QVector<QVariant> values_;
    std::shared_ptr<const QStringList> names_;
};

using Rows = QVector<Row>;
using Binds = QVariantList;

class TDm {
public:
    enum class Engine { SQLite, PostgreSQL };

    struct Options {
        // SQLite: the data file. PostgreSQL: a connection text "host=… port=… dbname=… user=…
        // password=…" (server mode).
        QString path;
        Engine engine = Engine::SQLite;
        bool demoData = true;       // a new file gets the demonstration office
        bool durable = true;        // every commit reaches the disk before it returns
        int busyTimeoutMs = 15000;  // how long a statement waits for another program's lock
        // A new data file is built on a thread of its own while the program goes on (the login
        // window shows at once); the first statement waits for it and reports its failure.
        bool createInBackground = false;
    };

    // Why a data file was refused. The file is left as it was in every case.
    struct OpenError : std::runtime_error {
        enum Kind { CannotOpen, NotDatabase, NotOurs, Newer, Locked, Failed } kind;
        OpenError(Kind k, const QString& message)
            : std::runtime_error(message.toStdString()), kind(k) {}
        QString message() const { return QString::fromStdString(what()); }
    };

    // Opens the data, creating a new file from the shipped schema when it does not exist and
    // upgrading an older one in place. Throws OpenError.
    explicit TDm(const Options& options);
    // No data open yet: every statement throws OpenError until reopen() succeeds.
    TDm();
    ~TDm();
    TDm(const TDm&) = delete;
    TDm& operator=(const TDm&) = delete;

    // Applies a server connection text ("host=… port=… dbname=… user=… password=…", read as
    // db/ServerConnection.h reads it). Throws OpenError for text that cannot be read.
    static void setServerConnection(QSqlDatabase& db, const QString& connection);
    // Connects to the server and leaves at once, reading and making nothing: whether the
    // connection settings reach it. Throws OpenError with what is wrong.
    static void tryServer(const QString& connection);

    // Closes the data in use and opens `options` in its place (the connection was changed at
    // the login window, where no window and no transaction is open). Throws OpenError; then
    // every statement reports that failure until a later reopen() succeeds.
    void reopen(const Options& options);
    // Whether the data is open (false after a refused reopen()).
    bool isOpen() const { return openFailure_.isEmpty(); }
    // Which data is in use, for the person: the data file, or the server and its database
    // (never the password).
    QString describe() const { return describe(options_); }
    static QString describe(const Options& options);

    Engine engine() const { return options_.engine; }
    const Options& options() const { return options_; }
    QSqlDatabase& connection() {
        ensureOpen();
        return db_;
    }
    int schemaVersion();
    static int latestSchemaVersion();
    bool createdNow() const { return createdNow_; }
    // The options of a second connection to the same data, for a job on a worker thread
    // (core/Job.h): never creates or fills anything. Waits for a data file still being built.
    // Throws DbError inside a transaction: the job would wait for this connection's write lock.
    Options jobOptions();

    // Runs one statement with bound values ("?" placeholders). Throws DbError.
    void exec(const QString& sql, const Binds& binds = {});
    // Number of rows the last exec() changed.
    int affected() const { return affected_; }
    Rows rows(const QString& sql, const Binds& binds = {});
    // Reads a large result one row at a time, never holding it whole: `perRow` sees each row
    // (valid only during the call) and returns false to stop early. The query is open only
    // while this runs; run no other statement on this connection from inside `perRow`.
    void forEachRow(const QString& sql, const Binds& binds,
                    const std::function<bool(const Row&)>& perRow);
    // The same for a large result read by column where it stands (db/Cursor.h): the cursor
    // reads a record's integers, exact amounts and texts without a Row or a QVariant per value;
    // reports read their records so. Valid only during the call, like the row above.
    void forEachRecord(const QString& sql, const Binds& binds,
                       const std::function<bool(const Cursor&)>& perRecord);
    // The first row, or an empty row (every column reads NULL) when there is none.
    Row first(const QString& sql, const Binds& binds = {});
    bool exists(const QString& sql, const Binds& binds = {});
    // The first column of the first row.
    QString text(const QString& sql, const Binds& binds = {});
    qint64 integer(const QString& sql, const Binds& binds = {});
    Money money(const QString& sql, const Binds& binds = {});

    // Transactions: BEGIN takes the write lock at once (a second program waits for it, up to
    // the busy time-out), so keys computed inside never collide. Nested levels are savepoints.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return depth_; }

    // The next serial key of a table: one more than any key the table ever had, even when those
    // rows are gone (the high-water mark in Tb_SYS_KeyMark, or the largest key present when it
    // is larger). Call inside a transaction, and insert before committing: the mark moves with
    // the transaction, so a rolled-back add gives its key out again.
    qint64 nextKey(const QString& table, const QString& column = QStringLiteral("BH"));
    // `count` keys in a row for a bulk insert (house generation, a pasted grid): returns the
    // first; the mark moves past the last, so none of them is given out again.
    qint64 reserveKeys(const QString& table, int count,
                       const QString& column = QStringLiteral("BH"));

    bool tableExists(const QString& table);

    // Runs a script of statements separated by ";" (schema steps, data).
    void runScript(const QString& script);
    static QStringList splitStatements(const QString& script);

    // Forgets every kept prepared statement. Done here whenever the schema may have changed
    // (a schema statement, a script, an upgrade, a restore) and when the connection is opened;
    // code that reopens or re-establishes the connection calls it too.
    void clearStatementCache();
    int cachedStatements() const;

    // Backup and restore of the embedded database (db/TDmBackup.cpp). `progress` is told the
    // work done and the total; returning false cancels, which leaves everything as it was and
    // makes the call return false.
    using ProgressFn = std::function<bool(int done, int total)>;
    // A copy of the whole data into one file (db/Backup.h: backupDataFile on this data file),
    // checked first and put in place only when complete. Throws DbError.
    bool backupTo(const QString& file, const ProgressFn& progress = {});
    // Replaces the whole data with a file made by this program. The file is checked (a database,
    // ours, not from a newer build, every table of its version, not damaged), copied aside and
    // upgraded to this build's schema before the data is replaced in one transaction, so a
    // refused, failed or cancelled restore leaves the data exactly as it was. The data is checked
    // afterwards. Throws OpenError for a refused file, DbError when the replacement fails.
    bool restoreFrom(const QString& file, const ProgressFn& progress = {});
    // Whether the file starts like an SQLite database.
    static bool hasDatabaseHeader(const QString& file);

private:
    void open();
    void closeConnection();
    void openSqlite();
    void ensureOpen();
    void openServer();  // db/TDmServer.cpp
    // A statement failed with `error`: when the server connection was lost, connects again
    // (once) and says whether the statement may run once more (it commits nothing); otherwise
    // throws why not. False when the connection is not lost. Inside a transaction that the lost
    // connection took with it, refuses every statement. db/TDmServer.cpp.
    bool resumeAfterLostConnection(const QString& sql, const QString& error);
    QString reconnect();
    std::optional<CachedStatement> tryStatement(const QString& sql, const Binds& binds,
                                                QString* error);
    void prepareServerSchema();
    void createServerFunctions();
    void configureConnection();
    void runConnectionScripts();
    void createSchema(bool demo);
    QString stepScript(const QString& file);
    void upgrade();
    void registerFunctions();
    CachedStatement prepared(const QString& sql, const Binds& binds);
    [[noreturn]] void fail(const QString& engineText);
    void logEngineErrors();
    sqlite3* sqliteHandle();

    Options options_;
    QString name_;
    QSqlDatabase db_;
    int depth_ = 0;
    int affected_ = 0;
    bool createdNow_ = false;
    std::future<void> creation_;  // a new file being built in the background
    QString openFailure_;
    // Engine errors explained to the person, for the operation log once their work rolled back.
    QStringList engineErrors_;
    bool loggingErrors_ = false;
    // The server connection was lost inside the open transaction: its statements are refused
    // and its rollback sends nothing, until the outermost level has ended.
    bool transactionLost_ = false;
    bool reconnecting_ = false;
    std::unique_ptr<StatementCache> statements_;
};

// RAII guard: rolls the transaction back unless commit() was called.
class Transaction {
public:
    explicit Transaction(TDm& dm) : dm_(dm) { dm_.begin(); }
    ~Transaction() {
        if (!done_) {
            try {
                dm_.rollback();
            } catch (...) {
            }
        }
    }
    void commit() {
        dm_.commit();
        done_ = true;
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    TDm& dm_;
    bool done_ = false;
};

// A text value as an SQL string literal, for the few places where a condition text must be
// composed (place pickers, the query wizard). Everything else binds its values.
QString sqlQuote(const QString& text);

}  // namespace wy
