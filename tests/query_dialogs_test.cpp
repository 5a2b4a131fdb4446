// The prepayment-offset condition (builder and dialog) and the save-report dialog.
#include <gtest/gtest.h>

#include "reports/OffsetCondition.h"
#include "reports/TFrm_15_BB.h"
#include "reports/TFrm_9_CXCD.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"

namespace wy::test {
namespace {

// The date clause every expected condition starts with, in the form bound() prints.
const QString kDates = "Where (CDRQ Between [2026-12-01] And [2026-12-11])";

// The condition with each value in brackets at the mark it is bound to.
QString bound(const SqlCondition& c) {
    // Walks the text and puts the next value, in brackets, in place of each '?'; a '?' beyond the
    // values stays as it is. For example, "(A=?) And (B=?)" with 1 and "x" gives "(A=[1]) And
    // (B=[x])". A value's own quotes then show inside its brackets, apart from the SQL.
    QString out;
    int next = 0;
    for (const QChar ch : c.text)
        out += ch == '?' && next < c.values.size() ? '[' + c.values[next++].toString() + ']'
                                                   : QString(ch);
    return out;
}

TEST(OffsetCondition, EachChosenFieldAddsItsClauseInOrder) {
    struct Case {
        const char* name;
        std::function<void(OffsetFilter&)> set;
        QString tail;
    };
    // Texts that are blank after trimming add no clause, and " 1-2-304 " is trimmed before it is
    // bound. The last case sets fields in a mixed order, yet the clauses come out as fee item,
    // house, owner, manager, batch, house type, estate, building, entrance, floor, with the unset
    // building and entrance left out.
    const Case cases[] = {
        {"nothing chosen: the date range only", [](OffsetFilter&) {}, ""},
        {"blank fee item and texts",
         [](OffsetFilter& f) {
             f.feeItem = "  ";
             f.houseNo = " ";
         },
         ""},
        {"fee item", [](OffsetFilter& f) { f.feeItem = "物业费"; }, " And (ZKLB=[物业费])"},
        {"house number", [](OffsetFilter& f) { f.houseNo = " 1-2-304 "; },
         " And (FYBH =[1-2-304])"},
        {"owner with a quote", [](OffsetFilter& f) { f.ownerName = "O'Neil"; },
         " And (KHXM =[O'Neil])"},
        {"manager", [](OffsetFilter& f) { f.manager = 7; },
         " And (FYH In (Select FYH From Tb_2_AZFG Where FGBH=[7]))"},
        {"batch", [](OffsetFilter& f) { f.batch = 3; }, " And (RWBH=[3])"},
        {"house type", [](OffsetFilter& f) { f.houseType = "商铺"; }, " And (FYFX=[商铺])"},
        {"place",
         [](OffsetFilter& f) {
             f.estate = 1;
             f.building = 2;
             f.entrance = 3;
             f.floor = 4;
         },
         " And (XQBH=[1]) And (LDBH=[2]) And (DYBH=[3]) And (LCBH=[4])"},
        {"everything, in the fixed order",
         [](OffsetFilter& f) {
             f.floor = 4;
             f.estate = 1;
             f.houseType = "住宅";
             f.batch = 3;
             f.manager = 7;
             f.ownerName = "王";
             f.houseNo = "1";
             f.feeItem = "水费";
         },
         " And (ZKLB=[水费]) And (FYBH =[1]) And (KHXM =[王]) And (FYH In (Select FYH From "
         "Tb_2_AZFG Where FGBH=[7]))"
         " And (RWBH=[3]) And (FYFX=[住宅]) And (XQBH=[1]) And (LCBH=[4])"},
    };
    for (const Case& c : cases) {
        OffsetFilter f;
        f.from = "2026-12-01";
        f.to = "2026-12-11";
        c.set(f);
        // The case name goes into the failure message, so a failing case can be found in the
        // table.
        EXPECT_EQ(bound(BuildOffsetCondition(f)), kDates + c.tail) << c.name;
    }
}

TEST(OffsetCondition, RunsAsSqlAndTypedQuotesFindNothingExtra) {
    TestDb db;
    TDm& dm = db.dm();
    // A temporary table with just the columns the condition names, so its text runs as real SQL.
    dm.exec(
        "CREATE TEMP TABLE offsets (FYH INTEGER, FYBH TEXT, KHXM TEXT, ZKLB TEXT, RWBH INTEGER, "
        "FYFX TEXT,"
        " XQBH INTEGER, LDBH INTEGER, DYBH INTEGER, LCBH INTEGER, CDRQ TEXT)");
    Transaction t(dm);
    dm.exec(
        "INSERT INTO offsets VALUES (1,'1-1-101','张三','物业费',3,'住宅',1,2,3,4,'2026-12-05')");
    dm.exec("INSERT INTO offsets VALUES (2,'1-1-102','李四','水费',3,'住宅',1,2,3,4,'2026-12-11')");
    dm.exec("INSERT INTO offsets VALUES (3,'1-1-103','王五','水费',3,'住宅',1,2,3,4,'2026-12-12')");
    dm.exec("INSERT INTO Tb_2_AZFG (FGBH,FYH) VALUES (7,2)");
    t.commit();
    auto count = [&](const std::function<void(OffsetFilter&)>& set) {
        // Braced initialisation sets the first two members, the from and to dates.
        OffsetFilter f{"2026-12-01", "2026-12-11"};
        set(f);
        const SqlCondition where = BuildOffsetCondition(f);
        return dm.integer("Select count(*) From offsets " + where.text, where.values);
    };
    EXPECT_EQ(count([](OffsetFilter&) {}), 2);  // the last day counts, the day after does not
    // Manager 7 is linked only to house 2, so only that row matches.
    EXPECT_EQ(count([](OffsetFilter& f) { f.manager = 7; }), 1);
    // Rows 2 and 3 are 水费, but row 3 is dated the day after the range.
    EXPECT_EQ(count([](OffsetFilter& f) {
                  f.feeItem = "水费";
                  f.estate = 1;
                  f.floor = 4;
              }),
              1);
    // The quoted text is bound as one value and compared whole with FYBH, so it matches no row
    // instead of widening the condition.
    EXPECT_EQ(count([](OffsetFilter& f) { f.houseNo = "x' Or '1'='1"; }), 0);
}

class Dialogs : public ::testing::Test {
protected:
    Dialogs() {
        // A fixed clock, so the dialogs' default dates are 2026-12-11.
        ctx.now = [] { return QDateTime(QDate(2026, 12, 11), QTime(9, 30)); };
    }

    // Opens the window, lets `play` work it as the person would, and returns it once closed.
    template <typename T>
    std::unique_ptr<T> run(qint64 tag, std::function<void(T&)> play) {
        auto w = std::make_unique<T>(ctx);
        w->Tag = tag;
        // The shell calls play with the shown window as a Window, and the cast gives the scripted
        // steps the dialog's own members.
        shell.play = [&](Window& shown) { play(static_cast<T&>(shown)); };
        shell.showModal(*w);
        EXPECT_TRUE(w->isClosed());
        return w;
    }

    TestDb db;
    TestShell shell;
    Context ctx{db.dm(), shell, {kAdministrator}};
};

TEST_F(Dialogs, OffsetConditionDialogFollowsThePlaceCascadeAndHandsBackItsCondition) {
    TDm& dm = db.dm();
    dm.exec("CREATE TABLE IF NOT EXISTS Tb_2_SFRW (BH INTEGER PRIMARY KEY, RWMC VARCHAR(100))");
    Transaction t(dm);
    // Two estates whose buildings are both named "1栋", with entrances and floors only under keys
    // 11 and 21. The rows with 房型 and 费项 are cleared first, so those lists hold just the values
    // inserted here.
    dm.runScript(
        "INSERT INTO Tb_SYS_AREA (BH,XQMC) VALUES (1,'阳光小区'),(2,'金色家园');"
        "INSERT INTO Tb_SYS_XQLD (BH,XQBH,LDXH,LDMC) VALUES "
        "(11,1,1,'1栋'),(12,1,2,'2栋'),(21,2,1,'1栋');"
        "INSERT INTO Tb_SYS_DYTH (BH,LDBH,DYXH) VALUES (111,11,1),(211,21,1),(212,21,2);"
        "INSERT INTO Tb_SYS_LCSX (BH,LDBH,LCXH) VALUES (1101,11,1),(2101,21,1),(2102,21,2);"
        "INSERT INTO Tb_2_SFRW (BH,RWMC) VALUES (5,'2026年物业费');"
        "INSERT INTO Tb_SYS_DWYG (BH,XM,BJ) VALUES (6,'钱会计',1),(7,'赵管家',2);"
        "DELETE FROM Tb_SYS_Param WHERE CSMC IN ('房型','费项');"
        "INSERT INTO Tb_SYS_Param (BH,CSMC,CSZ) VALUES "
        "(1,'房型','住宅'),(2,'房型','商铺'),(3,'费项','物业费')");
    t.commit();

    // The Tag passed in comes back as the dialog's Mode, checked after it closes.
    auto w = run<TFrm_9_CXCD>(2, [](TFrm_9_CXCD& d) {
        EXPECT_EQ(d.Dat_From.text(), "2026-12-11");
        // The type, batch and manager lists start with a "全部" item, while the fee item list starts
        // with a blank "  ", which adds no clause. Only the staff member 赵管家 is offered as
        // manager.
        EXPECT_EQ(d.Cmb_XX.items(), (QStringList{"全部业主", "住宅", "商铺"}));
        EXPECT_EQ(d.Cmb_XX.text(), "全部业主");
        EXPECT_EQ(d.Cmb_SFZX.items(), (QStringList{"全部", "2026年物业费"}));
        EXPECT_EQ(d.Cmb_SFY.items(), (QStringList{"全部", "赵管家"}));
        EXPECT_EQ(d.Cmb_FXLB.items(), (QStringList{"  ", "物业费"}));
        // With the defaults, both ends of the range are the fixed clock's date, and nothing else
        // is added.
        EXPECT_EQ(bound(BuildOffsetCondition(d.filter())),
                  "Where (CDRQ Between [2026-12-11] And [2026-12-11])");

        d.userSet(d.Cmb_XQMC, "阳光小区");
        EXPECT_EQ(d.Cmb_LDMC.items(), (QStringList{"1栋", "2栋", "所有楼栋"}));
        d.userSet(d.Cmb_LDMC, "1栋");
        EXPECT_EQ(d.Cmb_DYMC.items(), (QStringList{"1单元", "所有单元"}));
        EXPECT_EQ(d.Cmb_LCMC.items(), (QStringList{"1层", "所有楼层"}));
        d.userSet(d.Cmb_DYMC, "1单元");

        // Another estate keeps the building of the same name and reloads its entrances.
        d.userSet(d.Cmb_XQMC, "金色家园");
        EXPECT_EQ(d.Cmb_LDMC.text(), "1栋");
        EXPECT_EQ(d.Cmb_DYMC.items(), (QStringList{"1单元", "2单元", "所有单元"}));
        // The entrance is left unchosen after the reload, so no DYBH clause appears.
        EXPECT_EQ(d.Cmb_DYMC.itemIndex(), -1);
        d.userSet(d.Cmb_LCMC, "2层");

        d.userSet(d.Dat_From, "2026-12-01");
        d.userSet(d.Edt_FH, "1-1-101");
        d.userSet(d.Cmb_SFY, "赵管家");
        d.userSet(d.Cmb_SFZX, "2026年物业费");
        d.userSet(d.Cmb_XX, "商铺");
        d.fire("Btn_OK", Event::Click);
    });
    EXPECT_EQ(w->modalResult(), mrOk);
    EXPECT_EQ(w->Mode, 2);
    // The building key is 21, the "1栋" of the second estate, not 11. The floor key is 2102, and
    // the range runs from the date typed to the default end.
    EXPECT_EQ(
        bound(w->Condition),
        kDates +
            " And (FYBH =[1-1-101]) And (FYH In (Select FYH From Tb_2_AZFG Where FGBH=[7]))"
            " And (RWBH=[5]) And (FYFX=[商铺]) And (XQBH=[2]) And (LDBH=[21]) And (LCBH=[2102])");

    // "所有楼栋" empties the entrances and floors and drops the building.
    w = run<TFrm_9_CXCD>(2, [](TFrm_9_CXCD& d) {
        d.userSet(d.Cmb_XQMC, "阳光小区");
        d.userSet(d.Cmb_LDMC, "1栋");
        d.userSet(d.Cmb_LDMC, "所有楼栋");
        EXPECT_TRUE(d.Cmb_DYMC.items().isEmpty());
        EXPECT_TRUE(d.Cmb_LCMC.items().isEmpty());
        d.fire("Btn_OK", Event::Click);
    });
    // Only the estate key stays once the building is dropped.
    EXPECT_EQ(bound(w->Condition),
              "Where (CDRQ Between [2026-12-11] And [2026-12-11]) And (XQBH=[1])");

    // Cancel hands back no condition and shows no message.
    w = run<TFrm_9_CXCD>(2, [](TFrm_9_CXCD& d) { d.fire("Btn_Cancel", Event::Click); });
    EXPECT_EQ(w->modalResult(), mrCancel);
    EXPECT_TRUE(w->Condition.isEmpty());
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(Dialogs, SaveReportDialogHandsBackItsFourTextsOnlyOnConfirm) {
    auto w = run<TFrm_15_BB>(0, [](TFrm_15_BB& d) {
        // The defaults are shared '是' and category '住户', with ten categories offered.
        EXPECT_EQ(d.Cmb_Share.text(), "是");
        EXPECT_EQ(d.Cmb_LB.text(), "住户");
        EXPECT_EQ(d.Cmb_LB.items().size(), 10);
        d.userSet(d.Edt_BT, "月度欠费");
        d.userSet(d.Edt_NR, "各户欠费");
        d.userSet(d.Cmb_Share, "否");
        d.userSet(d.Cmb_LB, "收费");
        d.fire("Btn_Next", Event::Click);
    });
    EXPECT_EQ(w->modalResult(), mrOk);
    // The four texts as typed or chosen, read back after Btn_Next confirmed.
    EXPECT_EQ((QStringList{w->Share, w->Category, w->Content, w->Title}),
              (QStringList{"否", "收费", "各户欠费", "月度欠费"}));

    w = run<TFrm_15_BB>(0, [](TFrm_15_BB& d) {
        d.userSet(d.Edt_BT, "月度欠费");
        d.fire("Btn_Cancel", Event::Click);
    });
    EXPECT_EQ(w->modalResult(), mrCancel);
    // Cancel leaves the texts empty even though a title was typed.
    EXPECT_TRUE(w->Title.isEmpty());
    EXPECT_TRUE(w->Category.isEmpty());
}

}  // namespace
}  // namespace wy::test
