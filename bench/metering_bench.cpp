// Meter reading on the large register (100 buildings of 500 houses, 50,000 houses with a water
// meter each): loading the reading grid of one 500-house building (the window's "刷新", one
// statement however many houses) against the bare indexed query of the same houses, meters and
// readings; and closing a batch of 50,000 read meters against the two bare updates that move
// the latest readings into the bases. Medians of the runs; ratios taken within each run.
//   build/bench/metering_bench [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bench/BenchTools.h"
#include "bench/LargeRegister.h"
#include "bench/QuietShell.h"
#include "core/Window.h"
#include "db/TDm.h"
#include "metering/BatchClosing.h"

namespace {

// Every house gets a water meter; batch 1 is closed, batch 2 open with a reading of every meter.
void makeMeters(wy::TDm& dm) {
    wy::Transaction t(dm);
    dm.exec("Insert Into Tb_SYS_FBLB (BH,FBMC,MRDJ,JLDW,SFFX) Values (1,'水表',1,'立方米','水费')");
    // Meter BH equals its house's BH. SCDS is 100 + BH % 50 and ZXDS is 10.5 higher: for house 73
    // that is 123 and 133.5.
    dm.exec(
        "Insert Into Tb_2_FBXX (BH,FBBH,FBMC,FYBH,FBLB,FBXZ,AZBZ,ZBLB,SFFX,FBBZ1,SCDS,ZXDS,LBBH) "
        "Select BH,CAST(BH AS VARCHAR(20)),'水表',BH,'水表','户表','已经安装','水表','水费',1,"
        "100 + BH % 50,110 + BH % 50 + 0.5,1 From Tb_FYXX");
    dm.exec("Insert Into Tb_2_AZDX (FBBH,FYH) Select BH,FYBH From Tb_2_FBXX");
    dm.exec(
        "Insert Into Tb_2_CBRW (BH,RWBH,RWMC,RWZT) Values (1,'1','十月','完成'),"
        "(2,'2','十一月','新任务')");
    // Batch 2 gets one reading per meter, with BCDS and WCL both set to the meter's ZXDS.
    dm.exec(
        "Insert Into Tb_2_CBJL (XH,RWBH,CBRQ,FYH,FBBH,CBR,FBLB,SCDS,BCDS,JSDJ,WCL) "
        "Select BH,2,'2026-11-27',FYBH,BH,'张三','1',SCDS,ZXDS,0,ZXDS From Tb_2_FBXX");
    t.commit();
}

double bareGrid(wy::TDm& dm, qint64 building) {
    QElapsedTimer timer;
    timer.start();
    QSqlQuery q(dm.connection());
    q.setForwardOnly(true);
    // A left join on batch 2's readings keeps houses that have no reading. Only meters with FBXZ
    // '户表' and LBBH 1 are joined.
    q.prepare(
        "Select H.BH,H.FYBH,H.FYMC,H.FYFX,M.BH,M.SCDS,M.ZXDS,C.BCDS From Tb_FYXX H "
        "Join Tb_2_FBXX M On M.FYBH=H.BH And M.FBXZ='户表' And M.LBBH=1 "
        "Left Join Tb_2_CBJL C On C.FBBH=M.BH And C.RWBH=2 Where H.LDBH=?");
    q.bindValue(0, building);
    q.exec();
    int n = 0;
    while (q.next())
        for (int c = 0; c < 8; ++c) n += q.value(c).isValid();
    if (n == 0) std::fprintf(stderr, "no houses read\n");
    return wy::bench::msSince(timer);
}

// Batch 2's status and both meter columns go back to what makeMeters wrote, so each timed close
// starts from the same data. The readings in Tb_2_CBJL are left untouched.
void reopen(wy::TDm& dm) {
    wy::Transaction t(dm);
    dm.exec("Update Tb_2_CBRW Set RWZT='新任务' Where BH=2");
    dm.exec("Update Tb_2_FBXX Set SCDS=100 + BH % 50,ZXDS=110 + BH % 50 + 0.5");
    t.commit();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = wy::bench::argOr(argc, argv, 1, 11, 3);
    QTemporaryDir dir;
    wy::TDm::Options o = wy::bench::scratchFile(dir, "large.db");
    wy::TDm dm(o);
    // 10 estates of 10 buildings give 100 buildings, and 100 × 500 gives 50,000 houses.
    wy::bench::RegisterSize size;
    size.estates = 10;
    size.buildingsPerEstate = 10;
    size.entrancesPerBuilding = 5;
    size.floorsPerBuilding = 10;
    size.positionsPerEntrance = 10;  // 5 × 10 × 10 = 500 houses a building
    const auto made = wy::bench::makeLargeRegister(dm, size);
    makeMeters(dm);
    wy::bench::QuietShell shell;
    wy::Context ctx{dm, shell, {}};
    ctx.logInAsAdministrator();

    auto reading = wy::createWindow("TFrm_4_CBJL", ctx);
    reading->beginShow();
    // The building is the one halfway through the register's building keys.
    const wy::Row b = dm.first(
        "SELECT L.BH,L.LDMC,A.XQMC FROM Tb_SYS_XQLD L JOIN Tb_SYS_AREA A ON A.BH=L.XQBH "
        "WHERE L.BH=?",
        {made.firstBuilding + made.buildings / 2});
    reading->userSet(reading->control("Cmb_RWMC"), QStringLiteral("十一月"));
    reading->userSet(reading->control("Cmb_FBLB"), QStringLiteral("水表"));
    reading->userSet(reading->control("Cmb_XQMC"), b.text("XQMC"));
    reading->userSet(reading->control("Cmb_LDMC"), b.text("LDMC"));
    const int rows = reading->control("StrGrd_Data").rowCount() - 2;

    std::printf("runs: %d; register of %d houses, %d meters\n", runs, made.houses,
                int(dm.integer("Select Count(*) From Tb_2_FBXX")));
    {
        std::vector<double> bare, grid, ratio;
        for (int r = 0; r < runs; ++r) {
            // The bare query runs first and the refresh right after, so each ratio compares two
            // timings from the same run.
            const double y = bareGrid(dm, b.integer("BH"));
            QElapsedTimer timer;
            timer.start();
            reading->fire("Btn_Refresh", wy::Event::Click);
            const double w = wy::bench::msSince(timer);
            bare.push_back(y);
            grid.push_back(w);
            ratio.push_back(w / y);
        }
        std::printf("reading grid of one building (%d houses):\n", rows);
        std::printf("  bare indexed query:   median %8.2f ms\n", wy::bench::median(bare));
        std::printf("  grid refresh:         median %8.2f ms  ratio %.2f\n",
                    wy::bench::median(grid), wy::bench::median(ratio));
    }
    {
        std::vector<double> bare, close, ratio;
        for (int r = 0; r < runs; ++r) {
            // Reopening before each of the two timings gives the bare updates and closeBatch the
            // same starting data.
            reopen(dm);
            QElapsedTimer timer;
            timer.start();
            {
                wy::Transaction t(dm);
                dm.exec("Update Tb_2_CBRW Set RWZT='完成' Where BH=2");
                // SCDS must take ZXDS before ZXDS is zeroed, or zeros would be copied. For house
                // 73, SCDS goes from 123 to 133.5 and ZXDS to 0.
                dm.exec("Update Tb_2_FBXX Set SCDS=ZXDS Where ZXDS>0");
                dm.exec("Update Tb_2_FBXX Set ZXDS=0");
                t.commit();
            }
            const double y = wy::bench::msSince(timer);
            reopen(dm);
            timer.restart();
            wy::closeBatch(dm, 2, "2026-11-30");
            const double w = wy::bench::msSince(timer);
            bare.push_back(y);
            close.push_back(w);
            ratio.push_back(w / y);
        }
        // With one reading per meter this count is 50,000.
        std::printf("closing a batch of %d read meters:\n",
                    int(dm.integer("Select Count(*) From Tb_2_CBJL Where RWBH=2")));
        std::printf("  bare updates:         median %8.2f ms\n", wy::bench::median(bare));
        std::printf("  closeBatch:           median %8.2f ms  ratio %.2f\n",
                    wy::bench::median(close), wy::bench::median(ratio));
    }
    return 0;
}
