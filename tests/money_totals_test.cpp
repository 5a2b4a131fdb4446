// Report totals over many rows equal the exact sum of what is stored, to the ten-thousandth.
#include <gtest/gtest.h>

#include <limits>

#include "db/PreparedStatement.h"
#include "reports/output/MoneyTotals.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

// 200000 rows are enough to show that adding many stored amounts loses nothing.
constexpr int kRows = 200000;

// Fee amounts 0.10, 0.20, 0.30 … and apportioned amounts carrying a fourth decimal, every
// seventh a refund, in three groups. Returns the exact totals in ten-thousandths.
struct Expected {
    qint64 fees[3] = {}, shares[3] = {};
};

Expected fillCalculationLog(TDm& dm, int rows) {
    Expected e;
    Transaction t(dm);
    PreparedStatement insert(dm, "INSERT INTO Tb_SYS_SFLOG (SFFX,FYJE,FTJE) VALUES (?,?,?)");
    for (int i = 0; i < rows; ++i) {
        // i = 0 gives 1000 (0.1000) and i = 1 gives 2001 (0.2001), so every fee carries a fourth
        // decimal.
        const qint64 fee = qint64(i + 1) * 1000 + i % 10;
        // i = 7 gives 7 × 3 = 21 ten-thousandths as a refund of -21. i % 10007 keeps the shares
        // small.
        const qint64 share = (i % 7 == 0 ? -1 : 1) * qint64(i % 10007) * 3;
        const int g = i % 3;
        e.fees[g] += fee;
        e.shares[g] += share;
        // Rows go to groups A, B and C in turn.
        insert.run({QString("ABC").mid(g, 1), Money::fromUnits(fee).toVariant(),
                    Money::fromUnits(share).toVariant()});
    }
    t.commit();
    return e;
}

TEST(MoneyTotals, TwoHundredThousandAmountsAddUpExactly) {
    TestDb db;
    const Expected e = fillCalculationLog(db.dm(), kRows);

    // With no group column and no filter there is one result, and its totals follow the column
    // order.
    const auto all = moneyTotals(db.dm(), {"Tb_SYS_SFLOG", {"FYJE", "FTJE"}, {}, {}, {}});
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].totals[0].units(), e.fees[0] + e.fees[1] + e.fees[2]);
    EXPECT_EQ(all[0].totals[1].units(), e.shares[0] + e.shares[1] + e.shares[2]);

    // The rows are grouped by SFFX, and C is filtered out through the bound parameter, so groups A
    // and B come back in that order.
    const auto grouped = moneyTotals(
        db.dm(), {"Tb_SYS_SFLOG", {"FYJE", "FTJE"}, "SFFX", "SFFX<>?", {QStringLiteral("C")}});
    ASSERT_EQ(grouped.size(), 2);
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(grouped[g].group, QString("AB").mid(g, 1));
        EXPECT_EQ(grouped[g].totals[0].units(), e.fees[g]);
        EXPECT_EQ(grouped[g].totals[1].units(), e.shares[g]);
    }
}

TEST(MoneyTotals, NothingToAddIsZeroAndNullsAreSkipped) {
    TestDb db;
    const MoneyTotalsQuery q{"Tb_SYS_SFLOG", {"FYJE"}, {}, {}, {}};
    ASSERT_EQ(moneyTotals(db.dm(), q).size(), 1);
    // Even with no rows there is one result, and its total is zero.
    EXPECT_TRUE(moneyTotals(db.dm(), q)[0].totals[0].isZero());
    {
        Transaction t(db.dm());
        db.dm().exec("INSERT INTO Tb_SYS_SFLOG (SFFX,FYJE) VALUES ('A',NULL),('A','12.5'),('A',3)");
        t.commit();
    }
    // The NULL is skipped, and the text '12.5' and the integer 3 add up to 15.5.
    EXPECT_EQ(moneyTotals(db.dm(), q)[0].totals[0].toSql(), "15.5");
}

TEST(MoneyTotals, ATotalPastWhatTheTypeHoldsIsAnErrorNotAWrappedNumber) {
    TestDb db;
    {
        Transaction t(db.dm());
        // Each fits; the two together do not.
        for (int i = 0; i < 2; ++i)
            db.dm().exec("INSERT INTO Tb_SYS_SFLOG (FYJE) VALUES (?)",
                         {Money::fromUnits(5000000000000000000).toVariant()});
        t.commit();
    }
    // 5e18 twice is 1e19, which is above the qint64 limit of about 9.22e18, so the call throws
    // DbError instead of returning a wrapped total.
    EXPECT_THROW(moneyTotals(db.dm(), {"Tb_SYS_SFLOG", {"FYJE"}, {}, {}, {}}), DbError);
}

}  // namespace
}  // namespace wy::test
