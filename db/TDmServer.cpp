// Opening an office server's database: the connection text, the schema made or upgraded by one
// workstation at a time, a database that is not ours left alone, and a lost connection made
// again.
#include <postgresql/libpq-fe.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>

#include "db/EngineErrors.h"
#include "db/ServerConnection.h"
#include "db/TDm.h"

namespace wy {

namespace {

// The advisory lock every program of this system takes while it looks at, makes or upgrades the
// schema, so that a second workstation starting on an empty database waits and then finds the
// schema made, instead of failing on the catalogue's duplicate keys.
constexpr qint64 kSchemaLock = 0x7779676c;  // "wygl"

QStringList serverFunctionFiles() {
    QStringList files = QDir(":/db/pg").entryList({"*.sql"}, QDir::Files, QDir::Name);
    for (auto& f : files) f = ":/db/pg/" + f;
    return files;
}

// Whether the connection to the server is gone (the server ended the session, the network
// broke): by the error's class (08 connection exception, 57P01-03 the server ended the session,
// which the driver puts in brackets after the text) or the client library's own words, and else
// asked of the client library itself, since the driver's text after a loss may be empty.
bool connectionBroken(QSqlDatabase& db, const QString& error) {
    static const QRegularExpression lost(
        QStringLiteral("\\((08\\w{3}|57P0[123])\\)|server closed the connection|no connection to "
                       "the server|could not (send|receive) data|connection to server was lost"),
        QRegularExpression::CaseInsensitiveOption);
    if (!db.isOpen() || lost.match(error).hasMatch()) return true;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0) return false;
    PGconn* connection = *static_cast<PGconn* const*>(handle.constData());
    return !connection || PQstatus(connection) == CONNECTION_BAD;
}

// A statement that changes nothing, so one that failed with the connection may run again on the
// new one. Any other may have committed before the connection broke and is never run twice.
bool commitsNothing(const QString& sql) {
    static const QRegularExpression firstWord(QStringLiteral("^\\s*(\\w+)"));
    const QString word = firstWord.match(sql).captured(1).toUpper();
    return word == QLatin1String("SELECT") || word == QLatin1String("BEGIN") ||
           word == QLatin1String("SET") || word == QLatin1String("SHOW");
}

const char* const kLostWork =
    "与数据库服务器的连接中断了,已经重新连接。这次操作没有保存,请重新操作一次。";
const char* const kMaybeSaved =
    "与数据库服务器的连接在保存时中断了,已经重新连接。这次操作可能已经保存,也可能没有保存,请查看"
    "后再决定是否重新操作。";

}  // namespace

void TDm::setServerConnection(QSqlDatabase& db, const QString& connection) {
    try {
        ServerConnection::parse(connection).applyTo(db);
    } catch (const std::invalid_argument& e) {
        throw OpenError(OpenError::CannotOpen, QString::fromStdString(e.what()));
    }
}

namespace {

// Opens `db` on the server, or throws what is wrong and which server it was.
void connectTo(QSqlDatabase& db, const QString& connection) {
    TDm::setServerConnection(db, connection);
    if (db.open()) return;
    const QSqlError e = db.lastError();
    const QString why = e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText();
    throw TDm::OpenError(TDm::OpenError::CannotOpen,
                         QStringLiteral("无法连接数据库服务器(%1):\n%2")
                             .arg(ServerConnection::parse(connection).describe(), why.trimmed()));
}

}  // namespace

void TDm::tryServer(const QString& connection) {
    const QString name = QStringLiteral("wy_try_%1").arg(quintptr(&connection));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
        try {
            connectTo(db, connection);
        } catch (...) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void TDm::openServer() {
    db_ = QSqlDatabase::addDatabase("QPSQL", name_);
    connectTo(db_, options_.path);
    try {
        // Said explicitly, whatever the server's default: a backslash in a string is a backslash.
        exec("SET standard_conforming_strings = on");
        prepareServerSchema();
        runConnectionScripts();
    } catch (const DbError& e) {
        db_.close();
        throw OpenError(OpenError::Failed, QString::fromStdString(e.what()));
    } catch (...) {
        // A refused database keeps no session of ours open on the server.
        db_.close();
        throw;
    }
}

// Schema, functions and demonstration data are made once, on an empty database, by the role that
// will own them; later starts only read the version, so a workstation role with data rights
// alone can start, and starting programs never rewrite the functions under each other.
void TDm::prepareServerSchema() {
    Transaction t(*this);
    exec("SELECT pg_advisory_xact_lock(?)", {kSchemaLock});
    if (!tableExists("Tb_SYS_Version")) {
        if (exists("SELECT 1 FROM information_schema.tables WHERE table_schema = current_schema()"))
            throw OpenError(OpenError::NotOurs,
                            QStringLiteral("所选数据库不是本系统的数据库,也不是空的数据库:%1")
                                .arg(ServerConnection::parse(options_.path).describe()));
        createSchema(options_.demoData);
        createServerFunctions();
        createdNow_ = true;
    } else {
        const int version = schemaVersion();
        if (version > latestSchemaVersion())
            throw OpenError(OpenError::Newer,
                            QStringLiteral("数据库由较新版本的程序建立,请使用新版本程序。"));
        if (version < latestSchemaVersion()) {
            upgrade();
            // An upgrade may bring changed functions.
            createServerFunctions();
        }
    }
    t.commit();
}

bool TDm::resumeAfterLostConnection(const QString& sql, const QString& error) {
    // Never a connection made just to write the operation log of the failed work.
    if (options_.engine != Engine::PostgreSQL || reconnecting_ || loggingErrors_) return false;
    if (transactionLost_)
        throw EngineError(QStringLiteral("connection lost inside this transaction"),
                          QString::fromUtf8(kLostWork));
    if (!connectionBroken(db_, error)) return false;
    if (!error.isEmpty()) engineErrors_ << error;
    // The server rolled back the open transaction when the session ended; its levels unwind
    // without sending anything.
    transactionLost_ = depth_ > 0;
    const bool committing = sql.trimmed().startsWith(QLatin1String("COMMIT"), Qt::CaseInsensitive);
    const bool mayHaveCommitted = committing || (!transactionLost_ && !commitsNothing(sql));
    const QString why = reconnect();
    if (!why.isEmpty())
        throw EngineError(why,
                          QStringLiteral("与数据库服务器的连接中断了,重新连接也没有成功。%1请检"
                                         "查网络和数据库服务器后再试。\n无法连接数据库服务器"
                                         "(%2):\n%3")
                              .arg(mayHaveCommitted ? QStringLiteral("这次操作可能已经保存,也"
                                                                     "可能没有保存。")
                                                    : QStringLiteral("这次操作没有完成。"),
                                   describe(), why));
    if (mayHaveCommitted) throw EngineError(error, QString::fromUtf8(kMaybeSaved));
    if (transactionLost_) throw EngineError(error, QString::fromUtf8(kLostWork));
    return true;
}

// The same server and database again, with this workstation's scratch tables made anew (they
// went with the old session). Returns why it failed, or nothing.
QString TDm::reconnect() {
    reconnecting_ = true;
    db_.close();
    QString why;
    if (!db_.open()) {
        const QSqlError e = db_.lastError();
        why = (e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText()).trimmed();
        if (why.isEmpty()) why = QStringLiteral("服务器没有回答");
    } else {
        try {
            exec("SET standard_conforming_strings = on");
            runConnectionScripts();
        } catch (const std::exception& e) {
            why = engineText(e);
            db_.close();
        }
    }
    reconnecting_ = false;
    return why;
}

void TDm::createServerFunctions() {
    for (const QString& file : serverFunctionFiles()) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) throw DbError("missing " + file.toStdString());
        exec(QString::fromUtf8(f.readAll()));
    }
}

}  // namespace wy
