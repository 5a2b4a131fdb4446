#include "db/TDm.h"

#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QResource>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <cmath>

#include "db/Cursor.h"
#include "db/DataFiles.h"
#include "db/EngineErrors.h"
#include "db/ServerConnection.h"
#include "db/SqlFunctions.h"
#include "db/StatementCache.h"

namespace wy {

namespace {

std::atomic<int> connectionCounter{0};

QStringList resourceFiles(const QString& dir) {
    QStringList files = QDir(dir).entryList({"*.sql"}, QDir::Files, QDir::Name);
    for (auto& f : files) f = dir + '/' + f;
    return files;
}

int stepNumber(const QString& file) {
    return QFileInfo(file).fileName().section('_', 0, 0).toInt();
}

QString readResource(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) throw DbError("missing " + file.toStdString());
    return QString::fromUtf8(f.readAll());
}

QString errorText(const QSqlError& e) {
    QString t = e.databaseText().trimmed();
    return t.isEmpty() ? e.text().trimmed() : t;
}

bool isLockText(const QString& text) {
    return text.contains("locked", Qt::CaseInsensitive) ||
           text.contains("busy", Qt::CaseInsensitive);
}

bool isLockError(const std::exception& e) {
    return isLockText(engineText(e));
}

using OpenError = TDm::OpenError;

// Where the data file lives, checked before anything is opened or built, so that a place the
// program cannot write is reported at start, by what is wrong with it.
void checkDataPlace(const QString& path) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        throw OpenError(OpenError::CannotOpen,
                        QStringLiteral("无法建立数据文件所在的文件夹:%1").arg(folder));
    if (info.exists() && info.isFile() && !info.isWritable())
        throw OpenError(OpenError::CannotOpen,
                        QStringLiteral("数据文件是只读的,请取消它的只读属性或把它复制到可以写入的"
                                       "位置:%1")
                            .arg(path));
    // The engine keeps its write-ahead log beside the data file.
    if (!QFileInfo(folder).isWritable())
        throw OpenError(OpenError::CannotOpen,
                        QStringLiteral("数据文件所在的文件夹是只读的,请把数据文件放到可以写入的"
                                       "文件夹:%1")
                            .arg(folder));
}

// The demonstration office built with the program (tools/wydemo, by this build's own steps and
// scripts); absent from a program built without it, which runs the scripts.
const QString kPrebuiltOffice = QStringLiteral(":/prebuilt/demo_office.db");

bool usesPrebuiltOffice(const TDm::Options& o) {
    return o.demoData && QFile::exists(kPrebuiltOffice);
}

// Puts the pre-built office at `path` as a built file is put there: copied aside (readable by
// its owner only), synced, then renamed, so a half-made file never takes the data file's name.
// Opening it afterwards checks and upgrades it like any file.
void copyPrebuiltOffice(const QString& path) {
    const QString temp = workFileName(path, "new");
    // Stored uncompressed in the program (CMakeLists.txt), so the bytes are copied straight from
    // the program's file: unpacking them took the builder thread longer than the copy, on a
    // machine whose other core is showing the login window.
    const QByteArray bytes = QResource(kPrebuiltOffice).uncompressedData();
    QFile to(temp);
    bool copied = !bytes.isEmpty() && createOwnerOnlyFile(temp) &&
                  to.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) &&
                  writeProgramBytes(to.handle(), bytes);
    // On the disk before it takes its name: its bytes and its size are all a new file needs.
    copied = copied && ::fdatasync(to.handle()) == 0;
    to.close();
    if (!copied) {
        QFile::remove(temp);
        throw OpenError(OpenError::CannotOpen, QStringLiteral("无法建立数据文件:%1").arg(path));
    }
    if (!QFile::rename(temp, path)) QFile::remove(temp);  // another program made it first
}

}  // namespace

QString errorMessage(const std::exception& e) {
    if (dynamic_cast<const MissingTableError*>(&e)) return QStringLiteral("该功能模块尚未安装。");
    return QString::fromStdString(e.what());
}

// ---------------------------------------------------------------- Row

int Row::indexOf(const QString& column) const {
    if (!names_) return -1;
    for (int i = 0; i < names_->size(); ++i)
        if (names_->at(i).compare(column, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString Row::raw(int col) const {
    return storedText(value(col));
}

QString Row::text(int col) const {
    return raw(col).trimmed();
}

qint64 Row::integer(int col) const {
    return storedInteger(value(col));
}

QString sqlQuote(const QString& text) {
    QString t = text;
    t.replace('\'', QLatin1String("''"));
    return '\'' + t + '\'';
}

// ---------------------------------------------------------------- opening

TDm::TDm(const Options& options) : options_(options) {
    open();
}

TDm::TDm() : openFailure_(QStringLiteral("尚未打开数据。")) {}

void TDm::open() {
    name_ = QString("wy%1").arg(connectionCounter++);
    if (options_.engine != Engine::SQLite) {
        openServer();
        return;
    }
    checkDataPlace(options_.path);
    // Half-made files of an earlier program that was stopped (never those of a running one).
    removeLeftovers(QFileInfo(options_.path).absolutePath());
    if (options_.createInBackground && !QFileInfo::exists(options_.path)) {
        Options builder = options_;
        builder.createInBackground = false;
        // The builder's own connection lives and dies on its thread. A copied office needs no
        // connection there: the first statement's open checks it.
        creation_ = std::async(std::launch::async, [builder] {
            if (usesPrebuiltOffice(builder))
                copyPrebuiltOffice(builder.path);
            else
                TDm made(builder);
        });
        createdNow_ = true;
    } else {
        openSqlite();
    }
}

void TDm::reopen(const Options& options) {
    if (depth_ > 0) throw DbError("the data is changed inside a transaction");
    closeConnection();
    options_ = options;
    createdNow_ = false;
    openFailure_.clear();
    engineErrors_.clear();
    transactionLost_ = false;
    try {
        open();
    } catch (const OpenError& e) {
        closeConnection();
        openFailure_ = e.message();
        throw;
    }
}

QString TDm::describe(const Options& options) {
    if (options.engine == Engine::SQLite)
        return QStringLiteral("数据文件 %1").arg(QDir::toNativeSeparators(options.path));
    try {
        return ServerConnection::parse(options.path).describe();
    } catch (const std::exception&) {
        return QStringLiteral("数据库服务器");
    }
}

void TDm::ensureOpen() {
    if (!openFailure_.isEmpty()) throw OpenError(OpenError::Failed, openFailure_);
    if (!creation_.valid()) return;
    auto pending = std::move(creation_);
    try {
        pending.get();  // the builder's failure, if any
        openSqlite();
    } catch (const std::exception& e) {
        // Every later statement reports the same, rather than running on no connection.
        openFailure_ = QString::fromStdString(e.what());
        throw OpenError(OpenError::Failed, openFailure_);
    }
}

TDm::~TDm() {
    closeConnection();
}

void TDm::closeConnection() {
    if (creation_.valid()) {
        try {
            creation_.get();
        } catch (...) {
        }
    }
    while (depth_ > 0) {
        try {
            rollback();
        } catch (...) {
            break;
        }
    }
    depth_ = 0;
    // The kept statements go before their connection.
    statements_.reset();
    {
        QSqlDatabase none;
        db_ = none;
    }
    if (!name_.isEmpty()) QSqlDatabase::removeDatabase(name_);
}

int TDm::latestSchemaVersion() {
    int latest = 0;
    for (const auto& f : resourceFiles(":/db/sql")) latest = std::max(latest, stepNumber(f));
    return latest;
}

void TDm::configureConnection() {
    if (options_.engine != Engine::SQLite) return;
    registerFunctions();
    exec("PRAGMA busy_timeout=" + QString::number(options_.busyTimeoutMs));
}

// Every connection's own scratch tables: TEMP tables, so that two workstations never see each
// other's rows. One script per file in db/connection; a file of the same name in
// db/pg/connection replaces it on PostgreSQL.
void TDm::runConnectionScripts() {
    for (const auto& f : resourceFiles(":/db/connection")) {
        const QString pg = ":/db/pg/connection/" + QFileInfo(f).fileName();
        runScript(
            readResource(options_.engine == Engine::PostgreSQL && QFile::exists(pg) ? pg : f));
    }
}

void TDm::registerFunctions() {
    QVariant h = db_.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return;
    sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
    if (handle) registerSqliteFunctions(handle);
}

void TDm::openSqlite() {
    const QString path = options_.path;
    QFileInfo info(path);
    if (!info.exists()) {
        // A new file is built beside its final place and moved there whole, so a program that
        // stops half-way never leaves a partly made data file behind.
        QString temp = workFileName(path, "new");
        // The demonstration office comes pre-built with the program. An office without
        // demonstration data (or a program built without the copy) runs the steps.
        if (usesPrebuiltOffice(options_)) {
            copyPrebuiltOffice(path);
        } else {
            db_ = QSqlDatabase::addDatabase("QSQLITE", name_);
            db_.setDatabaseName(temp);
            // Readable by its owner only: the data holds the operators' passwords.
            if (!createOwnerOnlyFile(temp) || !db_.open())
                throw OpenError(OpenError::CannotOpen, QStringLiteral("无法建立数据文件:%1\n%2")
                                                           .arg(path, errorText(db_.lastError())));
            configureConnection();
            try {
                // No syncs while the file is made: it is nobody's data until it is complete and
                // renamed, and a failed build is deleted. One sync below, before the rename, puts
                // the whole file on the disk; each sync here cost the first start more than
                // building the demonstration office did.
                exec("PRAGMA journal_mode=MEMORY");
                exec("PRAGMA synchronous=OFF");
                createSchema(options_.demoData);
                // Left in write-ahead mode, so the first real open has nothing to change.
                exec("PRAGMA journal_mode=WAL");
            } catch (const std::exception& e) {
                clearStatementCache();
                db_.close();
                QFile::remove(temp);
                throw OpenError(OpenError::Failed,
                                QStringLiteral("无法建立数据文件:%1\n%2")
                                    .arg(path, QString::fromStdString(e.what())));
            }
            clearStatementCache();
            db_.close();
            QFile made(temp);
            if (!made.open(QIODevice::ReadWrite) || ::fsync(made.handle()) != 0) {
                QFile::remove(temp);
                throw OpenError(OpenError::Failed, QStringLiteral("无法建立数据文件:%1").arg(path));
            }
            if (!QFile::rename(temp, path)) QFile::remove(temp);  // another program made it first
        }
        createdNow_ = true;
        info = QFileInfo(path);
    }

    if (!info.isFile() || !info.isReadable() || !info.isWritable())
        throw OpenError(OpenError::CannotOpen, QStringLiteral("无法打开数据文件:%1").arg(path));
    {
        // Look at the header before handing the file to the engine, so that a file that is not
        // a database is never touched.
        if (!hasDatabaseHeader(path))
            throw OpenError(OpenError::NotDatabase,
                            QStringLiteral("所选文件不是数据库文件:%1").arg(path));
    }
    if (!db_.isValid()) db_ = QSqlDatabase::addDatabase("QSQLITE", name_);
    db_.setDatabaseName(path);
    if (!db_.open())
        throw OpenError(
            OpenError::CannotOpen,
            QStringLiteral("无法打开数据文件:%1\n%2").arg(path, errorText(db_.lastError())));
    configureConnection();

    int version = 0;
    try {
        if (!tableExists("Tb_SYS_Version"))
            throw OpenError(OpenError::NotOurs,
                            QStringLiteral("所选文件不是本系统的数据文件:%1").arg(path));
        version = int(integer("SELECT MAX(Version) FROM Tb_SYS_Version"));
    } catch (const DbError& e) {
        if (isLockError(e))
            throw OpenError(OpenError::Locked,
                            QStringLiteral("数据文件正被其他程序占用,请稍后再试:%1").arg(path));
        throw OpenError(
            OpenError::NotDatabase,
            QStringLiteral("所选文件不是数据库文件或已经损坏:%1\n%2").arg(path, engineText(e)));
    }
    if (version > latestSchemaVersion())
        throw OpenError(
            OpenError::Newer,
            QStringLiteral(
                "数据文件由较新版本的程序建立(版本%1),本程序只能打开版本%2及以前的数据文件:%3")
                .arg(version)
                .arg(latestSchemaVersion())
                .arg(path));
    try {
        exec(options_.durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
        upgrade();
        // Write-ahead log (readers never wait for a writer, a commit survives a crash), chosen
        // only now that the file is accepted and current: a refused file stays byte for byte.
        exec("PRAGMA journal_mode=WAL");
        runConnectionScripts();
    } catch (const DbError& e) {
        if (isLockError(e))
            throw OpenError(OpenError::Locked,
                            QStringLiteral("数据文件正被其他程序占用,请稍后再试:%1").arg(path));
        throw OpenError(OpenError::Failed,
                        QStringLiteral("无法打开数据文件:%1\n%2").arg(path, engineText(e)));
    }
}

int TDm::schemaVersion() {
    return int(integer("SELECT MAX(Version) FROM Tb_SYS_Version"));
}

// A schema step as this engine runs it: on the server a file of the same name in db/pg/sql runs
// just before it (what only the server needs), and each "-- key mark: TABLE COLUMN" line becomes
// this engine's delete trigger that raises the table's key mark (on the server with the trigger
// function of that key column, made again each time: the one place the two engines' trigger
// syntax differs).
QString TDm::stepScript(const QString& file) {
    const QString pg = ":/db/pg/sql/" + QFileInfo(file).fileName();
    const bool server = options_.engine == Engine::PostgreSQL;
    QString script = readResource(file);
    if (server && QFile::exists(pg)) script = readResource(pg) + "\n" + script;
    static const QRegularExpression keyMark(QStringLiteral("^-- key mark: (\\w+) (\\w+)$"),
                                            QRegularExpression::MultilineOption);
    QString out;
    qsizetype from = 0;
    for (auto it = keyMark.globalMatch(script); it.hasNext();) {
        const auto m = it.next();
        const QString table = m.captured(1), column = m.captured(2).toLower();
        const QString trigger = "Tr_" + table.mid(3) + "_Key";
        out += script.mid(from, m.capturedStart() - from);
        if (server)
            out += "CREATE OR REPLACE FUNCTION wy_mark_deleted_" + column +
                   "() RETURNS trigger AS $$\nBEGIN\n  INSERT INTO Tb_SYS_KeyMark (TB, MK) VALUES "
                   "(lower(TG_TABLE_NAME) || '." +
                   column + "', OLD." + column +
                   ")\n    ON CONFLICT (TB) DO UPDATE SET MK = GREATEST(Tb_SYS_KeyMark.MK, "
                   "excluded.MK);\n  RETURN NULL;\nEND $$ LANGUAGE plpgsql;\n"
                   "CREATE OR REPLACE TRIGGER " +
                   trigger + " AFTER DELETE ON " + table +
                   " FOR EACH ROW EXECUTE FUNCTION wy_mark_deleted_" + column + "();";
        else
            out += "CREATE TRIGGER IF NOT EXISTS " + trigger + " AFTER DELETE ON " + table +
                   " FOR EACH ROW BEGIN\n  INSERT INTO Tb_SYS_KeyMark (TB, MK) VALUES ('" +
                   table.toLower() + "." + column + "', OLD." + column +
                   ")\n    ON CONFLICT (TB) DO UPDATE SET MK = MAX(MK, excluded.MK);\nEND;";
        from = m.capturedEnd();
    }
    return out + script.mid(from);
}

void TDm::createSchema(bool demo) {
    bool own = depth_ == 0;
    if (own) begin();
    for (const auto& f : resourceFiles(":/db/sql")) runScript(stepScript(f));
    exec("INSERT INTO Tb_SYS_Version (Version) VALUES (?)", {latestSchemaVersion()});
    if (demo)
        for (const auto& f : resourceFiles(":/db/demo")) runScript(readResource(f));
    if (own) commit();
}

void TDm::upgrade() {
    const int latest = latestSchemaVersion();
    if (schemaVersion() >= latest) return;
    // All steps in one transaction: an upgrade that fails anywhere leaves the file as it was.
    Transaction t(*this);
    // Another program may have upgraded while this one waited for the lock.
    const int from = schemaVersion();
    for (const auto& f : resourceFiles(":/db/sql")) {
        const int step = stepNumber(f);
        if (step <= from) continue;
        runScript(stepScript(f));
    }
    exec("DELETE FROM Tb_SYS_Version");
    exec("INSERT INTO Tb_SYS_Version (Version) VALUES (?)", {latest});
    t.commit();
}

// ---------------------------------------------------------------- statements

namespace {

QString firstWord(const QString& sql) {
    qsizetype i = 0;
    while (i < sql.size()) {
        if (sql[i].isSpace()) {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            while (i < sql.size() && sql[i] != '\n') ++i;
        } else {
            break;
        }
    }
    qsizetype end = i;
    while (end < sql.size() && sql[end].isLetter()) ++end;
    return sql.mid(i, end - i).toUpper();
}

// Statements that change the schema or the connection's settings: after one, the kept
// statements are forgotten (on the server a kept plan of a dropped table breaks).
bool isSchemaStatement(const QString& word) {
    static const QStringList words = {"CREATE", "DROP",   "ALTER",   "PRAGMA", "VACUUM",
                                      "ATTACH", "DETACH", "REINDEX", "ANALYZE"};
    return words.contains(word);
}

// What is kept: the statements that read and write data (the server prepares no others).
bool isKept(const QString& word) {
    static const QStringList words = {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH", "VALUES"};
    return words.contains(word);
}

// Text from an empty field is empty text, never NULL.
Binds boundValues(const Binds& binds) {
    Binds out = binds;
    for (QVariant& v : out)
        if (v.typeId() == QMetaType::QString && v.toString().isNull()) v = QString("");
    return out;
}

}  // namespace

void TDm::clearStatementCache() {
    if (statements_) statements_->clear();
}

int TDm::cachedStatements() const {
    return statements_ ? statements_->size() : 0;
}

std::optional<CachedStatement> TDm::tryStatement(const QString& sql, const Binds& binds,
                                                 QString* error) {
    const QString word = firstWord(sql);
    if (!isKept(word)) {
        auto e = std::make_shared<StatementCache::Entry>();
        e->sql = sql;
        e->statement = oneUse(db_, sql);
        e->busy = true;
        const bool ok = e->statement->run(binds);
        if (isSchemaStatement(word)) clearStatementCache();
        CachedStatement s(e);
        if (ok) return s;
        *error = s->error();
        return std::nullopt;
    }
    if (!statements_) statements_ = std::make_unique<StatementCache>();
    // A kept statement still being read (a streaming read running the same text inside its
    // loop) is not taken: that use gets a fresh one of its own.
    StatementCache::EntryPtr e = statements_->take(sql);
    if (e) {
        if (e->statement->run(binds)) return CachedStatement(e);
        // A kept statement can fail where a new one would not (the server's plan of a table
        // dropped and made again): forget it and prepare again, once. Not after a lock wait,
        // which would only wait twice, nor inside a server transaction, which the error ended.
        *error = e->statement->error();
        statements_->drop(e);
        CachedStatement done(e);
        if (isLockText(*error) || (options_.engine != Engine::SQLite && depth_ > 0))
            return std::nullopt;
    }
    e = std::make_shared<StatementCache::Entry>();
    e->sql = sql;
    e->busy = true;
    e->statement =
        prepareKept(db_, options_.engine == Engine::SQLite ? sqliteHandle() : nullptr, sql, error);
    if (!e->statement) return std::nullopt;
    CachedStatement s(e);
    if (!e->statement->run(binds)) {
        *error = s->error();
        return std::nullopt;
    }
    statements_->keep(e);
    return s;
}

CachedStatement TDm::prepared(const QString& sql, const Binds& given) {
    ensureOpen();
    if (transactionLost_) resumeAfterLostConnection(sql, {});
    const Binds binds = boundValues(given);
    QString error;
    if (auto s = tryStatement(sql, binds, &error)) return std::move(*s);
    // A lost server connection is made again once, and the statement run again only when it
    // cannot have committed.
    if (!resumeAfterLostConnection(sql, error)) fail(error);
    if (auto s = tryStatement(sql, binds, &error)) return std::move(*s);
    fail(error);
}

void TDm::fail(const QString& engineText) {
    qWarning("database: %s", qPrintable(engineText));
    // The person reads an explanation; the engine's words are kept in the operation log.
    if (!loggingErrors_ && !explainEngineError(engineText).isEmpty()) engineErrors_ << engineText;
    // A missing table or view is a module not installed yet (SQLite: "no such table";
    // PostgreSQL: relation "…" does not exist).
    if (engineText.contains(QLatin1String("no such table"), Qt::CaseInsensitive) ||
        (engineText.contains(QLatin1String("relation"), Qt::CaseInsensitive) &&
         engineText.contains(QLatin1String("does not exist"), Qt::CaseInsensitive)))
        throw MissingTableError(engineText);
    throw EngineError(engineText);
}

// Written once the failed work has rolled back (inside it, the line would roll back too).
void TDm::logEngineErrors() {
    if (engineErrors_.isEmpty() || loggingErrors_ || depth_ > 0) return;
    const QStringList errors = std::exchange(engineErrors_, {});
    loggingErrors_ = true;
    try {
        Transaction t(*this);
        for (const QString& e : errors)
            exec("INSERT INTO Tb_SYS_LOG (RZMS,RQ,RZBZ1) VALUES (?,?,?)",
                 {QString(QStringLiteral("数据库错误:") + e),
                  QDate::currentDate().toString("yyyy-MM-dd"), kEngineErrorLogKind});
        t.commit();
    } catch (const std::exception&) {
        // A full disk or a lock that outlasts the wait: the console has the text.
    }
    loggingErrors_ = false;
}

void TDm::exec(const QString& sql, const Binds& binds) {
    CachedStatement s = prepared(sql, binds);
    affected_ = s->affected();
}

Rows TDm::rows(const QString& sql, const Binds& binds) {
    Rows out;
    forEachRow(sql, binds, [&out](const Row& r) {
        out.append(r);
        return true;
    });
    return out;
}

void TDm::forEachRow(const QString& sql, const Binds& binds,
                     const std::function<bool(const Row&)>& perRow) {
    CachedStatement s = prepared(sql, binds);
    std::shared_ptr<const QStringList> names;
    int count = 0;
    while (s->next()) {
        if (!names) {
            names = s->columns();
            count = int(names->size());
        }
        QVector<QVariant> values(count);
        for (int i = 0; i < count; ++i) values[i] = s->value(i);
        if (!perRow(Row(std::move(values), names))) return;
    }
    if (!s->error().isEmpty()) fail(s->error());
}

void TDm::forEachRecord(const QString& sql, const Binds& binds,
                        const std::function<bool(const Cursor&)>& perRecord) {
    CachedStatement s = prepared(sql, binds);
    while (s->next())
        if (!perRecord(*s)) return;
    if (!s->error().isEmpty()) fail(s->error());
}

Row TDm::first(const QString& sql, const Binds& binds) {
    CachedStatement s = prepared(sql, binds);
    const bool found = s->next();
    const auto names = s->columns();
    QVector<QVariant> values(names->size());
    if (found)
        for (int i = 0; i < values.size(); ++i) values[i] = s->value(i);
    return Row(std::move(values), names);
}

bool TDm::exists(const QString& sql, const Binds& binds) {
    CachedStatement s = prepared(sql, binds);
    return s->next();
}

QString TDm::text(const QString& sql, const Binds& binds) {
    return first(sql, binds).text(0);
}
qint64 TDm::integer(const QString& sql, const Binds& binds) {
    return first(sql, binds).integer(0);
}
Money TDm::money(const QString& sql, const Binds& binds) {
    return first(sql, binds).money(0);
}

bool TDm::tableExists(const QString& table) {
    if (options_.engine == Engine::SQLite)
        return exists(
            "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND lower(name)=lower(?)",
            {table});
    // Only the connection's own schema: a table of the same name elsewhere is not ours.
    return exists(
        "SELECT 1 FROM information_schema.tables WHERE table_schema = current_schema() AND "
        "lower(table_name)=lower(?)",
        {table});
}

// ---------------------------------------------------------------- transactions

void TDm::begin() {
    if (depth_ == 0)
        exec(options_.engine == Engine::SQLite ? "BEGIN IMMEDIATE" : "BEGIN");
    else
        exec(QString("SAVEPOINT wy%1").arg(depth_));
    ++depth_;
}

void TDm::commit() {
    if (depth_ <= 0) throw DbError("commit without a transaction");
    if (depth_ == 1)
        exec("COMMIT");
    else
        exec(QString("RELEASE SAVEPOINT wy%1").arg(depth_ - 1));
    --depth_;
    logEngineErrors();
}

void TDm::rollback() {
    if (depth_ <= 0) return;
    --depth_;
    if (transactionLost_) {
        // The server rolled it back when the connection broke; the new connection has none.
        transactionLost_ = depth_ > 0;
        if (depth_ == 0) logEngineErrors();
        return;
    }
    if (depth_ == 0) {
        // After some errors (a full disk) SQLite has already rolled the transaction back.
        if (options_.engine != Engine::SQLite || !sqlite3_get_autocommit(sqliteHandle()))
            exec("ROLLBACK");
        logEngineErrors();
    } else {
        exec(QString("ROLLBACK TO SAVEPOINT wy%1").arg(depth_));
        exec(QString("RELEASE SAVEPOINT wy%1").arg(depth_));
    }
}

TDm::Options TDm::jobOptions() {
    ensureOpen();
    if (depth_ > 0) throw DbError("a job is started outside a transaction");
    Options o = options_;
    o.createInBackground = false;
    o.demoData = false;
    return o;
}

// ---------------------------------------------------------------- scripts

QStringList TDm::splitStatements(const QString& script) {
    QStringList out;
    QString cur;
    bool inString = false, inBody = false;  // '…' text, $$…$$ function body
    for (int i = 0; i < script.size(); ++i) {
        QChar c = script[i];
        if (!inString && c == '$' && i + 1 < script.size() && script[i + 1] == '$') {
            inBody = !inBody;
            cur += "$$";
            ++i;
            continue;
        }
        if (inBody) {
            cur += c;
            continue;
        }
        if (!inString && c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            while (i < script.size() && script[i] != '\n') ++i;
            cur += '\n';
            continue;
        }
        if (c == '\'') inString = !inString;
        if (c == ';' && !inString) {
            if (!cur.trimmed().isEmpty()) out << cur.trimmed();
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.trimmed().isEmpty()) out << cur.trimmed();
    return out;
}

void TDm::runScript(const QString& script) {
    // A script changes the schema (steps, scratch tables): kept statements may name what it
    // dropped or made again.
    clearStatementCache();
    if (options_.engine == Engine::SQLite) {
        // The engine runs the whole script in one call: far quicker than a statement at a time,
        // which matters for the first start.
        char* error = nullptr;
        if (sqlite3_exec(sqliteHandle(), script.toUtf8().constData(), nullptr, nullptr, &error) !=
            SQLITE_OK) {
            const QString text = QString::fromUtf8(error ? error : "script failed");
            sqlite3_free(error);
            fail(text);
        }
        return;
    }
    for (const auto& s : splitStatements(script)) exec(s);
}

}  // namespace wy
