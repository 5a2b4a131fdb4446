/*
 * Builds test databases: an SQLite file made once per process from the shipped schema and copied
 * into each test's own temporary folder, or a database of its own on the PostgreSQL server in
 * WY_TEST_PG. On the server, each test database is a copy of a template database. That template is
 * found or built under an advisory lock, so test programs running at once share one template.
 * Maintenance statements go through onServer, which turns any refusal into a set-up error rather
 * than a test failure.
 */
#include "tests/TestDb.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <map>
#include <stdexcept>

namespace wy::test {

// Cached per demo flag for the life of the process; the static temporary folder keeps the files
// until the program exits.
QString templateDatabase(bool demo) {
    static QTemporaryDir dir;
    static std::map<bool, QString> made;
    auto it = made.find(demo);
    if (it != made.end()) return it->second;
    QString path = dir.filePath(demo ? "demo.db" : "empty.db");
    {
        TDm::Options o;
        o.path = path;
        o.demoData = demo;
        o.durable = false;
        TDm dm(o);
        // The checkpoint folds the write-ahead log into the main file, and leaving WAL mode keeps
        // no side file behind, so copying the one file carries everything; the scope closes the
        // connection before the path is handed out.
        dm.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        dm.exec("PRAGMA journal_mode=DELETE");
    }
    made[demo] = path;
    return path;
}

TestDb::TestDb(bool demo, bool onServer) {
    if (onServer) {
        static std::atomic<int> counter{0};
        // The process id and a running counter keep names apart between test programs and between
        // databases in one program.
        serverName_ = QString("wy_t%1_%2").arg(QCoreApplication::applicationPid()).arg(counter++);
        TDm::Options o;
        o.engine = TDm::Engine::PostgreSQL;
        o.path = path_ = freshServerDatabase(serverName_, true, demo);
        dm_ = std::make_unique<TDm>(o);
        return;
    }
    path_ = dir_.filePath("data.db");
    QFile::copy(templateDatabase(demo), path_);
    // Whatever permissions the copy came with, the owner can read and write it, so the test can
    // write to it.
    QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    TDm::Options o;
    o.path = path_;
    o.durable = false;
    dm_ = std::make_unique<TDm>(o);
}

TestDb::~TestDb() {
    // The connection closes before the drop, since the server does not drop a database still in
    // use.
    dm_.reset();
    if (serverName_.isEmpty()) return;
    try {
        dropServerDatabase(serverName_);
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
}

std::unique_ptr<TDm> TestDb::openAgain(int busyTimeoutMs) const {
    TDm::Options o;
    o.path = path_;
    o.durable = false;
    o.busyTimeoutMs = busyTimeoutMs;
    // For a server database path_ holds the connection text rather than a file path.
    if (!serverName_.isEmpty()) o.engine = TDm::Engine::PostgreSQL;
    return std::make_unique<TDm>(o);
}

QString serverConnection() {
    return qEnvironmentVariable("WY_TEST_PG");
}

namespace {

// Runs statements on the server's maintenance database. A failure here is the test's set-up
// failing (no server, a role that may not make databases, a database still in use), reported
// as such rather than as the test's fault.
void onServer(const QString& about, const QStringList& statements) {
    // A connection name per thread keeps concurrent callers from sharing one QSqlDatabase
    // connection.
    const QString name = QString("wy_admin_%1").arg(quintptr(QThread::currentThreadId()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
        TDm::setServerConnection(db, serverConnection() + " dbname=postgres");
        auto setUpFailed = [&](const QString& what, const QSqlError& e) {
            throw std::runtime_error(QString("test set-up: %1 (%2) on the server in WY_TEST_PG: %3")
                                         .arg(what, about, e.text())
                                         .toStdString());
        };
        if (!db.open()) setUpFailed("cannot connect", db.lastError());
        QSqlQuery q(db);
        // Statements run in order and the first refused one throws, so the ones after it never
        // run.
        for (const QString& s : statements)
            if (!q.exec(s)) setUpFailed(s, q.lastError());
        db.close();
    }
    // The inner scope ends the handle and query first, so the connection is no longer in use when
    // it is removed.
    QSqlDatabase::removeDatabase(name);
}

// The shipped schema's own name: a template made by another build is never used.
QString schemaFingerprint() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QDirIterator it(":/db", QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) files << it.next();
    // Sorting makes the hash independent of the order the iterator visits files; both each path
    // and its contents go in, so a rename changes it too.
    files.sort();
    for (const QString& f : files) {
        QFile file(f);
        if (!file.open(QIODevice::ReadOnly)) continue;
        hash.addData(f.toUtf8());
        hash.addData(file.readAll());
    }
    return hash.result().toHex().left(12);
}

// A server database made once from the shipped schema, copied for every scenario. Test programs
// running at once share it: the first makes it under a lock, the others wait and find it.
QString serverTemplate(bool demo) {
    static std::map<bool, QString> made;
    auto it = made.find(demo);
    if (it != made.end()) return it->second;
    const QString name = QString("wy_tpl_%1_%2").arg(schemaFingerprint(), demo ? "demo" : "empty");
    // The mask keeps the lock key a non-negative 31-bit number from the name's hash.
    const QString lock = QString::number(qHash(name) & 0x7fffffff);
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "wy_template_lock");
    TDm::setServerConnection(db, serverConnection() + " dbname=postgres");
    if (!db.open())
        throw std::runtime_error("test set-up: cannot connect to the server in WY_TEST_PG: " +
                                 db.lastError().text().toStdString());
    {
        QSqlQuery q(db);
        q.exec("SELECT pg_advisory_lock(" + lock + ")");
        q.exec("SELECT 1 FROM pg_database WHERE datname='" + name + "'");
        if (!q.next()) {
            // Building under a separate name and renaming at the end means no program ever finds a
            // half-built template under the final name; a leftover partial build is dropped first.
            const QString building = name + "_new";
            onServer("template " + name,
                     {"DROP DATABASE IF EXISTS " + building, "CREATE DATABASE " + building});
            {
                TDm::Options o;
                o.engine = TDm::Engine::PostgreSQL;
                o.path = serverConnection() + " dbname=" + building;
                o.demoData = demo;
                // Constructing TDm on the empty database builds the schema (and the demonstration
                // office when asked); the scope closes its connection before the rename, which
                // needs the database unused.
                TDm dm(o);
            }
            onServer("template " + name, {"ALTER DATABASE " + building + " RENAME TO " + name});
        }
        q.exec("SELECT pg_advisory_unlock(" + lock + ")");
    }
    db.close();
    // Clearing the handle before removeDatabase leaves no live copy of the connection.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("wy_template_lock");
    made[demo] = name;
    return name;
}

}  // namespace

QString freshServerDatabase(const QString& name, bool fromTemplate, bool demo) {
    onServer(name, {"DROP DATABASE IF EXISTS " + name,
                    "CREATE DATABASE " + name +
                        (fromTemplate ? " TEMPLATE " + serverTemplate(demo) : QString())});
    return serverConnection() + " dbname=" + name;
}

void dropServerDatabase(const QString& name) {
    onServer(name, {"DROP DATABASE IF EXISTS " + name});
}

}  // namespace wy::test
