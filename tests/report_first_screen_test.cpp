// A list report shows its first screen while its job still reads the rest; the whole result
// replaces it at the end, and a cancelled run leaves nothing of it behind.
#include <gtest/gtest.h>

#include "reports/FirstScreen.h"
#include "reports/TFrm_5_Report.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"

namespace wy::test {
namespace {

class ReportFirstScreen : public ::testing::Test {
protected:
    ReportFirstScreen() {
        // 1,500 owing receivables of one house: the job reports its progress three times.
        Transaction t(db.dm());
        db.dm().runScript(
            "INSERT INTO Tb_SYS_AREA (BH,XQMC) VALUES (1,'阳光小区');"
            "INSERT INTO Tb_FYXX (BH,FYBH,XQBH) VALUES (1,'1-1-101',1);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<1500) "
            "INSERT INTO Tb_2_ZKJL (XH,FYH,ZKLB,ZKMC,ZKJE,YFJE,ZKYE,ZKZT,ZKBZ8) "
            "SELECT i,1,'物业费','月费',10,0,10,'有效',2026 FROM n;");
        t.commit();
    }

    // Opens the arrears list (mode 5) and notes the grid's rows at each progress report.
    void open() {
        ReportRequest r;
        r.mode = 5;
        r.where = SqlCondition{" Where (ZKZT='有效') And (ZKYE>0)"};
        window = std::make_unique<TFrm_5_Report>(ctx);
        window->setParams(requestParams(r));
        shell.onJobProgress = [this](int) { rowsWhileRunning.push_back(grid().rowCount()); };
        shell.play = [](Window& w) { w.Close(mrOk); };
        shell.showModal(*window);
    }
    Control& grid() { return window->StrGrd_Data; }

    TestDb db;
    TestShell shell;
    Context ctx{db.dm(), shell, {kAdministrator}};
    std::unique_ptr<TFrm_5_Report> window;
    std::vector<int> rowsWhileRunning;
};

TEST_F(ReportFirstScreen, TheFirstScreenShowsWhileTheJobReadsTheRest) {
    open();
    // The heading and a screenful, from the first report on, with the final texts.
    ASSERT_EQ(rowsWhileRunning.size(), 2u);
    for (int rows : rowsWhileRunning) EXPECT_EQ(rows, 1 + FirstScreen::kRows);
    // At the end: every receivable, the subtotal, an empty row and the grand total.
    EXPECT_EQ(grid().rowCount(), 1 + 1500 + 3);
    EXPECT_EQ(grid().cell(4, 1), "1-1-101");
    EXPECT_EQ(grid().cell(10, 1503), "15000.00");
}

TEST_F(ReportFirstScreen, ACancelledRunLeavesNothingShown) {
    shell.cancelJobAt = 1024;
    open();
    EXPECT_EQ(rowsWhileRunning.front(), 1 + FirstScreen::kRows);
    EXPECT_EQ(shell.jobOutcomes.back().end, JobOutcome::Canceled);
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(grid().cell(0, 0), "");
}

}  // namespace
}  // namespace wy::test
