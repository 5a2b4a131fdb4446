// Reading a large result by column where it stands (TDm::forEachRecord): NULL, negative and
// large amounts, whole numbers past a double's precision and Chinese texts with blanks around
// them read exactly, and exactly as a Row reads the same record, on both engines.
#include "db/Cursor.h"

#include <gtest/gtest.h>

#include "db/TDm.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

class CursorTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam() && serverConnection().isEmpty())
            GTEST_SKIP() << "no server given in WY_TEST_PG";
        db = std::make_unique<TestDb>(false, GetParam());
        Transaction t(dm());
        dm().exec("CREATE TABLE Tb_Typed (K INTEGER, T VARCHAR(40), N BIGINT, A NUMERIC(18,4))");
        t.commit();
    }
    TDm& dm() { return db->dm(); }
    std::unique_ptr<TestDb> db;
};

struct Record {
    int key;
    QVariant text, number, amount;  // as bound
    QString shownText;              // what text(T) reads
    qint64 integer;                 // what integer(N) reads
    qint64 units;                   // what units(A) reads
    QString plainAmount;            // what plainNumber(A) reads
};

const QVariant kNull;

const Record kRecords[] = {
    {1, kNull, kNull, kNull, "", 0, 0, ""},
    {2, "  张三丰  ", qint64(-42), "-1234.5678", "张三丰", -42, -12345678, "-1234.5678"},
    {3, "有效", qint64(9007199254740993), "99999999999.9999", "有效", 9007199254740993,
     999999999999999, "99999999999.9999"},
    {4, QString::fromUtf8("\u3000王　五\u3000"), qint64(0), "-0.0001", "王　五", 0, -1, "-0.0001"},
    {5, "", qint64(7), "0", "", 7, 0, "0"},
};

TEST_P(CursorTest, ReadsEachValueExactlyAndAsARowDoes) {
    {
        Transaction t(dm());
        for (const Record& r : kRecords)
            if (r.text.isNull())  // a bound empty text would be stored as ''
                dm().exec("INSERT INTO Tb_Typed (K) VALUES (?)", {r.key});
            else
                dm().exec("INSERT INTO Tb_Typed (K,T,N,A) VALUES (?,?,?,?)",
                          {r.key, r.text, r.number, r.amount});
        t.commit();
    }
    const QString sql = "SELECT K,T,N,A FROM Tb_Typed ORDER BY K";
    const Rows rows = dm().rows(sql);
    int read = 0;
    dm().forEachRecord(sql, {}, [&](const Cursor& c) {
        const Record& r = kRecords[read];
        SCOPED_TRACE(r.key);
        EXPECT_EQ(c.columnCount(), 4);
        EXPECT_EQ(c.isNull(1), r.text.isNull());
        EXPECT_EQ(c.isNull(3), r.amount.isNull());
        EXPECT_EQ(c.text(1), r.shownText);
        EXPECT_TRUE(c.textIs(1, r.shownText));
        EXPECT_FALSE(c.textIs(1, u"作废"));
        EXPECT_EQ(c.integer(2), r.integer);
        EXPECT_EQ(c.units(3), r.units);
        EXPECT_EQ(c.money(3).units(), r.units);
        EXPECT_EQ(c.plainNumber(3), r.plainAmount);
        const Row& row = rows[read];
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(c.text(col), row.text(col)) << col;
            EXPECT_EQ(c.integer(col), row.integer(col)) << col;
            if (col != 2) {  // N is past what an amount holds
                EXPECT_EQ(c.money(col), row.money(col)) << col;
            }
            EXPECT_EQ(c.isNull(col), row.isNull(col)) << col;
        }
        ++read;
        return true;
    });
    EXPECT_EQ(read, int(std::size(kRecords)));
}

// Totals in ten-thousandths past what a binary floating value holds exactly come back exact,
// the negative ones too; returning false stops the reading.
TEST_P(CursorTest, LargeTotalsReadExactlyAndFalseStops) {
    {
        Transaction t(dm());
        for (int i = 0; i < 3; ++i)
            dm().exec("INSERT INTO Tb_Typed (K,A) VALUES (?,?), (?,?)",
                      {1, "99999999999.9999", 2, "-99999999999.9999"});
        t.commit();
    }
    QVector<qint64> totals;
    dm().forEachRecord("SELECT K,sumMoney(A) FROM Tb_Typed GROUP BY K ORDER BY K", {},
                       [&](const Cursor& c) {
                           totals << c.units(1);
                           return false;
                       });
    EXPECT_EQ(totals, QVector<qint64>{2999999999999997});
    totals.clear();
    dm().forEachRecord("SELECT K,sumMoney(A) FROM Tb_Typed GROUP BY K ORDER BY K", {},
                       [&](const Cursor& c) {
                           totals << c.units(1);
                           return true;
                       });
    EXPECT_EQ(totals, (QVector<qint64>{2999999999999997, -2999999999999997}));
}

TEST_P(CursorTest, AFailingStatementThrows) {
    EXPECT_THROW(
        dm().forEachRecord("SELECT * FROM No_Such_Table", {}, [](const Cursor&) { return true; }),
        std::exception);
}

INSTANTIATE_TEST_SUITE_P(Engines, CursorTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Server" : "File"; });

}  // namespace
}  // namespace wy::test
