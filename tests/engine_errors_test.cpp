// The engine's common errors reach the person explained in Chinese, and its own words are kept in
// the operation log once the failed work has rolled back.
#include <gtest/gtest.h>

#include <functional>

#include "db/EngineErrors.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

TEST(EngineErrors, CommonErrorsAreExplainedAndTheirTextLogged) {
    struct Case {
        const char* name;
        // Runs into the error on `failing`; `db` is the office's first program.
        std::function<void(TestDb& db, TDm& failing)> provoke;
        QString explanation;  // how the message starts
        QString engineSaid;
    };
    std::unique_ptr<Transaction> held;
    const Case cases[] = {
        {"a lock held past the wait",
         [&](TestDb& db, TDm& failing) {
             held = std::make_unique<Transaction>(db.dm());
             db.dm().exec("INSERT INTO Tb_SYS_LOG (RZMS) VALUES ('held')");
             Transaction t(failing);
         },
         "数据正被其他工作站使用", "database is locked"},
        {"a full disk",
         [&](TestDb&, TDm& failing) {
             failing.exec("PRAGMA max_page_count=" +
                          QString::number(failing.integer("PRAGMA page_count") + 3));
             Transaction t(failing);
             failing.exec("INSERT INTO Tb_SYS_LOG (RZMS) VALUES (hex(zeroblob(200000)))");
             t.commit();
         },
         "磁盘空间已满", "database or disk is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDb db;
        auto failing = db.openAgain(100);
        try {
            c.provoke(db, *failing);
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(c.explanation)) << e.what();
            EXPECT_TRUE(engineText(e).contains(c.engineSaid)) << engineText(e).toStdString();
        }
        if (held) {
            held->commit();
            held.reset();
            // Kept until the next piece of work of that program ends.
            Transaction t(*failing);
            t.commit();
        }
        EXPECT_EQ(db.dm().text("SELECT RZMS FROM Tb_SYS_LOG WHERE RZBZ1=?", {kEngineErrorLogKind}),
                  QStringLiteral("数据库错误:") + c.engineSaid);
    }
}

TEST(EngineErrors, AnUncommonErrorIsShownAsTheEngineSaidItAndNotLogged) {
    TestDb db;
    try {
        db.dm().exec("SELECT x FROM nowhere");
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "no such table: nowhere");
    }
    EXPECT_EQ(db.dm().integer("SELECT COUNT(*) FROM Tb_SYS_LOG"), 0);
}

}  // namespace
}  // namespace wy::test
