// The connection's kept prepared statements: a statement run again reads the data as it is now,
// a table dropped and made again (here or by another program) is read as it is now, the same
// text used inside its own streaming read does not disturb it, and nothing kept holds a read
// lock (a checkpoint, a backup and a restore go through). On both engines where one applies.
#include <gtest/gtest.h>

#include <QFile>

#include "db/TDm.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

class StatementCacheTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam() && serverConnection().isEmpty())
            GTEST_SKIP() << "no server given in WY_TEST_PG";
        db = std::make_unique<TestDb>(false, GetParam());
        make(dm(), "A INTEGER, B VARCHAR(20)");
    }
    TDm& dm() { return db->dm(); }
    static void make(TDm& on, const QString& columns) {
        Transaction t(on);
        on.exec("DROP TABLE IF EXISTS Tb_Kept");
        on.exec("CREATE TABLE Tb_Kept (" + columns + ")");
        t.commit();
    }
    static void write(TDm& on, const QString& sql, const Binds& binds) {
        Transaction t(on);
        on.exec(sql, binds);
        t.commit();
    }
    static void add(TDm& on, int a, const QString& b) {
        write(on, "INSERT INTO Tb_Kept (A, B) VALUES (?, ?)", {a, b});
    }
    std::unique_ptr<TestDb> db;
};

const QString kCount = "SELECT COUNT(*) FROM Tb_Kept WHERE A >= ?";
const QString kAll = "SELECT * FROM Tb_Kept WHERE A >= ? ORDER BY A";

TEST_P(StatementCacheTest, AStatementRunAgainReadsTheDataAsItIsNow) {
    EXPECT_EQ(dm().integer(kCount, {0}), 0);
    add(dm(), 1, "one");
    const int kept = dm().cachedStatements();
    EXPECT_EQ(dm().integer(kCount, {0}), 1);
    add(dm(), 2, "two");
    EXPECT_EQ(dm().integer(kCount, {0}), 2);
    EXPECT_EQ(dm().integer(kCount, {2}), 1);
    EXPECT_EQ(dm().text("SELECT B FROM Tb_Kept WHERE A = ?", {2}), "two");
    EXPECT_EQ(dm().first("SELECT B FROM Tb_Kept WHERE A = ?", {3}).isNull(0), true);
    {
        Transaction t(dm());
        dm().exec("UPDATE Tb_Kept SET B = ? WHERE A >= ?", {"x", 2});
        EXPECT_EQ(dm().affected(), 1);
        dm().exec("UPDATE Tb_Kept SET B = ? WHERE A >= ?", {"y", 0});
        EXPECT_EQ(dm().affected(), 2);
        t.commit();
    }
    EXPECT_EQ(dm().rows(kAll, {0}).size(), 2);
    // The same texts were taken again, not prepared anew: two more kept, for the two new texts.
    EXPECT_EQ(dm().cachedStatements(), kept + 3);
    // Bounded: a flood of distinct texts keeps no more than the bound, and all still run.
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(
            dm().integer(QString("SELECT COUNT(*) + %1 FROM Tb_Kept WHERE A >= ?").arg(i), {0}),
            2 + i);
    EXPECT_LE(dm().cachedStatements(), 128);
    EXPECT_EQ(dm().integer(kCount, {0}), 2);
}

TEST_P(StatementCacheTest, ATableDroppedAndMadeAgainIsReadAsItIsNow) {
    add(dm(), 1, "one");
    EXPECT_EQ(dm().first(kAll, {0}).size(), 2);
    // Here, on this connection.
    make(dm(), "A INTEGER, C INTEGER, B VARCHAR(20)");
    write(dm(), "INSERT INTO Tb_Kept (A, C, B) VALUES (?, ?, ?)", {5, 6, "five"});
    Row r = dm().first(kAll, {0});
    EXPECT_EQ(r.size(), 3);
    EXPECT_EQ(r.integer("C"), 6);
    EXPECT_EQ(r.text("B"), "five");
    // By another program: this connection's kept statement meets a table of other columns.
    auto other = db->openAgain();
    make(*other, "B VARCHAR(20), A INTEGER");
    write(*other, "INSERT INTO Tb_Kept (B, A) VALUES (?, ?)", {"seven", 7});
    r = dm().first(kAll, {0});
    EXPECT_EQ(r.size(), 2);
    EXPECT_EQ(r.text("B"), "seven");
    EXPECT_EQ(r.integer("A"), 7);
    EXPECT_EQ(dm().integer(kCount, {0}), 1);
    // Inside a transaction the server ends the transaction on the error: the statement fails
    // once, and the next use prepares it again.
    make(*other, "A INTEGER, D VARCHAR(20)");
    write(*other, "INSERT INTO Tb_Kept (A, D) VALUES (?, ?)", {8, "eight"});
    {
        Transaction t(dm());
        try {
            EXPECT_EQ(dm().first(kAll, {0}).text("D"), "eight");
        } catch (const DbError&) {
            EXPECT_TRUE(GetParam()) << "only the server refuses a changed kept statement";
        }
    }
    EXPECT_EQ(dm().first(kAll, {0}).text("D"), "eight");
}

TEST_P(StatementCacheTest, TheSameTextInsideItsOwnStreamingReadGetsAStatementOfItsOwn) {
    // The server sends one streamed result at a time on a connection: nothing runs inside a
    // streaming read there.
    if (GetParam()) GTEST_SKIP() << "a streaming read on the server allows no nested statement";
    for (int a = 1; a <= 5; ++a) add(dm(), a, QString::number(a));
    QStringList seen;
    dm().forEachRow(kAll, {1}, [&](const Row& outer) {
        const Rows inner = dm().rows(kAll, {outer.integer("A")});
        seen << QString("%1:%2").arg(outer.integer("A")).arg(inner.size());
        return true;
    });
    EXPECT_EQ(seen, QStringList({"1:5", "2:4", "3:3", "4:2", "5:1"}));
    // Afterwards the kept one serves again.
    EXPECT_EQ(dm().rows(kAll, {3}).size(), 3);
}

// SQLite only: checkpoints, backup and restore belong to the embedded file.
TEST_P(StatementCacheTest, NothingKeptHoldsAReadLock) {
    if (GetParam()) GTEST_SKIP() << "the embedded file's locks";
    for (int a = 1; a <= 5; ++a) add(dm(), a, QString::number(a));
    // Read partly: a streaming read stopped early, a first row of many.
    dm().forEachRow(kAll, {0}, [](const Row&) { return false; });
    EXPECT_EQ(dm().first(kAll, {0}).integer("A"), 1);
    EXPECT_TRUE(dm().exists(kAll, {0}));
    auto other = db->openAgain();
    // A full checkpoint waits for no reader of ours (busy = 0, the whole log copied back).
    const Row checkpoint = other->first("PRAGMA wal_checkpoint(TRUNCATE)");
    EXPECT_EQ(checkpoint.integer(0), 0);
    EXPECT_EQ(checkpoint.integer(1), 0);

    const QString backup = db->dir() + "/kept.bak";
    ASSERT_TRUE(dm().backupTo(backup));
    add(dm(), 9, "after the backup");
    EXPECT_EQ(dm().integer(kCount, {0}), 6);
    ASSERT_TRUE(dm().restoreFrom(backup));
    EXPECT_EQ(dm().integer(kCount, {0}), 5);
    EXPECT_EQ(dm().rows(kAll, {0}).size(), 5);
    // A backup whose table has other columns: the kept statement reads the restored table.
    make(*other, "A INTEGER, E VARCHAR(20)");
    write(*other, "INSERT INTO Tb_Kept (A, E) VALUES (?, ?)", {1, "restored"});
    other.reset();
    ASSERT_TRUE(dm().backupTo(backup));
    make(dm(), "A INTEGER, B VARCHAR(20)");
    EXPECT_EQ(dm().integer(kCount, {0}), 0);
    ASSERT_TRUE(dm().restoreFrom(backup));
    EXPECT_EQ(dm().first(kAll, {0}).text("E"), "restored");
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementCacheTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Server" : "File"; });

}  // namespace
}  // namespace wy::test
