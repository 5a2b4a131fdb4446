// The office-server engine: when a PostgreSQL server is given in WY_TEST_PG ("host=… port=…
// user=… password=…"), a fresh database is made on it from the shipped schema and the same
// statements the windows use are run there. Without the variable the test is skipped.
#include <gtest/gtest.h>

#include "core/Control.h"
#include "db/EngineErrors.h"
#include "db/TDm.h"
#include "forms/CellValues.h"
#include "registry/HouseGeneration.h"
#include "registry/HouseLayout.h"
#include "registry/HouseOrder.h"
#include "registry/HouseReferences.h"
#include "registry/OwnerGrid.h"
#include "reports/output/MoneyTotals.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"

namespace wy::test {
namespace {

TEST(PostgreSql, TheShippedSchemaAndTheWindowsStatementsRunOnTheServer) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    TDm::Options o;
    o.engine = TDm::Engine::PostgreSQL;
    // An empty path means no database was made, so the test stops before opening an engine with
    // nothing.
    o.path = freshServerDatabase("wy_schema_test");
    ASSERT_FALSE(o.path.isEmpty());
    TDm dm(o);
    // A new database is built at open, and its schema version must reach the latest one.
    EXPECT_TRUE(dm.createdNow());
    EXPECT_EQ(dm.schemaVersion(), TDm::latestSchemaVersion());
    // The administrator login check. COALESCE turns a NULL password into '' so the empty password
    // bound here can match, and UPPER on both sides lets "system" find "SYSTEM".
    Row admin = dm.first(
        "Select YHBH,YHXM,YHMM From Tb_SYS_GLY Where (UPPER(YHBH)=UPPER(?)) And "
        "(UPPER(COALESCE(YHMM,''))=UPPER(?))",
        {"system", QString()});
    EXPECT_EQ(admin.text("YHBH"), "SYSTEM");
    // castMoney is a server-side function from the schema. These cases cover a zero inside the
    // thousands, the 亿 and 万 groups with a gap between them, fen alone with no 元, and NULL, which
    // reads as 零元整.
    EXPECT_EQ(dm.text("select castMoney(1001.50)"), QStringLiteral("壹仟零壹元伍角整"));
    EXPECT_EQ(dm.text("select castMoney(120003000.7)"), QStringLiteral("壹亿贰仟万零叁仟元柒角整"));
    EXPECT_EQ(dm.text("select castMoney(0.05)"), QStringLiteral("伍分"));
    EXPECT_EQ(dm.text("select castMoney(NULL)"), QStringLiteral("零元整"));
    {
        Transaction t(dm);
        // The demonstration office may already hold estates.
        EXPECT_EQ(dm.nextKey("Tb_SYS_AREA"),
                  dm.integer("SELECT COALESCE(MAX(BH),0) FROM Tb_SYS_AREA") + 1);
        dm.exec("Insert Into Tb_SYS_LOG (RZMS,CZR,RQ,RZBZ1) Values(?,?,?,1)",
                {"x", "y", "2026-12-11"});
        t.commit();
    }
    EXPECT_EQ(dm.integer("SELECT COUNT(*) FROM Uvw_FY_KH"), 398);  // the demonstration houses
    EXPECT_EQ(dm.text("Select XQMC From Uvw_SYS_XQLD Where BH=?", {5}), QStringLiteral("金陵花园"));
    // houseOrder() is an ORDER BY expression shared with the windows, so it must also parse on the
    // server; rows() would throw if it did not.
    EXPECT_NO_THROW(dm.rows("Select FYBH From Uvw_FYXX Order By " + houseOrder()));
    {
        // A record editor's save: keys and numbers bound as integers, a kept column carried over.
        dm.exec("Update Tb_SYS_XQLD Set LDBZ1='是' Where BH=2");
        TestShell shell;
        Context ctx{dm, shell, {}};
        // The building form opens in MODIFY mode on the row with BH=2, loads it, then gets a new
        // name typed and is saved.
        auto w = createWindow("TFrm_1_XQLD", ctx);
        w->setParams({{"Mode", "MODIFY"}, {"KeyValue", "2"}});
        w->beginShow();
        w->userSet(w->control("Edt_LDMC"), QStringLiteral("2号楼"));
        w->fire("Btn_Save", Event::Click);
        // No shell message means the save showed no error.
        EXPECT_TRUE(shell.messages.empty());
        // Expected "2号楼,18,是": the new name, the floor count the row already had, and the LDBZ1
        // mark set before the form opened.
        EXPECT_EQ(dm.text("Select LDMC || ',' || CAST(LDCS AS VARCHAR(9)) || ',' || LDBZ1 From "
                          "Tb_SYS_XQLD Where BH=2"),
                  QStringLiteral("2号楼,18,是"));
    }
    EXPECT_EQ(dm.rows("Select BT From Tb_SYS_BB Where (LB=?) And ((Share='是') Or (CZR=?)) "
                      "Order By XH,Flag,BH,CZR,Share",
                      {QStringLiteral("住户"), QString()})
                  .size(),
              4);
}

// The house wizard's statements on the server: generation with its prepared insert, the
// layout, the owner grid, the house order and the reference guard, and the demonstration houses.
TEST(PostgreSql, HouseEntryRunsOnTheServer) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    TDm::Options o;
    o.engine = TDm::Engine::PostgreSQL;
    o.path = freshServerDatabase("wy_house_test");
    // Without demonstration data, the database holds only the rows this test inserts, so the
    // counts below are exact.
    o.demoData = false;
    ASSERT_FALSE(o.path.isEmpty());
    TDm dm(o);
    // b describes building 91 of estate 91 with 2 floors and 1 entrance. The layout functions and
    // readinessReport read their place from it.
    LayoutBuilding b;
    b.estate = 91;
    b.building = 91;
    b.floors = 2;
    b.entrances = 1;
    {
        Transaction t(dm);
        dm.exec("INSERT INTO Tb_SYS_AREA (BH,XQBH,XQMC,SZDQ) VALUES (91,'91','测试小区','鼓楼区')");
        dm.exec(
            "INSERT INTO Tb_SYS_XQLD (BH,LDBH,XQBH,LDXH,LDMC,LDCS,LDDYS,RZRQ) "
            "VALUES (91,91,91,91,'1',2,1,'2020-09-01')");
        Control floors(ControlKind::Grid, "StrGrd_LCSX", nullptr);
        setUpLayoutGrid(floors, LayoutGrid::Floors);
        QVector<qint64> keys;
        // loadLayout fills the floor grid for building b. saveLayout then writes the grid back,
        // which gives the floor rows that house generation needs.
        EXPECT_TRUE(loadLayout(dm, floors, LayoutGrid::Floors, b, keys));
        saveLayout(dm, floors, LayoutGrid::Floors, b);
        dm.exec(
            "INSERT INTO Tb_SYS_DYTH (BH,DYBH,XQBH,LDBH,DYXH,DYBZ,DYBZ1,DYTH) "
            "VALUES (91,91,91,91,1,'1','单元',2)");
        Control positions(ControlKind::Grid, "StrGrd_THXX", nullptr);
        setUpLayoutGrid(positions, LayoutGrid::Positions);
        EXPECT_TRUE(loadLayout(dm, positions, LayoutGrid::Positions, b, keys));
        saveLayout(dm, positions, LayoutGrid::Positions, b);
        // Generation returns how many houses it made; the "T" prefix shows up in numbers such as
        // T-1-1-101 and T-1-1-202 used below.
        EXPECT_EQ(generateHouses(dm, 91, NumberingRule::FloorAndPosition, "T"), 4);
        t.commit();
    }
    b.generated = true;
    // With b marked generated, the 13th line of the report (index 12) states that the building's
    // houses have been generated.
    EXPECT_EQ(readinessReport(dm, b).split('\n').value(12),
              QStringLiteral("    本栋房源已批量生成！"));
    Control grid(ControlKind::Grid, "StrGrd_ZH", nullptr);
    setUpOwnerGrid(grid);
    loadOwners(dm, grid, 91, 91);
    // ASSERT, because the edits below write to row 1 and would test nothing if it held another
    // house.
    ASSERT_EQ(grid.cell(OwnerCol::Number, 1), "T-1-1-101");
    grid.setCell(OwnerCol::OwnerName, 1, QStringLiteral("王伟"));
    // The move-in date is typed as 2021/3/8, and the check after the save finds it stored as
    // 2021-03-08.
    grid.setCell(OwnerCol::MoveIn, 1, "2021/3/8");
    {
        Transaction t(dm);
        saveOwners(dm, grid);
        t.commit();
    }
    EXPECT_EQ(dm.text("SELECT KHXM FROM Uvw_FY_KH WHERE FYBH='T-1-1-101'"), QStringLiteral("王伟"));
    EXPECT_EQ(dm.text("SELECT RZRQ FROM Tb_FYXX WHERE FYBH='T-1-1-101'"), "2021-03-08");
    // A name longer than its column is refused at its cell, before the server would refuse it.
    grid.setCell(OwnerCol::OwnerName, 1, QString(51, QChar(u'王')));
    try {
        Transaction t(dm);
        saveOwners(dm, grid);
        ADD_FAILURE() << "an over-long name was saved";
    } catch (const CellError& e) {
        EXPECT_EQ(e.col, OwnerCol::OwnerName);
        EXPECT_EQ(e.row, 1);
    }
    EXPECT_EQ(dm.text("SELECT KHXM FROM Uvw_FY_KH WHERE FYBH='T-1-1-101'"), QStringLiteral("王伟"));
    // What the server itself refuses is explained.
    try {
        Transaction t(dm);
        // Every XB gets a value the server refuses as too long.
        dm.exec("UPDATE Tb_SYS_KHXX SET XB=?", {QStringLiteral("男男男")});
        ADD_FAILURE() << "the server took an over-long value";
    } catch (const DbError& e) {
        // what() gives the Chinese explanation for the user, while engineText() keeps the server's
        // own message.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("输入的内容超过了栏位允许的长度"))
            << e.what();
        EXPECT_TRUE(engineText(e).contains("value too long")) << engineText(e).toStdString();
    }
    // A record that refers to T-1-1-202 makes that house in use; it is inserted outside a
    // transaction.
    dm.exec("INSERT INTO Tb_2_ZKJL (XH,FYH) SELECT 1,BH FROM Tb_FYXX WHERE FYBH='T-1-1-202'");
    {
        Transaction t(dm);
        // The check over the whole building reports the referenced house. House T-1-1-101 has no
        // reference, so its delete goes ahead and removes exactly one house.
        const auto use = findHouseUse(dm, HouseSet::building(91));
        ASSERT_TRUE(use.has_value());
        EXPECT_EQ(use->houseNumber, "T-1-1-202");
        const qint64 first = dm.integer("SELECT BH FROM Tb_FYXX WHERE FYBH='T-1-1-101'");
        EXPECT_FALSE(findHouseUse(dm, HouseSet::house(first)).has_value());
        EXPECT_EQ(deleteHouses(dm, HouseSet::house(first)), 1);
        t.commit();
    }
    // The owner saved for T-1-1-101 went with its house, so no owner rows are left.
    EXPECT_EQ(dm.integer("SELECT COUNT(*) FROM Tb_SYS_KHXX"), 0);
}

// Report totals on the server: the same sumMoney over 200,000 amounts 0.10, 0.20, 0.30 …
// (with a fourth decimal on some, refunds among them) equals the exact total.
TEST(PostgreSql, MoneyTotalsAreExactOnTheServer) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    TDm::Options o;
    o.engine = TDm::Engine::PostgreSQL;
    o.path = freshServerDatabase("wy_totals_test");
    o.demoData = false;
    ASSERT_FALSE(o.path.isEmpty());
    TDm dm(o);
    constexpr int kRows = 200000;
    qint64 fees[3] = {}, shares[3] = {};
    // Expected sums in units of 1/10000, the same scale the SQL divides by. For example, i=1 adds
    // 2001 (0.2001) to fees[1], and i=7 adds -21 (-0.0021) to shares[1], since 7%7==0 makes it a
    // refund.
    for (int i = 0; i < kRows; ++i) {
        fees[i % 3] += qint64(i + 1) * 1000 + i % 10;
        shares[i % 3] += (i % 7 == 0 ? -1 : 1) * qint64(i % 10007) * 3;
    }
    {
        Transaction t(dm);
        // substr('ABC', i%3+1, 1) puts row i in group A, B or C, matching index i%3 above.
        // generate_series from 0 to kRows-1 makes exactly kRows rows.
        dm.exec(
            "INSERT INTO Tb_SYS_SFLOG (SFFX,FYJE,FTJE) SELECT substr('ABC',i%3+1,1),"
            "((i+1)*1000+i%10)/10000.0,(CASE WHEN i%7=0 THEN -1 ELSE 1 END)*(i%10007)*3/10000.0 "
            "FROM generate_series(0,?) AS g(i)",
            {kRows - 1});
        t.commit();
    }
    const auto groups = moneyTotals(dm, {"Tb_SYS_SFLOG", {"FYJE", "FTJE"}, "SFFX", {}, {}});
    ASSERT_EQ(groups.size(), 3);
    // groups[g] is checked against the sums for i%3==g, so the groups come back in A, B, C order.
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(groups[g].totals[0].units(), fees[g]);
        EXPECT_EQ(groups[g].totals[1].units(), shares[g]);
    }
    // No row has SFFX 'D', yet one group still comes back, with a total of zero.
    EXPECT_TRUE(
        moneyTotals(dm, {"Tb_SYS_SFLOG", {"FYJE"}, {}, "SFFX=?", {"D"}})[0].totals[0].isZero());
}

}  // namespace
}  // namespace wy::test
