// The payment lines a statistics statement reads: with only the joins it names, the same rows
// as the full view, and the view itself whenever a receivable's column is named.
#include <gtest/gtest.h>

#include "reports/PaymentLines.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

TEST(PaymentLines, GiveTheViewsRowsWithOnlyTheJoinsNamed) {
    TestDb db;
    TDm& dm = db.dm();
    Transaction t(dm);
    dm.runScript(
        "INSERT INTO Tb_SYS_AREA (BH,XQMC) VALUES (1,'阳光小区');"
        "INSERT INTO Tb_SYS_XQLD (BH,XQBH,LDMC) VALUES (11,1,'1栋');"
        "INSERT INTO Tb_SYS_KHXX (BH,KHXM) VALUES (3,'张三');"
        "INSERT INTO Tb_SYS_DWYG (BH,XM) VALUES (7,'王管家');"
        "INSERT INTO Tb_FYXX (BH,FYBH,XQBH,LDBH,YZBH,FYFX) VALUES (5,'1-1-101',1,11,3,'住宅'),"
        "(6,'1-1-102',1,11,0,'住宅');"
        "INSERT INTO Tb_2_AZFG (FGBH,FYH) VALUES (7,5);"
        "INSERT INTO Tb_2_ZKJL (XH,FYH,ZKLB,RWBH,ZKJE,ZKZT) VALUES (1,5,'水费',2,10,'有效');"
        "INSERT INTO Tb_2_CNJL (JLH,XH,FYH,SKRQ,JNJE,KXMC,JLZT) VALUES "
        "(1,11,5,'2026-02-01',10,'水费','有效'),(2,21,6,'2026-02-02',20,'物业费','作废');"
        "INSERT INTO Tb_2_CNMX (JLH,CNH,ZKH,HXJE) VALUES (1,11,1,10);");
    t.commit();

    struct Case {
        const char* columns;
        const char* tail;
        bool view;  // the statement names a receivable's column
    };
    const Case cases[] = {
        {"JLH,FYH,KXMC,JNJE", " Where (XH>0) And (SKRQ>='2026-01-01') Order By JLH", false},
        {"JLH,FYBH,FYFX", " Where (LDBH IS NULL Or LDBH NOT IN (12)) Order By JLH", false},
        {"JLH,XQMC,LDMC,KHXM,KHRZRQ", " Order By XQMC,JLH", false},
        {"JLH,XM", " Where (XM IS NULL Or XM NOT IN ('李管家')) Order By JLH", false},
        {"JLH,KXMC", " Where (RWBH IS NULL Or RWBH NOT IN (2)) Order By JLH", true},
        {"JLH,ZKLB,sumMoney(JNJE)", " Group By JLH,ZKLB Order By JLH", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        const QString source = paymentLines(QString(c.columns) + c.tail);
        EXPECT_EQ(source == "Uvw_2_CNJL", c.view) << source.toStdString();
        const QString head = QStringLiteral("Select ") + c.columns + " From ";
        const Rows lines = dm.rows(head + source + c.tail);
        const Rows fromView = dm.rows(head + "Uvw_2_CNJL" + c.tail);
        ASSERT_EQ(lines.size(), fromView.size());
        for (int r = 0; r < lines.size(); ++r)
            for (int col = 0; col < lines[r].size(); ++col)
                EXPECT_EQ(lines[r].text(col), fromView[r].text(col)) << r << "," << col;
    }
}

}  // namespace
}  // namespace wy::test
