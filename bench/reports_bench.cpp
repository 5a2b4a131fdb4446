// The charge statistics on the large register (bench/LargeRegister.h, 50,000 houses) with
// 60 receivables a house (five categories, twelve months over two years: 3 million) and a
// payment line with its allocation for every receivable paid (about 2 million), written with
// SQLite's own prepared statements. Each report is timed as the result window computes it
// (computeReport / financialLedger, reading as a stream) against the best hand-written
// statement for the same figures on the same tables and indexes, read row by row. Medians.
//   build/bench/reports_bench [runs] [houses-fraction-percent] [part of a report's name]
//                             [--server "host=127.0.0.1 port=5432 user=… password=…"]
// With --server the office made on the file is then moved onto a database of its own on that
// server (wy_reports_bench, made again and dropped afterwards; the loopback server is meant) and
// each report is timed on both, wall-clock (the server's work is another process's), the server
// as a ratio to the file.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "LargeCharges.h"
#include "LargeRegister.h"
#include "ServerDatabase.h"
#include "bench/BenchTools.h"
#include "db/MoveOffice.h"
#include "db/TDm.h"
#include "reports/FinancialLedger.h"
#include "reports/ReportModes.h"
#include "reports/WizardCondition.h"

namespace {

// Reads a statement row by row through the program's driver, touching every column.
int readThroughDriver(wy::TDm& dm, const QString& sql) {
    int rows = 0;
    dm.forEachRow(sql, {}, [&](const wy::Row& r) {
        for (int i = 0; i < r.size(); ++i) (void)r.value(i);
        ++rows;
        return true;
    });
    return rows;
}

// Reads a statement row by row with SQLite's own prepare/step, each column as the type it is
// stored in, as the best hand-written reader would: no driver between it and the engine.
int readAll(wy::TDm& dm, const QString& sql) {
    sqlite3* db = *static_cast<sqlite3* const*>(dm.connection().driver()->handle().constData());
    sqlite3_stmt* s = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return 0;
    }
    int rows = 0;
    qint64 touched = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int i = 0, n = sqlite3_column_count(s); i < n; ++i)
            switch (sqlite3_column_type(s, i)) {
                case SQLITE_INTEGER:
                    touched += sqlite3_column_int64(s, i);
                    break;
                case SQLITE_FLOAT:
                    touched += qint64(sqlite3_column_double(s, i));
                    break;
                case SQLITE_NULL:
                    break;
                default:
                    touched += sqlite3_column_bytes(s, i) + *sqlite3_column_text(s, i);
            }
        ++rows;
    }
    sqlite3_finalize(s);
    return touched == -1 ? -1 : rows;  // keeps the reads
}

// One report as the result window computes it; the number of rows it shows.
int computed(wy::TDm& dm, const wy::ReportRequest& request) {
    wy::RowTicker ticker(nullptr);
    const wy::ReportGrid g = request.mode == 0 ? wy::financialLedger(dm, request, ticker)
                                               : wy::computeReport(dm, request, {}, nullptr);
    return int(g.rows.size());
}

}  // namespace

int main(int argc, char** argv) {
    const QString server = wy::bench::takeServerArgument(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const int percent = argc > 2 ? std::clamp(atoi(argv[2]), 1, 100) : 100;
    // Reports whose name contains one of these comma-separated parts (all when none is given).
    const QStringList only =
        argc > 3 ? QString::fromLocal8Bit(argv[3]).split(',') : QStringList{QString()};
    QTemporaryDir dir;
    wy::TDm::Options o;
    o.path = dir.filePath("reports.db");
    o.demoData = false;
    o.durable = false;
    wy::TDm dm(o);
    const auto reg = wy::bench::makeLargeRegister(dm);
    const double making = wy::bench::timedMs([] {});
    wy::bench::ChargesMade made;
    const double generation = wy::bench::timedMs(
        [&] { made = wy::bench::makeLargeCharges(dm, reg.houses * percent / 100); });
    wy::bench::setChargeCategories(dm);
    std::printf("houses %d, receivables %lld, payment lines %lld, generated in %.0f ms\n",
                reg.houses, made.receivables, made.payments, generation + making);

    // The wizards' conditions with everything ticked, for 2026 (receivables) and one month of
    // payments (the ledger) or the half year (per-house payments, grouped payments).
    wy::WizardChoice all;
    all.anyBuildingTicked = true;
    all.from = "2026-01-01";
    all.to = "2026-06-30";
    const auto receivables = [&](const QString& head) {
        wy::ConditionShape s;
        s.head = head;
        s.categoryColumn = "ZKLB";
        s.amounts = true;
        return wy::composeCondition(s, all).where;
    };
    const auto payments = [&](const wy::WizardChoice& c) {
        wy::ConditionShape s;
        s.head = "Where (XH>0)";
        s.categoryColumn = "KXMC";
        s.years = false;
        return wy::composeCondition(s, c).where;
    };
    wy::WizardChoice month = all;
    month.from = "2026-03-01";
    month.to = "2026-03-31";

    struct Case {
        const char* name;
        wy::ReportRequest request;
        QStringList hand;  // the hand-written statements for the same figures
    };
    const QString owing = "Z.ZKZT='有效' AND Z.ZKYE>0 AND Z.ZKBZ8 BETWEEN 2026 AND 2026";
    const QString houseJoin =
        " JOIN Tb_FYXX F ON F.BH=Z.FYH LEFT JOIN Tb_SYS_KHXX K ON K.BH=F.YZBH AND F.YZBH>0 ";
    const QString houses =
        "SELECT F.BH,F.FYBH,F.FYMC,K.KHXM,F.JZMJ FROM Tb_FYXX F LEFT JOIN "
        "Tb_SYS_KHXX K ON K.BH=F.YZBH AND F.YZBH>0 ORDER BY F.FYFX,F.XQBH,"
        "F.LDBH,F.DYXH,F.FYBH";
    std::vector<Case> cases;
    const auto request = [](int mode, const wy::SqlCondition& where) {
        wy::ReportRequest r;
        r.mode = mode;
        r.where = where;
        r.houses = wy::SqlCondition{" Where (BH>0)"};
        return r;
    };
    cases.push_back({"mode 1 arrears per house x category",
                     request(1, receivables("Where (ZKZT='有效') And (ZKYE>0)")),
                     {"SELECT Z.FYH,F.FYBH,F.FYMC,K.KHXM,F.JZMJ,Z.ZKLB,sumMoney(Z.ZKJE),"
                      "sumMoney(Z.YFJE),sumMoney(Z.ZKYE) FROM Tb_2_ZKJL Z" +
                      houseJoin + "WHERE " + owing + " GROUP BY Z.FYH,Z.ZKLB"}});
    cases.push_back({"mode 5 owing receivables by category",
                     request(5, receivables("Where (ZKZT='有效') And (ZKYE>0)")),
                     {"SELECT Z.FYH,Z.ZKLB,A.XQMC,F.FYBH,K.KHXM,F.JZMJ,Z.ZKMC,Z.ZKBZ4,Z.ZKBZ5,"
                      "Z.ZKJE,Z.YFJE,Z.ZKYE FROM Tb_2_ZKJL Z" +
                      houseJoin + "LEFT JOIN Tb_SYS_AREA A ON A.BH=F.XQBH WHERE " + owing +
                      " ORDER BY Z.ZKLB,F.XQBH,F.LDBH,F.FYFX,F.DYXH,LENGTH(F.FYBH),F.FYBH"}});
    cases.push_back({"mode 7 owners' receivables",
                     request(7, receivables("Where (XH>0)")),
                     {"SELECT F.FYBH,F.FYMC,F.JZMJ,Z.ZKMC,Z.SCDS,Z.BCDS,Z.JSDJ,Z.ZKBZ4,Z.ZKJE,"
                      "Z.YFJE,Z.ZKYE,Z.ZKZT FROM Tb_2_ZKJL Z JOIN Tb_FYXX F ON F.BH=Z.FYH "
                      "WHERE Z.ZKBZ8 BETWEEN 2026 AND 2026 ORDER BY F.XQBH,F.LDBH,F.FYFX,"
                      "LENGTH(F.FYBH),F.FYBH,F.DYXH,Z.FYH,Z.YSRQ1,Z.YSRQ2"}});
    cases.push_back({"mode 9 receivables per house x category",
                     request(9, receivables("Where (XH>0)")),
                     {houses,
                      "SELECT FYH,ZKLB,sumMoney(ZKJE),sumMoney(YFJE),sumMoney(ZKYE) FROM "
                      "Tb_2_ZKJL WHERE ZKZT='有效' AND ZKBZ8 BETWEEN 2026 AND 2026 GROUP BY "
                      "FYH,ZKLB"}});
    cases.push_back({"mode 8 payments per house x category",
                     request(8, payments(all)),
                     {houses,
                      "SELECT C.FYH,C.KXMC,sumMoney(C.JNJE) FROM Tb_2_CNJL C WHERE C.JLZT='有效' "
                      "AND C.SKRQ BETWEEN '2026-01-01' AND '2026-06-30' GROUP BY C.FYH,C.KXMC"}});
    wy::ReportRequest grouped = request(6, payments(all));
    grouped.groupColumns = {"XQMC", "ZKLB"};
    grouped.groupCaptions = {"小区名称", "费项类别"};
    cases.push_back({"mode 6 payments by estate, category",
                     grouped,
                     {"SELECT A.XQMC,Z.ZKLB,sumMoney(C.JNJE) FROM Tb_2_CNJL C JOIN Tb_2_CNMX M "
                      "ON M.JLH=C.JLH JOIN Tb_2_ZKJL Z ON Z.XH=M.ZKH JOIN Tb_FYXX F ON "
                      "F.BH=C.FYH LEFT JOIN Tb_SYS_AREA A ON A.BH=F.XQBH WHERE C.JLZT='有效' "
                      "AND C.SKRQ BETWEEN '2026-01-01' AND '2026-06-30' GROUP BY A.XQMC,Z.ZKLB "
                      "ORDER BY A.XQMC,Z.ZKLB",
                      "SELECT A.XQMC,Z.ZKLB,sumMoney(Z.ZKJE),sumMoney(Z.YFJE),sumMoney(Z.ZKYE) "
                      "FROM Tb_2_ZKJL Z JOIN Tb_FYXX F ON F.BH=Z.FYH LEFT JOIN Tb_SYS_AREA A ON "
                      "A.BH=F.XQBH WHERE Z.ZKZT='有效' GROUP BY A.XQMC,Z.ZKLB"}});
    wy::ReportRequest collectors = request(4, wy::SqlCondition{" Where (ZKBZ8=2026)"});
    cases.push_back(
        {"mode 4 managers x category",
         collectors,
         {"SELECT G.XM, Z.ZKLB,Z.ZKZT,sumMoney(Z.ZKJE),sumMoney(Z.YFJE),sumMoney(Z.ZKYE) "
          "FROM Tb_2_ZKJL Z JOIN Tb_FYXX F ON F.BH=Z.FYH LEFT JOIN Tb_2_AZFG A ON "
          "A.FYH=F.BH LEFT JOIN Tb_SYS_DWYG G ON G.BH=A.FGBH WHERE Z.ZKBZ8=2026 "
          "GROUP BY G.XM,Z.ZKLB,Z.ZKZT"}});
    wy::ReportRequest ledger = request(0, payments(month));
    ledger.ledgerOrder = "按小区";
    cases.push_back({"financial ledger, a month by estate",
                     ledger,
                     {"SELECT F.FYBH,K.KHXM,F.JZMJ,K.RZRQ,C.DJH,C.JNJE,C.ZY,A.XQMC,C.JSR,C.SKRQ,"
                      "C.JLZT,C.CNBZ2,F.FYFX FROM Tb_2_CNJL C JOIN Tb_FYXX F ON F.BH=C.FYH LEFT "
                      "JOIN Tb_SYS_KHXX K ON K.BH=F.YZBH AND F.YZBH>0 LEFT JOIN Tb_SYS_AREA A ON "
                      "A.BH=F.XQBH WHERE C.SKRQ BETWEEN '2026-03-01' AND '2026-03-31' ORDER BY "
                      "A.XQMC,C.SKRQ,F.FYBH"}});

    // Two yardsticks: the hand-written statements read natively (the goal's measure) and read
    // through the same driver the program reads with. Times are the thread's processor time;
    // the report's wall-clock time is shown beside it.
    std::printf("%-42s %8s %10s %10s %7s %10s %7s %8s\n", "report", "wall ms", "report ms",
                "native ms", "ratio", "driver ms", "ratio", "rows");
    const auto wanted = [&](const Case& c) {
        return std::any_of(only.begin(), only.end(), [&](const QString& part) {
            return QString::fromUtf8(c.name).contains(part);
        });
    };
    for (const Case& c : cases) {
        if (!wanted(c)) continue;
        std::vector<double> wall, report, hand, driver;
        int shown = 0, handRows = 0;
        for (int r = 0; r < runs; ++r) {
            double cpu = 0;
            wall.push_back(wy::bench::timedMs([&] {
                cpu = wy::bench::cpuTimedMs([&] { shown = computed(dm, c.request); });
            }));
            report.push_back(cpu);
            hand.push_back(wy::bench::cpuTimedMs([&] {
                for (const QString& sql : c.hand) handRows = readAll(dm, sql);
            }));
            driver.push_back(wy::bench::cpuTimedMs([&] {
                for (const QString& sql : c.hand) handRows = readThroughDriver(dm, sql);
            }));
        }
        const double a = wy::bench::median(report), b = wy::bench::median(hand),
                     d = wy::bench::median(driver);
        std::printf("%-42s %8.0f %10.0f %10.0f %7.2f %10.0f %7.2f %8d\n", c.name,
                    wy::bench::median(wall), a, b, a / b, d, a / d, shown);
        (void)handRows;
    }
    if (server.isEmpty()) return 0;

    // The same office on the server, each report timed there and on the file (wall-clock).
    const QString database = QStringLiteral("wy_reports_bench");
    const QString connection = wy::bench::freshServerDatabase(server, database);
    if (connection.isEmpty()) return 1;
    int status = 0;
    try {
        const double moving = wy::bench::timedMs([&] { wy::moveOfficeToServer(dm, connection); });
        std::printf("\nmoved to the server in %.0f ms\n", moving);
        wy::TDm onServer(wy::bench::serverOptions(connection, false));
        std::printf("%-42s %10s %10s %7s %8s\n", "report", "file ms", "server ms", "ratio",
                    "rows");
        for (const Case& c : cases) {
            if (!wanted(c)) continue;
            std::vector<double> file, there;
            int shown = 0, shownThere = 0;
            for (int r = 0; r < runs; ++r) {
                file.push_back(wy::bench::timedMs([&] { shown = computed(dm, c.request); }));
                there.push_back(
                    wy::bench::timedMs([&] { shownThere = computed(onServer, c.request); }));
            }
            const double a = wy::bench::median(file), b = wy::bench::median(there);
            std::printf("%-42s %10.0f %10.0f %7.2f %8d%s\n", c.name, a, b, b / a, shownThere,
                        shown == shownThere ? "" : " (rows differ!)");
            if (shown != shownThere) status = 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        status = 1;
    }
    wy::bench::dropServerDatabase(server, database);
    return status;
}
