// Conditions composed from what a person types or from an operator's number carry their values:
// hostile text finds nothing and changes nothing, on both engines, whatever the server's string
// mode.
#include <gtest/gtest.h>

#include "forms/EstateScope.h"
#include "core/Session.h"
#include "reports/OffsetCondition.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

// The backslash variants act as escapes only when the server reads backslashes in strings, which
// the server test below turns on; the others rely on a doubled quote or a comment marker.
const QString kHostile[] = {
    QStringLiteral("\\')); DELETE FROM Tb_SYS_LOG; --"),
    QStringLiteral("x' OR '1'='1"),
    QStringLiteral("\\' OR 1=1 --"),
};

// Seeds one log row, one area with one house, an operator mapping and a temporary offsets table,
// then feeds each hostile text in as an operator number and as house number and owner name,
// expecting zero matches each time.
void hostileTextFindsNothingAndChangesNothing(TDm& dm) {
    {
        // Committed before any condition runs, so every count below is against rows that really
        // exist.
        Transaction t(dm);
        dm.exec("INSERT INTO Tb_SYS_LOG (RZMS,RQ) VALUES ('kept','2026-12-11')");
        dm.exec("INSERT INTO Tb_SYS_AREA (BH,XQBH,XQMC) VALUES (1,'01','东苑')");
        dm.exec("INSERT INTO Tb_FYXX (BH,FYBH,XQBH) VALUES (1,'东-1',1)");
        // Only operator A01 is mapped to area 1, so a hostile operator number must yield no
        // estates.
        dm.exec("INSERT INTO Tb_SYS_GLY_Trant (GH,Mod,AREAID) VALUES ('A01','东苑',1)");
        dm.exec(
            "CREATE TEMP TABLE offsets (FYH INTEGER, FYBH VARCHAR(50), KHXM VARCHAR(50), "
            "ZKLB VARCHAR(50), RWBH INTEGER, FYFX VARCHAR(50), XQBH INTEGER, LDBH INTEGER, "
            "DYBH INTEGER, LCBH INTEGER, CDRQ VARCHAR(10))");
        dm.exec(
            "INSERT INTO offsets VALUES (1,'1-1-101','张三','物业费',3,'住宅',1,2,3,4,"
            "'2026-12-05')");
        t.commit();
    }
    for (const QString& text : kHostile) {
        SCOPED_TRACE(text.toStdString());
        LoginContext login;
        login.OperatorNo = text;
        const EstateScope scope(dm, login);
        EXPECT_TRUE(scope.estates().isEmpty());
        const SqlCondition houses = scope.condition();
        // The scope's text is appended after "Where 1=1", with its values bound separately instead
        // of spliced in.
        EXPECT_EQ(dm.integer("Select COUNT(*) From Tb_FYXX Where 1=1" + houses.text, houses.values),
                  0);

        OffsetFilter f{"2026-12-01", "2026-12-11"};
        f.houseNo = text;
        f.ownerName = text;
        const SqlCondition offsets = BuildOffsetCondition(f);
        // The offset condition is appended directly after the table name, so its text carries its
        // own Where.
        EXPECT_EQ(dm.integer("Select COUNT(*) From offsets " + offsets.text, offsets.values), 0);
    }
    // An injected DELETE would have emptied the log, so reading back 'kept' shows nothing ran.
    EXPECT_EQ(dm.text("SELECT RZMS FROM Tb_SYS_LOG"), "kept");
}

TEST(ComposedConditions, HostileTextOnTheEmbeddedDatabase) {
    TestDb db;
    hostileTextFindsNothingAndChangesNothing(db.dm());
}

TEST(ComposedConditions, HostileTextOnTheServerEvenWhenItsStringsTakeBackslashes) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    TDm::Options o;
    o.engine = TDm::Engine::PostgreSQL;
    o.demoData = false;
    o.path = freshServerDatabase("wy_conditions_test");
    ASSERT_FALSE(o.path.isEmpty());
    {
        TDm made(o);
        made.exec("ALTER DATABASE wy_conditions_test SET standard_conforming_strings = off");
    }
    TDm dm(o);
    // The program says how it writes strings, whatever the server was told.
    EXPECT_EQ(dm.text("SHOW standard_conforming_strings"), "on");
    // Turned off again for this session only, so the helper runs with backslash escapes in force.
    dm.exec("SET standard_conforming_strings = off");
    hostileTextFindsNothingAndChangesNothing(dm);
}

}  // namespace
}  // namespace wy::test
