#include "tests/TestDb.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <map>
#include <stdexcept>

namespace wy::test {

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
        dm.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        dm.exec("PRAGMA journal_mode=DELETE");
    }
    made[demo] = path;
    return path;
}

TestDb::TestDb(bool demo) {
    path_ = dir_.filePath("data.db");
    QFile::copy(templateDatabase(demo), path_);
    QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    TDm::Options o;
    o.path = path_;
    o.durable = false;
    dm_ = std::make_unique<TDm>(o);
}

std::unique_ptr<TDm> TestDb::openAgain(int busyTimeoutMs) const {
    TDm::Options o;
    o.path = path_;
    o.durable = false;
    o.busyTimeoutMs = busyTimeoutMs;
    return std::make_unique<TDm>(o);
}

QString serverConnection() {
    return qEnvironmentVariable("WY_TEST_PG");
}

QString freshServerDatabase(const QString& name) {
    // A failure here is the test's set-up failing (no server, a role that may not make
    // databases, a database still in use), reported as such rather than as the test's fault.
    auto setUpFailed = [&](const QString& what, const QSqlError& e) {
        throw std::runtime_error(QString("test set-up: %1 %2 on the server in WY_TEST_PG: %3")
                                     .arg(what, name, e.text())
                                     .toStdString());
    };
    const QString admin = serverConnection() + " dbname=postgres";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "pgadmin");
        TDm::setServerConnection(db, admin);
        if (!db.open()) setUpFailed("cannot connect to make", db.lastError());
        QSqlQuery q(db);
        if (!q.exec("DROP DATABASE IF EXISTS " + name)) setUpFailed("cannot drop", q.lastError());
        if (!q.exec("CREATE DATABASE " + name)) setUpFailed("cannot create", q.lastError());
        db.close();
    }
    QSqlDatabase::removeDatabase("pgadmin");
    return serverConnection() + " dbname=" + name;
}

}  // namespace wy::test
