/*
 * Runs a benchmark against a PostgreSQL server through one maintenance connection. That connection
 * is kept by name in Qt's connection registry, so every drop, create and existence check shares
 * it. The command-line helper pulls the server text out of argv before the positional counts are
 * read. Database connection texts are the server text with a dbname appended.
 */
#include "ServerDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstring>

#include "db/TDm.h"

namespace wy::bench {

namespace {

// The maintenance connection (to the server's own "postgres" database) that drops and makes a
// benchmark's database. One per program.
QSqlDatabase admin(const QString& server) {
    const QString name = QStringLiteral("wy_bench_admin");
    // A second call returns the connection already registered under this name instead of adding
    // another.
    if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
    TDm::setServerConnection(db, server + " dbname=postgres");
    if (!db.open()) std::fprintf(stderr, "server: %s\n", qPrintable(db.lastError().text()));
    return db;
}

bool run(const QString& server, const QString& sql) {
    QSqlDatabase db = admin(server);
    if (!db.isOpen()) return false;
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    std::fprintf(stderr, "server: %s\n", qPrintable(q.lastError().text()));
    return false;
}

}  // namespace

QString takeServerArgument(int& argc, char** argv) {
    QString server;
    for (int i = 1; i < argc; ++i) {
        // Arguments other than --server are skipped, and so is a --server with nothing after it.
        if (std::strcmp(argv[i], "--server") != 0 || i + 1 >= argc) continue;
        server = QString::fromLocal8Bit(argv[i + 1]);
        // Shifts the rest left by two, so `bench 5 --server X 7` becomes `bench 5 7` and the
        // counts keep indexes 1 and 2.
        for (int j = i + 2; j < argc; ++j) argv[j - 2] = argv[j];
        argc -= 2;
        break;
    }
    return server;
}

bool serverDatabaseExists(const QString& server, const QString& database) {
    QSqlDatabase db = admin(server);
    if (!db.isOpen()) return false;
    QSqlQuery q(db);
    q.prepare("SELECT 1 FROM pg_database WHERE datname = ?");
    q.addBindValue(database);
    // True only when the query ran and found a row; a closed connection or a failed query gives
    // false.
    return q.exec() && q.next();
}

QString freshServerDatabase(const QString& server, const QString& database) {
    // The create runs only after a successful drop, so a failure at either step gives empty text.
    if (!dropServerDatabase(server, database) || !run(server, "CREATE DATABASE " + database))
        return {};
    return serverConnection(server, database);
}

bool dropServerDatabase(const QString& server, const QString& database) {
    // WITH (FORCE) ends other sessions on the database, so a leftover connection does not block
    // the drop.
    return run(server, "DROP DATABASE IF EXISTS " + database + " WITH (FORCE)");
}

QString serverConnection(const QString& server, const QString& database) {
    return server + " dbname=" + database;
}

TDm::Options serverOptions(const QString& connection, bool demoData) {
    TDm::Options o;
    o.engine = TDm::Engine::PostgreSQL;
    o.path = connection;
    o.demoData = demoData;
    return o;
}

}  // namespace wy::bench
