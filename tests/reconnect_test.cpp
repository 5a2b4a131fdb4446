// A workstation whose server connection is dropped (the server ends its session): the next
// statement connects again once, with the workstation's scratch tables made anew; a read is
// simply answered, a save that was under way is reported as not saved and is never written
// twice, and a server that cannot be reached again is reported as such. Needs WY_TEST_PG.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include "core/Session.h"
#include "db/EngineErrors.h"
#include "db/TDm.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

// A server database of this test's own, with the schema, dropped at the end.
struct ServerData {
    QString name;
    std::unique_ptr<TDm> dm;
    explicit ServerData(const QString& suffix) : name("wy_connect_reconnect_" + suffix) {
        TDm::Options o;
        o.engine = TDm::Engine::PostgreSQL;
        o.path = freshServerDatabase(name, true);
        dm = std::make_unique<TDm>(o);
    }
    ~ServerData() {
        dm.reset();
        try {
            dropServerDatabase(name);
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
        }
    }
};

// Statements on the server's maintenance database, as an administrator at another desk.
void administer(const QStringList& statements) {
    const QString name = "wy_connect_admin";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
        TDm::setServerConnection(db, serverConnection() + " dbname=postgres");
        ASSERT_TRUE(db.open()) << "test set-up: cannot connect to the server in WY_TEST_PG";
        QSqlQuery q(db);
        for (const QString& s : statements) ASSERT_TRUE(q.exec(s)) << s.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Ends the workstation's session from a second connection and waits until it is gone.
void dropSession(TDm& dm) {
    const qint64 pid = dm.integer("SELECT pg_backend_pid()");
    administer({QString("SELECT pg_terminate_backend(%1)").arg(pid)});
    for (int i = 0; i < 200; ++i) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "wy_connect_watch");
        bool gone = false;
        {
            TDm::setServerConnection(db, serverConnection() + " dbname=postgres");
            if (db.open()) {
                QSqlQuery q(db);
                q.exec(QString("SELECT 1 FROM pg_stat_activity WHERE pid=%1").arg(pid));
                gone = !q.next();
                db.close();
            }
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("wy_connect_watch");
        if (gone) return;
        QThread::msleep(20);
    }
    FAIL() << "the server did not end the session";
}

qint64 operators(TDm& dm, const QString& number) {
    return dm.integer("SELECT COUNT(*) FROM Tb_SYS_GLY WHERE YHBH=?", {number});
}

void addOperator(TDm& dm, const QString& number) {
    dm.exec("INSERT INTO Tb_SYS_GLY (BH,YHBH,YHXM,YHMM) VALUES (?,?,?,'')",
            {dm.nextKey("Tb_SYS_GLY"), number, number});
}

TEST(Reconnect, AReadAfterTheServerEndedTheSessionIsAnsweredOnANewOne) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    ServerData data("read");
    TDm& dm = *data.dm;
    dm.exec("INSERT INTO Temp_Where (XH, Flag) VALUES (1, 0)");
    const qint64 before = dm.integer("SELECT pg_backend_pid()");
    dropSession(dm);

    EXPECT_EQ(operators(dm, kAdministrator), 1);
    EXPECT_NE(dm.integer("SELECT pg_backend_pid()"), before);
    // The scratch tables went with the old session and are there again, empty.
    EXPECT_EQ(dm.integer("SELECT COUNT(*) FROM Temp_Where"), 0);
    // A save begun after the drop works as any other.
    Transaction t(dm);
    addOperator(dm, "R1");
    t.commit();
    EXPECT_EQ(operators(dm, "R1"), 1);
}

TEST(Reconnect, ASaveCutOffMidwayIsReportedAndNeverWrittenTwice) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    ServerData data("save");
    TDm& dm = *data.dm;
    QString shown;
    try {
        Transaction t(dm);
        addOperator(dm, "A1");
        dropSession(dm);
        addOperator(dm, "A2");
        t.commit();
        ADD_FAILURE() << "saved";
    } catch (const DbError& e) {
        shown = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("已经重新连接"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("没有保存"))) << shown.toStdString();
    EXPECT_EQ(dm.transactionDepth(), 0);

    // The person saves again: written once, and nothing of the cut-off save is there.
    Transaction again(dm);
    addOperator(dm, "A1");
    again.commit();
    EXPECT_EQ(operators(dm, "A1"), 1);
    EXPECT_EQ(operators(dm, "A2"), 0);
}

TEST(Reconnect, StatementsOfTheLostTransactionAreRefusedNotRunOnTheirOwn) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    ServerData data("refused");
    TDm& dm = *data.dm;
    {
        Transaction t(dm);
        addOperator(dm, "B1");
        dropSession(dm);
        EXPECT_THROW(addOperator(dm, "B2"), DbError);
        // A handler that caught the error and went on: nothing may run outside a transaction.
        EXPECT_THROW(addOperator(dm, "B3"), DbError);
        EXPECT_THROW(t.commit(), DbError);
    }
    for (const char* number : {"B1", "B2", "B3"}) EXPECT_EQ(operators(dm, number), 0) << number;
}

TEST(Reconnect, AServerThatCannotBeReachedAgainIsReportedUntilItIsBack) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    ServerData data("away");
    TDm& dm = *data.dm;
    dropSession(dm);
    // The database is gone for now (renamed while nobody is on it).
    administer({"ALTER DATABASE " + data.name + " RENAME TO " + data.name + "_x"});
    QString shown;
    try {
        operators(dm, kAdministrator);
        ADD_FAILURE() << "answered";
    } catch (const DbError& e) {
        shown = QString::fromUtf8(e.what());
    }
    administer({"ALTER DATABASE " + data.name + "_x RENAME TO " + data.name});
    EXPECT_TRUE(shown.startsWith(QStringLiteral("与数据库服务器的连接中断了,重新连接也没有成功")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("无法连接数据库服务器"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(data.name)) << shown.toStdString();
    // Back again: the next statement connects.
    EXPECT_EQ(operators(dm, kAdministrator), 1);
}

}  // namespace
}  // namespace wy::test
