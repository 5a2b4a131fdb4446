// Computing and posting one month of management fees by area for the 50,000-house register
// (bench/LargeRegister.h), against the yardstick of inserting the same receivable rows through
// SQLite's own prepared statement (sqlite3_prepare_v2 / bind / step, one connection, one
// transaction). Each posting is undone before the next run; medians are reported.
//   build/bench/fee_posting_bench [runs]
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "LargeRegister.h"
#include "bench/BenchTools.h"
#include "db/TDm.h"
#include "fees/Generation.h"

namespace {

// The same rows, bound the native way with the values the posting binds.
void nativeInsert(wy::TDm& dm, const wy::Generation& g) {
    // The Qt SQLite driver's handle() holds the connection's sqlite3 pointer inside a QVariant, so
    // constData() points at that pointer and is dereferenced once to get the raw connection.
    const QVariant h = dm.connection().driver()->handle();
    sqlite3* db = *static_cast<sqlite3* const*>(h.constData());
    // One transaction covers every insert, and it is committed only after the statement is
    // finalized, so the yardstick pays for a single commit like the posting it is measured
    // against.
    wy::Transaction t(dm);
    // The first key is taken once, before any insert, and xh then counts up one per row: if it
    // returns 1001, three rows get 1001, 1002 and 1003.
    const qint64 first = dm.nextKey("Tb_2_ZKJL", "XH");
    sqlite3_stmt* s = nullptr;
    // There are 26 columns but only 22 placeholders, because ZKXH and YFJE are written as 0 and
    // ZKBZ1 and ZKBZ2 as 1. Placeholder numbers therefore drift from column positions: placeholder
    // 9 is ZKYE, 11 is RWBH and 22 is SCPC.
    const char* sql =
        "Insert Into Tb_2_ZKJL (XH,FYH,YZBH,ZKXH,ZKBH,ZKMC,YSRQ1,YSRQ2,ZKJE,YFJE,ZKYE,ZKLB,RWBH,"
        "ZKZT,ZKBZ1,ZKBZ2,ZKBZ3,ZKBZ4,ZKBZ5,SCDS,BCDS,JSDJ,FTXS,ZKBZ7,ZKBZ8,SCPC) "
        "Values(?,?,?,0,?,?,?,?,?,0,?,?,?,?,1,1,?,?,?,?,?,?,?,?,?,?)";
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    // SQLITE_TRANSIENT makes SQLite copy the bytes at bind time. This is needed because b is a
    // local buffer that is destroyed as soon as the lambda returns.
    auto text = [s](int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    };
    qint64 xh = first;
    for (const wy::GeneratedRow& r : g.rows) {
        // Reset rewinds the statement after the previous row's step but keeps the old bindings.
        // Every placeholder is bound again below, so no value leaks from one row into the next.
        sqlite3_reset(s);
        sqlite3_bind_int64(s, 1, xh++);
        sqlite3_bind_int64(s, 2, r.house);
        sqlite3_bind_int64(s, 3, r.owner);
        text(4, "2026-03-05");
        text(5, r.summaryText);
        text(6, "2026-03-05");
        text(7, "2026-03-05");
        // The same total goes in as ZKJE and, next line, as ZKYE.
        text(8, r.total.toSql());
        text(9, r.total.toSql());
        text(10, r.feeItem);
        sqlite3_bind_int64(s, 11, 1);
        text(12, QStringLiteral("有效"));
        text(13, QString());
        text(14, r.apportioned.toSql());
        text(15, r.base.toSql());
        text(16, r.previous.toVariant().toString());
        text(17, r.current.toVariant().toString());
        text(18, r.price.toSql());
        text(19, r.coefficient.toVariant().toString());
        sqlite3_bind_int64(s, 20, 0);
        sqlite3_bind_int64(s, 21, 2026);
        sqlite3_bind_int64(s, 22, 999);
        // A failed row prints SQLite's message and the loop carries on, so the timing still covers
        // every row.
        if (sqlite3_step(s) != SQLITE_DONE) std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    }
    sqlite3_finalize(s);
    t.commit();
}

// Both tables are emptied in one transaction, so each posting and each native insert starts on
// empty tables and no run sees another's rows or log entries.
void clearReceivables(wy::TDm& dm) {
    wy::Transaction t(dm);
    dm.exec("DELETE FROM Tb_2_ZKJL");
    dm.exec("DELETE FROM Tb_SYS_SFLOG");
    t.commit();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = wy::bench::argOr(argc, argv, 1, 5, 3);
    QTemporaryDir dir;
    wy::TDm::Options o = wy::bench::scratchFile(dir, "fees.db");
    wy::TDm dm(o);
    // The register is built once. Every run below computes and posts against these same houses.
    const auto made = wy::bench::makeLargeRegister(dm);
    wy::GenerationRequest req;
    {
        wy::Transaction t(dm);
        // Standard 1 is then attached to every house in Tb_FYXX by the insert-select that follows.
        dm.exec(
            "INSERT INTO Tb_SYS_CYZY (BH,BZMC,KXLB,SFDJ,JSBL1,BZDX,BJ,FTXS) VALUES "
            "(1,'住宅物业管理费','物业管理费',1.2,'建筑面积','全部业主',0,1)");
        dm.exec("INSERT INTO Tb_2_AZBZ (BZBH,FYH) SELECT 1,BH FROM Tb_FYXX");
        t.commit();
    }
    // Every building of the register, in BH order, is put into the request, so the whole register
    // is charged.
    for (const wy::Row& r : dm.rows("SELECT BH FROM Tb_SYS_XQLD ORDER BY BH"))
        req.buildings << r.integer(0);
    req.feeItem = QStringLiteral("物业管理费");
    req.summaryText = QStringLiteral("2026年3月份物业管理费");
    req.year = 2026;
    req.summary = 1;
    // The period runs from 1 to 31 March 2026.
    req.from = QDate(2026, 3, 1);
    req.to = QDate(2026, 3, 31);

    // Metered water: a meter and a reading of the open batch in every house, tiered prices.
    {
        wy::Transaction t(dm);
        dm.exec(
            "INSERT INTO Tb_SYS_FBLB (BH,FBMC,MRDJ,JLDW,SFFX) VALUES (1,'水表',1,'立方米','水费')");
        dm.exec(
            "INSERT INTO Tb_SYS_CYZY (BH,BZMC,KXLB,SFDJ,JSBL1,BZDX,BJ,FTXS,YL,DJ,YLZ1,DJZ1) VALUES "
            "(2,'居民阶梯水价','水费',6.05,'抄表数字','全部业主',0,1,20,3.1,30,4.15)");
        dm.exec("INSERT INTO Tb_2_AZBZ (BZBH,FYH) SELECT 2,BH FROM Tb_FYXX");
        dm.exec(
            "INSERT INTO Tb_2_FBXX (BH,FBBH,FBMC,FYBH,FBLB,FBXZ,AZBZ,ZBLB,SFFX,FBBZ1,SCDS,LBBH) "
            "SELECT BH,CAST(BH AS VARCHAR(20)),'水表',BH,'水表','户表','已经安装','水表','水费',1,"
            "100 + BH % 50,1 FROM Tb_FYXX");
        dm.exec("INSERT INTO Tb_2_CBRW (BH,RWBH,RWMC,RWZT) VALUES (1,'1','三月','新任务')");
        // Each house's reading is its base plus 5 + BH % 31 + 0.5. For BH 80 the base is 100 + 30
        // = 130 and the reading is 130 + 5 + 18 + 0.5 = 153.5, a use of 23.5. Uses range from 5.5
        // to 35.5.
        dm.exec(
            "INSERT INTO Tb_2_CBJL (XH,RWBH,CBRQ,FYH,FBBH,FBLB,SCDS,BCDS) SELECT BH,1,"
            "'2026-03-28',FYBH,BH,'1',SCDS,SCDS + 5 + BH % 31 + 0.5 FROM Tb_2_FBXX");
        t.commit();
    }
    // The copy keeps the buildings, year, period and texts of req and changes only the mode, the
    // reading batch and the categories.
    wy::GenerationRequest water = req;
    water.mode = 1;
    water.readingBatch = 1;
    water.categories = {
        {QStringLiteral("水费"), QStringLiteral("水表"), QStringLiteral("三月水费")}};

    struct Figures {
        std::vector<double> compute, post, native;
        size_t rows = 0;
    };
    // Within each run the order matters. The native insert replays the rows just computed, so it
    // must follow compute. The receivables are cleared after posting so the native rows land in
    // empty tables, and cleared again so the next run's posting does too.
    const auto measure = [&](const wy::GenerationRequest& request) {
        Figures f;
        wy::Generation g;
        for (int r = 0; r < runs; ++r) {
            f.compute.push_back(
                wy::bench::timedMs([&] { g = wy::computeGeneration(dm, request); }));
            f.post.push_back(wy::bench::timedMs([&] {
                wy::postGeneration(dm, request, g, QStringLiteral("bench"), "2026-03-05",
                                   "09:00:00");
            }));
            clearReceivables(dm);
            f.native.push_back(wy::bench::timedMs([&] { nativeInsert(dm, g); }));
            clearReceivables(dm);
        }
        // The row count is that of the last run's computation.
        f.rows = g.rows.size();
        return f;
    };
    std::printf("houses %d, runs %d\n", made.houses, runs);
    for (const auto& [name, request] :
         {std::pair{"management fee by area", req}, std::pair{"metered water, tiered", water}}) {
        const Figures f = measure(request);
        const double c = wy::bench::median(f.compute), p = wy::bench::median(f.post),
                     n = wy::bench::median(f.native);
        std::printf("%s, %zu receivables:\n", name, f.rows);
        std::printf("  compute                           %8.1f ms\n", c);
        std::printf("  post (receivables + log)          %8.1f ms\n", p);
        std::printf("  native sqlite3 insert (yardstick) %8.1f ms\n", n);
        // This is a ratio of the two medians, not a median of per-run ratios.
        std::printf("  post / native                     %8.2f x  (goal: within 2x)\n", p / n);
        std::printf("  compute + post / native           %8.2f x\n", (c + p) / n);
    }
    return 0;
}
