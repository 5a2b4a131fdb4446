// Moving an office from its data file onto an office server: every row and every money total
// arrives, the keys go on where the file's left off, and a server database that is not empty is
// refused without a thing written.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/Job.h"
#include "db/MoveOffice.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

class MoveOffice : public ::testing::Test {
protected:
    // Each test needs a server and gets a newly made database named by this process.
    void SetUp() override {
        if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
        server = freshServerDatabase(name());
    }
    void TearDown() override {
        // A skipped test made no database, so there is nothing to drop.
        if (!server.isEmpty()) dropServerDatabase(name());
    }
    // Test programs running at once each move into a database of their own.
    static QString name() { return QString("wy_move_%1").arg(QCoreApplication::applicationPid()); }
    // Opens the moved database as a PostgreSQL office with demoData off.
    std::unique_ptr<TDm> openServer() {
        TDm::Options o;
        o.engine = TDm::Engine::PostgreSQL;
        o.path = server;
        o.demoData = false;
        return std::make_unique<TDm>(o);
    }
    QString server;
};

TEST_F(MoveOffice, TheDemonstrationOfficeArrivesWithEveryRowAndTotal) {
    TestDb file(true);
    // A deleted receivable raised its table's key mark above every key left in it.
    {
        Transaction t(file.dm());
        // Deleting the highest XH leaves the table's key mark above every remaining key. The last
        // check then shows that the server carries the mark over instead of starting from the
        // largest key left.
        file.dm().exec("DELETE FROM Tb_2_ZKJL WHERE XH = (SELECT MAX(XH) FROM Tb_2_ZKJL)");
        t.commit();
    }
    int calls = 0;
    // done never passes total.
    const MovedOffice moved = moveOfficeToServer(file.dm(), server, [&](int done, int total) {
        ++calls;
        EXPECT_LE(done, total);
    });
    // The move reports progress twice for each table it moves.
    EXPECT_EQ(calls, moved.tables * 2);
    const std::unique_ptr<TDm> office = openServer();
    qint64 rows = 0;
    // Every user table of the file is compared, skipping SQLite's own tables. The row counts also
    // add up to the move's reported total.
    for (const Row& t : file.dm().rows(
             "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%'")) {
        const QString count = "SELECT COUNT(*) FROM " + t.text(0);
        EXPECT_EQ(office->integer(count), file.dm().integer(count)) << t.text(0).toStdString();
        rows += file.dm().integer(count);
    }
    EXPECT_EQ(moved.rows, rows);
    // Money totals are compared with sumMoney on both sides, so any amount changed in transit
    // shows up.
    for (const char* total :
         {"SELECT sumMoney(ZKJE) FROM Tb_2_ZKJL", "SELECT sumMoney(YFJE) FROM Tb_2_ZKJL",
          "SELECT sumMoney(JNJE) FROM Tb_2_CNJL", "SELECT sumMoney(JZMJ) FROM Tb_FYXX"})
        EXPECT_EQ(office->money(total), file.dm().money(total)) << total;
    EXPECT_EQ(office->text("SELECT YHXM FROM Tb_SYS_GLY WHERE YHBH='SYSTEM'"),
              file.dm().text("SELECT YHXM FROM Tb_SYS_GLY WHERE YHBH='SYSTEM'"));
    // Both sides hold an open transaction while nextKey is read.
    Transaction t(*office);
    Transaction f(file.dm());
    EXPECT_EQ(office->nextKey("Tb_2_ZKJL", "XH"), file.dm().nextKey("Tb_2_ZKJL", "XH"));
}

TEST_F(MoveOffice, AServerDatabaseThatIsNotEmptyIsRefusedUntouched) {
    TestDb file(true);
    // Two kinds of non-empty database are tried, each in a newly made database.
    for (const bool ours : {false, true}) {
        SCOPED_TRACE(ours ? "an office already there" : "another program's table");
        server = freshServerDatabase(name());
        if (ours) {
            // Opening the server as an office makes its tables. The log row then makes that office
            // non-empty.
            openServer()->exec("INSERT INTO Tb_SYS_LOG (RZMS) VALUES ('already here')");
        } else {
            // Made outside the program: the database of something else.
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "wy_move_other");
            TDm::setServerConnection(db, server);
            ASSERT_TRUE(db.open());
            QSqlQuery(db).exec("CREATE TABLE other_program (id INTEGER)");
            db.close();
            // Qt's removeDatabase expects every QSqlDatabase and QSqlQuery on the connection to be
            // released first, which is why the handles are reset here and below.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("wy_move_other");
        }
        try {
            moveOfficeToServer(file.dm(), server);
            ADD_FAILURE() << "moved into a database that is not empty";
        } catch (const TDm::OpenError& e) {
            EXPECT_EQ(e.kind, TDm::OpenError::NotOurs) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
                QStringLiteral("所选数据库不是空的数据库,迁移没有进行")));
        }
        // Nothing was moved in, and the existing log row is untouched.
        if (ours) {
            EXPECT_EQ(openServer()->integer("SELECT COUNT(*) FROM Tb_FYXX"), 0);
            EXPECT_EQ(openServer()->text("SELECT RZMS FROM Tb_SYS_LOG"), "already here");
        } else {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "wy_move_other");
            TDm::setServerConnection(db, server);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // Lists every table in the current schema, which must still be only the foreign one.
            q.exec(
                "SELECT string_agg(table_name, ',') FROM information_schema.tables "
                "WHERE table_schema = current_schema()");
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toString(), "other_program");
            q = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("wy_move_other");
        }
    }
}

TEST_F(MoveOffice, AStoppedMoveLeavesTheServerDatabaseEmpty) {
    TestDb file(true);
    EXPECT_THROW(moveOfficeToServer(file.dm(), server,
                                    [](int done, int) {
                                        // Throwing from the progress callback at the fifth report
                                        // stops the move, and JobCanceled passes through to the
                                        // caller.
                                        if (done == 5) throw JobCanceled{};
                                    }),
                 JobCanceled);
    // Empty again: the same database takes the whole office on the next try.
    EXPECT_GT(moveOfficeToServer(file.dm(), server).tables, 0);
    EXPECT_EQ(openServer()->integer("SELECT COUNT(*) FROM Tb_FYXX"), 398);
}

}  // namespace
}  // namespace wy::test
