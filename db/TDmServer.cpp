// Opening an office server's database: the connection text, the schema made or upgraded by one
// workstation at a time, and a database that is not ours left alone.
#include <QDir>
#include <QFile>
#include <QSqlError>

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

}  // namespace

void TDm::setServerConnection(QSqlDatabase& db, const QString& connection) {
    try {
        ServerConnection::parse(connection).applyTo(db);
    } catch (const std::invalid_argument& e) {
        throw OpenError(OpenError::CannotOpen, QString::fromStdString(e.what()));
    }
}

void TDm::openServer() {
    db_ = QSqlDatabase::addDatabase("QPSQL", name_);
    setServerConnection(db_, options_.path);
    if (!db_.open()) {
        const QSqlError e = db_.lastError();
        const QString why = e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText();
        throw OpenError(OpenError::CannotOpen,
                        QStringLiteral("无法连接数据库服务器(%1):\n%2")
                            .arg(ServerConnection::parse(options_.path).describe(), why.trimmed()));
    }
    try {
        // Said explicitly, whatever the server's default: a backslash in a string is a backslash.
        exec("SET standard_conforming_strings = on");
        prepareServerSchema();
        runConnectionScripts();
    } catch (const DbError& e) {
        clearStatementCache();
        db_.close();
        throw OpenError(OpenError::Failed, QString::fromStdString(e.what()));
    } catch (...) {
        // A refused database keeps no session of ours open on the server.
        clearStatementCache();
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

void TDm::createServerFunctions() {
    for (const QString& file : serverFunctionFiles()) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) throw DbError("missing " + file.toStdString());
        exec(QString::fromUtf8(f.readAll()));
    }
}

}  // namespace wy
