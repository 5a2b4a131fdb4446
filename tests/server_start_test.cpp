// Starting on an office server: a server that cannot be reached or never answers is reported, a
// database that is not ours is left alone, two workstations starting on an empty database both
// get one schema, and later starts leave the schema's functions as they are. All but the first
// need a server in WY_TEST_PG.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <thread>

#include "db/TDm.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

TDm::Options serverOptions(const QString& connection) {
    TDm::Options o;
    o.engine = TDm::Engine::PostgreSQL;
    o.path = connection;
    o.demoData = false;
    return o;
}

// A port that takes connections but never answers, as a hung server does.
struct SilentServer {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    SilentServer() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), len) == 0 && listen(fd, 4) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
    }
    ~SilentServer() { close(fd); }
};

TEST(ServerStart, AServerThatCannotBeReachedOrNeverAnswersIsReported) {
    SilentServer silent;
    ASSERT_GT(silent.port, 0);
    const QString cases[] = {
        // Nothing listens on port 1.
        "host=127.0.0.1 port=1 dbname=office user=wy",
        // Takes the connection, never answers: the time-out ends the wait.
        QString("host=127.0.0.1 port=%1 dbname=office user=wy connect_timeout=1").arg(silent.port),
    };
    for (const QString& connection : cases) {
        SCOPED_TRACE(connection.toStdString());
        try {
            TDm dm(serverOptions(connection));
            ADD_FAILURE() << "opened";
        } catch (const TDm::OpenError& e) {
            EXPECT_EQ(e.kind, TDm::OpenError::CannotOpen);
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("无法连接数据库服务器"))) << e.what();
            EXPECT_TRUE(e.message().contains("127.0.0.1")) << e.what();
        }
    }
}

void runOn(const QString& connection, const QString& sql) {
    const QString name = "wy_setup";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
        TDm::setServerConnection(db, connection);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : sql.split(';', Qt::SkipEmptyParts))
            ASSERT_TRUE(q.exec(s)) << s.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

TEST(ServerStart, ADatabaseNotOursIsRefusedUnlessItsOnlyTablesAreInOtherSchemas) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    struct Case {
        const char* before;
        bool refused;
    };
    const Case cases[] = {
        {"CREATE TABLE invoices (no integer)", true},
        // Another program's version table in a schema of its own is not ours, and not in the way.
        {"CREATE SCHEMA other; CREATE TABLE other.Tb_SYS_Version (Version integer);"
         "INSERT INTO other.Tb_SYS_Version VALUES (999)",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const QString connection = freshServerDatabase("wy_foreign_test");
        runOn(connection, c.before);
        try {
            TDm dm(serverOptions(connection));
            EXPECT_FALSE(c.refused);
            EXPECT_TRUE(dm.createdNow());
            EXPECT_EQ(dm.schemaVersion(), TDm::latestSchemaVersion());
        } catch (const TDm::OpenError& e) {
            EXPECT_TRUE(c.refused) << e.what();
            EXPECT_EQ(e.kind, TDm::OpenError::NotOurs);
            // Nothing of ours was added beside the other program's table.
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "wy_check");
            TDm::setServerConnection(db, connection);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            q.exec("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema='public'");
            q.next();
            EXPECT_EQ(q.value(0).toInt(), 1);
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("wy_check");
        }
    }
}

TEST(ServerStart, TwoWorkstationsStartingOnAnEmptyDatabaseGetOneSchema) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    const QString connection = freshServerDatabase("wy_together_test");
    bool made[2] = {false, false};
    QString failures[2];
    auto start = [&](int i) {
        try {
            TDm dm(serverOptions(connection));
            made[i] = dm.createdNow();
        } catch (const std::exception& e) {
            failures[i] = QString::fromUtf8(e.what());
        }
    };
    std::thread first(start, 0), second(start, 1);
    first.join();
    second.join();
    EXPECT_TRUE(failures[0].isEmpty()) << failures[0].toStdString();
    EXPECT_TRUE(failures[1].isEmpty()) << failures[1].toStdString();
    EXPECT_NE(made[0], made[1]);  // one made it, the other found it made
}

TEST(ServerStart, LaterStartsLeaveTheFunctionsAsTheyAre) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    const QString connection = freshServerDatabase("wy_functions_test");
    // A function re-created is a new row version of its catalogue entry.
    const QString version =
        "SELECT string_agg(xmin::text, ',' ORDER BY proname) FROM pg_proc "
        "WHERE proname IN ('castmoney','summoney')";
    QString before;
    {
        TDm dm(serverOptions(connection));
        ASSERT_TRUE(dm.createdNow());
        before = dm.text(version);
    }
    TDm again(serverOptions(connection));
    EXPECT_FALSE(again.createdNow());
    EXPECT_EQ(again.text(version), before);
    EXPECT_EQ(again.text("SELECT castMoney(1001.50)"), QStringLiteral("壹仟零壹元伍角整"));
}

}  // namespace
}  // namespace wy::test
