// Collection progress and the classified payment statistics on the office of reports_bench
// (the large register, 3 million receivables, 2 million payment lines: bench/LargeCharges.h).
// Each report is timed as its window computes it (the functions of reports/CollectionProgress.h,
// reports/ReportModes.h and reports/PaymentStatistics.h, reading the views as a stream and
// building the shown texts) against the best hand-written statements for the same figures on
// the base tables and the same indexes, read through SQLite's own prepare/bind/step with every
// column of every row touched. Medians of the processor time (a shared machine's wall-clock time
// varies several-fold); the optional third argument runs only the reports whose name holds it.
//   build/bench/progress_bench [runs] [houses-fraction-percent] [name-part]
#include <sqlite3.h>

#include <QCoreApplication>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "BenchTools.h"
#include "LargeCharges.h"
#include "LargeRegister.h"
#include "reports/CollectionProgress.h"
#include "reports/PaymentStatistics.h"
#include "reports/ReportModes.h"
#include "reports/WizardCondition.h"

namespace {

using namespace wy;

// One hand-written statement and its values (whole numbers or texts).
struct Hand {
    QString sql;
    // Bound by position to placeholders 1..n; Int and LongLong variants bind as 64-bit integers,
    // and every other variant binds as its string form in UTF-8.
    QVariantList values;
};

// Reads a statement through SQLite's own API: prepared, bound, stepped; every column read in
// its stored type. Returns the rows.
int nativeRead(sqlite3* db, const Hand& h) {
    // A statement that fails to prepare prints SQLite's message and the statement text, then ends
    // the whole process with status 1, so a broken hand statement never yields a time.
    sqlite3_stmt* s = nullptr;
    const QByteArray sql = h.sql.toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(db), sql.constData());
        std::exit(1);
    }
    // SQLite numbers placeholders from 1, hence i + 1 for the i-th value.
    for (int i = 0; i < h.values.size(); ++i) {
        const QVariant& v = h.values[i];
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(s, i + 1, v.toLongLong());
        } else {
            const QByteArray t = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text at once; this is needed because t is
            // destroyed at the end of each iteration, before the statement is stepped.
            sqlite3_bind_text(s, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    }
    int rows = 0;
    qint64 touched = 0;
    // Ends at the first result other than SQLITE_ROW, so a step error ends the loop the same way
    // SQLITE_DONE does and is not reported.
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0, n = sqlite3_column_count(s); c < n; ++c) {
            // Each column is read as its stored type, as a hand-written reader would pay for it:
            // integers and doubles as numbers, text by its byte length; blobs and NULLs are not
            // read.
            switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER:
                    touched += sqlite3_column_int64(s, c);
                    break;
                case SQLITE_FLOAT:
                    touched += qint64(sqlite3_column_double(s, c));
                    break;
                case SQLITE_TEXT:
                    touched += sqlite3_column_bytes(s, c);
                    break;
                default:
                    break;
            }
        }
        ++rows;
    }
    sqlite3_finalize(s);
    // touched & 0 is always zero, so the result is just the row count; folding touched in ties the
    // column reads to the returned value.
    return rows + int(touched & 0);
}

// One report to time: name is matched against the optional third argument, report runs the
// window's function, and hand's statements are read in order with their rows added.
struct Case {
    const char* name;
    // Only the returned grid's rows.size() is used, printed as the rows column.
    std::function<ReportGrid(TDm&)> report;
    std::vector<Hand> hand;
    // The report's own statement over the view, read natively: where the time goes.
    std::vector<Hand> overView = {};
};

// Builds head + where.text + tail. Its values are the condition's values followed by more, which
// matches the order the ? placeholders appear in that text.
Hand viewStatement(const QString& head, const SqlCondition& where, const QString& tail,
                   const QVariantList& more = {}) {
    return {head + where.text + tail, where.values + more};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = bench::argOr(argc, argv, 1, 3, 1);
    // Kept within 1..100, so the charged houses, reg.houses * percent / 100, never exceed the
    // register; e.g. 50,000 houses at 10 percent gives 5,000.
    const int percent = std::clamp(bench::argOr(argc, argv, 2, 100, 1), 1, 100);
    // Empty when no third argument is given; every name contains the empty string, so all cases
    // then run.
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    QTemporaryDir dir;
    TDm::Options o = bench::scratchFile(dir, "progress.db");
    o.durable = false;
    TDm dm(o);
    const auto reg = bench::makeLargeRegister(dm);
    bench::ChargesMade made;
    // Only the charge generation is timed; building the register above is not counted.
    const double generation =
        bench::timedMs([&] { made = bench::makeLargeCharges(dm, reg.houses * percent / 100); });
    bench::setChargeCategories(dm);
    // The driver handle holds a pointer to the open sqlite3 connection, so the native reads use
    // the same connection, data and indexes as the reports.
    sqlite3* db = *static_cast<sqlite3* const*>(dm.connection().driver()->handle().constData());
    std::printf("houses %d, receivables %lld, payment lines %lld, generated in %.0f ms\n",
                reg.houses * percent / 100, made.receivables, made.payments, generation);

    // The wizards' choices with everything ticked: receivables of 2026, payments of the first
    // half of 2026; the year report's 2026.
    WizardChoice all;
    all.anyBuildingTicked = true;
    all.from = "2026-01-01";
    all.to = "2026-06-30";
    ConditionShape tracking;
    tracking.head = "Where (ZKZT='有效')";
    tracking.categoryColumn = "ZKLB";
    const SqlCondition trackingWhere = composeCondition(tracking, all).where;
    ConditionShape grouped = tracking;
    grouped.amounts = true;
    ConditionShape payments;
    payments.head = "Where (XH>0)";
    payments.categoryColumn = "KXMC";
    payments.years = false;
    const SqlCondition periodWhere = composeCondition(payments, all).where;
    SqlCondition yearWhere;
    // Composed by hand for the year report: both year bounds are bound as texts, matching the hand
    // statement's BETWEEN '2026-01-01' AND '2026-12-31'.
    yearWhere.add(" Where (SKRQ>=?) And (SKRQ<=?)", {QString("2026-01-01"), QString("2026-12-31")});
    // The estate of the first house, which has charges however few houses were charged.
    const qint64 estateKey = dm.first("SELECT XQBH FROM Tb_FYXX ORDER BY BH LIMIT 1").integer(0);
    // estateKey is bound into the hand statements, while this name is given to the report, so both
    // select the same estate.
    const QString estate = dm.text("SELECT XQMC FROM Tb_SYS_AREA WHERE BH=?", {estateKey});
    // The first charge category; the reports and the hand statements filter on the same item.
    const QString item = QString::fromUtf8(bench::kChargeCategories[0]);

    ReportRequest byBuilding;
    byBuilding.mode = 10;
    byBuilding.where = composeCondition(grouped, all).where;
    byBuilding.groupColumns = {"XQMC", "LDMC"};
    byBuilding.groupCaptions = {"小区", "楼栋"};
    ReportRequest collectors;
    collectors.mode = 4;
    // Filters on ZKBZ8 alone, like the hand statement's WHERE Z.ZKBZ8=2026 with no status filter.
    collectors.where = SqlCondition{" Where (ZKBZ8=2026)"};

    const QString cnjlHouse =
        " FROM Tb_2_CNJL C JOIN Tb_FYXX F ON F.BH=C.FYH LEFT JOIN Tb_SYS_AREA A ON A.BH=F.XQBH ";
    // Has spaces at both ends so it can be concatenated straight after "WHERE" and before "GROUP
    // BY" or "AND".
    const QString period = " C.JLZT='有效' AND C.SKRQ BETWEEN '2026-01-01' AND '2026-06-30' ";
    std::vector<Case> cases;
    cases.push_back(
        {"TFrm_5_JKSF per category, 2026",
         [&](TDm& d) {
             // categoryProgress's result is discarded and an empty grid is returned, so this case
             // always shows 0 rows.
             categoryProgress(d, trackingWhere);
             return ReportGrid{};
         },
         {{"SELECT ZKLB,sumMoney(ZKJE),sumMoney(COALESCE(ZKBZ4,0)),sumMoney(YFJE),sumMoney(ZKYE) "
           "FROM Tb_2_ZKJL WHERE ZKZT='有效' AND ZKBZ8>=2026 AND ZKBZ8<=2026 GROUP BY ZKLB "
           "ORDER BY ZKLB",
           {}}}});
    cases.push_back(
        {"TFrm_5_JKSF arrears of one category",
         [&](TDm& d) { return arrearsDetail(d, trackingWhere, item); },
         {{"SELECT Z.FYH,F.FYBH,K.KHXM,F.FYMC,F.JZMJ,K.RZRQ,Z.ZKLB,Z.ZKJE,Z.YFJE,Z.ZKYE,Z.ZKMC "
           "FROM Tb_2_ZKJL Z JOIN Tb_FYXX F ON F.BH=Z.FYH LEFT JOIN Tb_SYS_KHXX K ON K.BH=F.YZBH "
           "AND F.YZBH>0 WHERE Z.ZKZT='有效' AND Z.ZKBZ8 BETWEEN 2026 AND 2026 AND Z.ZKLB=? AND "
           "Z.ZKYE>0 ORDER BY F.XQBH,F.LDXH,F.FYFX,F.FYBH,Z.XH",
           {item}}},
         {viewStatement("Select FYH,FYBH,KHXM,FYMC,JZMJ,KHRZRQ,ZKLB,ZKJE,YFJE,ZKYE,ZKMC From "
                        "Uvw_2_ZKJL",
                        trackingWhere, " And (ZKLB=?) And (ZKYE>0) Order By XQBH,LDXH,FYFX,FYBH,XH",
                        {item})}});
    cases.push_back(
        {"mode 10 by estate and building",
         [&](TDm& d) { return computeReport(d, byBuilding, {}, nullptr); },
         {{"SELECT A.XQMC,L.LDMC,sumMoney(Z.ZKBZ4),sumMoney(Z.ZKJE),sumMoney(Z.YFJE),"
           "sumMoney(Z.ZKYE) FROM Tb_2_ZKJL Z JOIN Tb_FYXX F ON F.BH=Z.FYH LEFT JOIN Tb_SYS_AREA A "
           "ON A.BH=F.XQBH LEFT JOIN Tb_SYS_XQLD L ON L.BH=F.LDBH WHERE Z.ZKZT='有效' AND Z.ZKBZ8 "
           "BETWEEN 2026 AND 2026 GROUP BY A.XQMC,L.LDMC ORDER BY A.XQMC,L.LDMC",
           {}}}});
    cases.push_back(
        {"TFrm_9_SFCX managers x category (mode 4)",
         [&](TDm& d) { return computeReport(d, collectors, {}, nullptr); },
         {{"SELECT G.XM,Z.ZKLB,Z.ZKZT,sumMoney(Z.ZKJE),sumMoney(Z.YFJE),sumMoney(Z.ZKYE) FROM "
           "Tb_2_ZKJL Z LEFT JOIN Tb_2_AZFG A ON A.FYH=Z.FYH LEFT JOIN Tb_SYS_DWYG G ON "
           "G.BH=A.FGBH WHERE Z.ZKBZ8=2026 GROUP BY G.XM,Z.ZKLB,Z.ZKZT",
           {}}}});
    cases.push_back({"TFrm_5_HZReport items, half year",
                     [&](TDm& d) { return itemsOfPeriod(d, periodWhere); },
                     {{"SELECT C.KXMC,sumMoney(C.JNJE) FROM Tb_2_CNJL C WHERE" + period +
                           "GROUP BY C.KXMC ORDER BY C.KXMC",
                       {}}},
                     {viewStatement("Select KXMC,sumMoney(JNJE) From Uvw_2_CNJL", periodWhere,
                                    " And (JLZT='有效') Group By KXMC Order By KXMC")}});
    cases.push_back(
        {"TFrm_5_HZReport one item by estate",
         [&](TDm& d) { return breakdownOf(d, periodWhere, item, {}, Breakdown::Estate); },
         {{"SELECT A.XQMC,sumMoney(C.JNJE)" + cnjlHouse + "WHERE" + period +
               "AND C.KXMC=? GROUP BY A.XQMC ORDER BY A.XQMC",
           {item}}}});
    LinesChoice lines;
    lines.item = item;
    lines.by = Breakdown::Estate;
    lines.values = QStringList{estate};
    // Two hand statements here: the lines themselves and their totals per house type; their row
    // counts are added together.
    cases.push_back(
        {"TFrm_5_HZReport lines of an item in an estate",
         [&](TDm& d) { return paymentLineList(d, periodWhere, lines); },
         {{"SELECT "
           "F.FYBH,K.KHXM,F.JZMJ,K.RZRQ,C.DJH,C.JNJE,C.ZY,C.KXMC,C.JSR,C.SKRQ,C.JLZT,C.CNBZ2 "
           "FROM Tb_2_CNJL C JOIN Tb_FYXX F ON F.BH=C.FYH LEFT JOIN Tb_SYS_KHXX K ON K.BH=F.YZBH "
           "AND F.YZBH>0 WHERE C.SKRQ BETWEEN '2026-01-01' AND '2026-06-30' AND C.KXMC=? AND "
           "F.XQBH=? ORDER BY C.SKRQ,F.FYBH,C.XH",
           {item, estateKey}},
          {"SELECT C.KXMC,F.FYFX,sumMoney(C.JNJE) FROM Tb_2_CNJL C JOIN Tb_FYXX F ON F.BH=C.FYH "
           "WHERE" +
               period + "AND C.KXMC=? AND F.XQBH=? GROUP BY C.KXMC,F.FYFX ORDER BY C.KXMC,F.FYFX",
           {item, estateKey}}}});
    cases.push_back(
        {"TFrm_5_AYReport 2026 by month",
         [&](TDm& d) { return itemsByMonth(d, yearWhere, 2026); },
         {{"SELECT substr(SKRQ,6,2),KXMC,sumMoney(JNJE) FROM Tb_2_CNJL WHERE "
           "JLZT='有效' AND SKRQ BETWEEN '2026-01-01' AND '2026-12-31' GROUP BY "
           "substr(SKRQ,6,2),KXMC ORDER BY substr(SKRQ,6,2),KXMC",
           {}}},
         {viewStatement("Select substr(SKRQ,6,2),KXMC,sumMoney(JNJE) From Uvw_2_CNJL", yearWhere,
                        " And (JLZT='有效') Group By substr(SKRQ,6,2),KXMC Order By "
                        "substr(SKRQ,6,2),KXMC")}});
    cases.push_back(
        {"TFrm_5_AYReport a month's item by house type",
         [&](TDm& d) {
             // The month is passed as a from/to pair inside yearWhere's year.
             return breakdownOf(d, yearWhere, item, {"2026-03-01", "2026-03-31"},
                                Breakdown::HouseType);
         },
         {{"SELECT F.FYFX,sumMoney(C.JNJE) FROM Tb_2_CNJL C JOIN Tb_FYXX F ON F.BH=C.FYH WHERE "
           "C.JLZT='有效' AND C.SKRQ BETWEEN '2026-03-01' AND '2026-03-31' AND C.KXMC=? GROUP BY "
           "F.FYFX ORDER BY F.FYFX",
           {item}}}});

    // The column widths match the per-case printf below.
    std::printf("%-46s %10s %10s %7s %10s %8s\n", "report", "report ms", "hand ms", "ratio",
                "view ms", "rows");
    for (const Case& c : cases) {
        // QString::contains matches case-sensitively by default, so the name part must match in
        // case.
        if (!QString::fromUtf8(c.name).contains(only)) continue;
        std::vector<double> report, hand, view;
        int shown = 0, handRows = 0;
        for (int r = 0; r < runs; ++r) {
            // Processor time, not wall-clock time, as the file's heading explains.
            report.push_back(bench::cpuTimedMs([&] { shown = int(c.report(dm).rows.size()); }));
            hand.push_back(bench::cpuTimedMs([&] {
                // Reset each run because the statements' counts are added within a run.
                handRows = 0;
                for (const Hand& h : c.hand) handRows += nativeRead(db, h);
            }));
            view.push_back(bench::cpuTimedMs([&] {
                // Cases with no overView time an empty loop; their view column prints "-" instead
                // of a time.
                for (const Hand& h : c.overView) nativeRead(db, h);
            }));
        }
        // The ratio is report time over hand time; e.g. 120 ms against 40 ms prints 3.00.
        const double a = bench::median(report), b = bench::median(hand);
        const QString v = c.overView.empty() ? "-" : QString::number(bench::median(view), 'f', 0);
        std::printf("%-46s %10.0f %10.0f %7.2f %10s %8d\n", c.name, a, b, a / b, qPrintable(v),
                    shown);
        (void)handRows;
        // Flushed after each case so each line appears as soon as its report finishes, even when
        // the output is piped.
        std::fflush(stdout);
    }
    return 0;
}
