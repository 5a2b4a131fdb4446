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
#include "db/TDm.h"
#include "fees/Generation.h"

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F>
double timed(F&& f) {
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1e6;
}

// The same rows, bound the native way with the values the posting binds.
void nativeInsert(wy::TDm& dm, const wy::Generation& g) {
    const QVariant h = dm.connection().driver()->handle();
    sqlite3* db = *static_cast<sqlite3* const*>(h.constData());
    wy::Transaction t(dm);
    const qint64 first = dm.nextKey("Tb_2_ZKJL", "XH");
    sqlite3_stmt* s = nullptr;
    const char* sql =
        "Insert Into Tb_2_ZKJL (XH,FYH,YZBH,ZKXH,ZKBH,ZKMC,YSRQ1,YSRQ2,ZKJE,YFJE,ZKYE,ZKLB,RWBH,"
        "ZKZT,ZKBZ1,ZKBZ2,ZKBZ3,ZKBZ4,ZKBZ5,SCDS,BCDS,JSDJ,FTXS,ZKBZ7,ZKBZ8,SCPC) "
        "Values(?,?,?,0,?,?,?,?,?,0,?,?,?,?,1,1,?,?,?,?,?,?,?,?,?,?)";
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    auto text = [s](int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    };
    qint64 xh = first;
    for (const wy::GeneratedRow& r : g.rows) {
        sqlite3_reset(s);
        sqlite3_bind_int64(s, 1, xh++);
        sqlite3_bind_int64(s, 2, r.house);
        sqlite3_bind_int64(s, 3, r.owner);
        text(4, "2026-03-05");
        text(5, r.summaryText);
        text(6, "2026-03-05");
        text(7, "2026-03-05");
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
        if (sqlite3_step(s) != SQLITE_DONE) std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    }
    sqlite3_finalize(s);
    t.commit();
}

void clearReceivables(wy::TDm& dm) {
    wy::Transaction t(dm);
    dm.exec("DELETE FROM Tb_2_ZKJL");
    dm.exec("DELETE FROM Tb_SYS_SFLOG");
    t.commit();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    wy::TDm::Options o;
    o.path = dir.filePath("fees.db");
    o.demoData = false;
    wy::TDm dm(o);
    const auto made = wy::bench::makeLargeRegister(dm);
    wy::GenerationRequest req;
    {
        wy::Transaction t(dm);
        dm.exec(
            "INSERT INTO Tb_SYS_CYZY (BH,BZMC,KXLB,SFDJ,JSBL1,BZDX,BJ,FTXS) VALUES "
            "(1,'住宅物业管理费','物业管理费',1.2,'建筑面积','全部业主',0,1)");
        dm.exec("INSERT INTO Tb_2_AZBZ (BZBH,FYH) SELECT 1,BH FROM Tb_FYXX");
        t.commit();
    }
    for (const wy::Row& r : dm.rows("SELECT BH FROM Tb_SYS_XQLD ORDER BY BH"))
        req.buildings << r.integer(0);
    req.feeItem = QStringLiteral("物业管理费");
    req.summaryText = QStringLiteral("2026年3月份物业管理费");
    req.year = 2026;
    req.summary = 1;
    req.from = QDate(2026, 3, 1);
    req.to = QDate(2026, 3, 31);

    std::vector<double> compute, post, native;
    wy::Generation g;
    for (int r = 0; r < runs; ++r) {
        compute.push_back(timed([&] { g = wy::computeByBasis(dm, req); }));
        post.push_back(timed([&] {
            wy::postGeneration(dm, req, g, QStringLiteral("bench"), "2026-03-05", "09:00:00");
        }));
        clearReceivables(dm);
        native.push_back(timed([&] { nativeInsert(dm, g); }));
        clearReceivables(dm);
    }
    const double c = median(compute), p = median(post), n = median(native);
    std::printf("houses %d, receivables per run %zu, runs %d\n", made.houses, g.rows.size(), runs);
    std::printf("compute (by area, %zu rows)       %8.1f ms\n", g.rows.size(), c);
    std::printf("post (receivables + log)          %8.1f ms\n", p);
    std::printf("native sqlite3 insert (yardstick) %8.1f ms\n", n);
    std::printf("post / native                     %8.2f x  (goal: within 2x)\n", p / n);
    std::printf("compute + post / native           %8.2f x\n", (c + p) / n);
    return 0;
}
