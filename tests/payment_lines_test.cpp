// The payment lines and receivables a statistics statement reads: with only the joins it names,
// the same rows as the full view, and the payment view itself whenever a receivable's column is
// named.
#include <gtest/gtest.h>

#include "reports/PaymentLines.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

// Each statement over the lines or receivables gives exactly the rows of the same one over the
// view.
void expectViewsRows(TDm& dm, const QString& head, const QString& source, const QString& view,
                     const QString& tail) {
    const Rows lines = dm.rows(head + source + tail);
    const Rows fromView = dm.rows(head + view + tail);
    ASSERT_EQ(lines.size(), fromView.size());
    for (int r = 0; r < lines.size(); ++r)
        for (int col = 0; col < lines[r].size(); ++col)
            EXPECT_EQ(lines[r].text(col), fromView[r].text(col)) << r << "," << col;
}

void addOffice(TDm& dm) {
    Transaction t(dm);
    dm.runScript(
        "INSERT INTO Tb_SYS_AREA (BH,XQMC) VALUES (1,'阳光小区');"
        "INSERT INTO Tb_SYS_XQLD (BH,XQBH,LDMC) VALUES (11,1,'1栋');"
        "INSERT INTO Tb_SYS_KHXX (BH,KHXM) VALUES (3,'张三');"
        "INSERT INTO Tb_SYS_DWYG (BH,XM) VALUES (7,'王管家');"
        "INSERT INTO Tb_FYXX (BH,FYBH,XQBH,LDBH,YZBH,FYFX) VALUES (5,'1-1-101',1,11,3,'住宅'),"
        "(6,'1-1-102',1,11,0,'住宅');"
        "INSERT INTO Tb_2_AZFG (FGBH,FYH) VALUES (7,5);"
        "INSERT INTO Tb_2_SFRW (BH,RWMC) VALUES (2,'二月水费');"
        "INSERT INTO Tb_2_ZKJL (XH,FYH,YZBH,ZKLB,RWBH,ZKJE,ZKZT) VALUES "
        "(1,5,3,'水费',2,10,'有效'),(2,6,0,'物业费',0,20,'有效'),(3,99,0,'物业费',2,30,'作废');"
        "INSERT INTO Tb_2_CNJL (JLH,XH,FYH,SKRQ,JNJE,KXMC,JLZT) VALUES "
        "(1,11,5,'2026-02-01',10,'水费','有效'),(2,21,6,'2026-02-02',20,'物业费','作废');"
        "INSERT INTO Tb_2_CNMX (JLH,CNH,ZKH,HXJE) VALUES (1,11,1,10);");
    t.commit();
}

TEST(PaymentLines, GiveTheViewsRowsWithOnlyTheJoinsNamed) {
    TestDb db;
    TDm& dm = db.dm();
    addOffice(dm);

    struct Case {
        const char* columns;
        const char* tail;
        bool view;  // the statement names a receivable's column
        bool ofAHouse = false;
    };
    const Case cases[] = {
        {"JLH,FYH,KXMC,JNJE", " Where (XH>0) And (SKRQ>='2026-01-01') Order By JLH", false},
        {"JLH,FYBH,FYFX", " Where (LDBH IS NULL Or LDBH NOT IN (12)) Order By JLH", false},
        {"JLH,XQMC,LDMC,KHXM,KHRZRQ", " Order By XQMC,JLH", false},
        {"JLH,XM", " Where (XM IS NULL Or XM NOT IN ('李管家')) Order By JLH", false},
        {"JLH,FYBH,KHXM",
         " Where (XQBH In (Select A2.BH From Tb_SYS_AREA A2 Where A2.XQMC='阳光小区')) And "
         "(LDBH In (Select L2.BH From Tb_SYS_XQLD L2 Where L2.LDMC='1栋')) Order By JLH",
         false, true},
        {"JLH,KXMC", " Where (RWBH IS NULL Or RWBH NOT IN (2)) Order By JLH", true},
        {"JLH,ZKLB,sumMoney(JNJE)", " Group By JLH,ZKLB Order By JLH", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        const QString source = paymentLines(QString(c.columns) + c.tail, c.ofAHouse);
        EXPECT_EQ(source == "Uvw_2_CNJL", c.view) << source.toStdString();
        expectViewsRows(dm, QStringLiteral("Select ") + c.columns + " From ", source, "Uvw_2_CNJL",
                        c.tail);
    }
}

// A receivable of a house without an owner and one whose house is gone stay in, as in the view.
TEST(PaymentLines, ReceivablesGiveTheViewsRows) {
    TestDb db;
    TDm& dm = db.dm();
    addOffice(dm);
    const std::pair<const char*, const char*> cases[] = {
        {"XH,ZKLB,ZKJE,YZBH", " Where (ZKZT='有效') Order By XH"},
        {"XH,FYBH,KHXM,KHRZRQ,FYMC,JZMJ", " Order By XQBH,LDXH,FYFX,FYBH,XH"},
        {"COALESCE(XQMC,''),COALESCE(LDMC,''),sumMoney(ZKJE)",
         " Group By COALESCE(XQMC,''),COALESCE(LDMC,'') Order By 1,2"},
        {"XH,XM,RWMC", " Where (XM IS NULL Or XM NOT IN ('李管家')) Order By XH"},
    };
    for (const auto& [columns, tail] : cases) {
        SCOPED_TRACE(columns);
        expectViewsRows(dm, QStringLiteral("Select ") + columns + " From ",
                        receivables(QString(columns) + tail), "Uvw_2_ZKJL", tail);
    }
}

}  // namespace
}  // namespace wy::test
