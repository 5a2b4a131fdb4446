#pragma once
// Fresh databases for tests: the shipped schema (with or without the demonstration office) is
// built once per test program and copied for every test.
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "db/TDm.h"

namespace wy::test {

class TestDb {
public:
    // onServer: a database of its own on the server in WY_TEST_PG, copied from a template made
    // once, dropped afterwards.
    explicit TestDb(bool demo = false, bool onServer = false);
    ~TestDb();
    TDm& dm() { return *dm_; }
    QString path() const { return path_; }
    QString dir() const { return dir_.path(); }
    // A second connection to the same file, as a second copy of the program would open it.
    std::unique_ptr<TDm> openAgain(int busyTimeoutMs = 15000) const;

private:
    QTemporaryDir dir_;
    QString path_;
    QString serverName_;
    std::unique_ptr<TDm> dm_;
};

// A template file made once per process.
QString templateDatabase(bool demo);

// The PostgreSQL server the tests may use ("host=… port=… user=… password=…" in WY_TEST_PG);
// empty when none is given and the server's tests are skipped.
QString serverConnection();
// Drops and makes the database `name` on that server; returns its connection text. Throws
// std::runtime_error, naming the set-up step, when the server refuses either.
// fromTemplate: a copy of the shipped schema (with or without the demonstration office), made
// once on the server and shared by every test program run from this build.
QString freshServerDatabase(const QString& name, bool fromTemplate = false, bool demo = false);
void dropServerDatabase(const QString& name);

}  // namespace wy::test
