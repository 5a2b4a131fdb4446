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
    explicit TestDb(bool demo = false);
    TDm& dm() { return *dm_; }
    QString path() const { return path_; }
    QString dir() const { return dir_.path(); }
    // A second connection to the same file, as a second copy of the program would open it.
    std::unique_ptr<TDm> openAgain(int busyTimeoutMs = 15000) const;

private:
    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<TDm> dm_;
};

// A template file made once per process.
QString templateDatabase(bool demo);

// The PostgreSQL server the tests may use ("host=… port=… user=… password=…" in WY_TEST_PG);
// empty when none is given and the server's tests are skipped.
QString serverConnection();
// Drops and makes the database `name` on that server; returns its connection text (empty when
// the server cannot be reached).
QString freshServerDatabase(const QString& name);

}  // namespace wy::test
