// What exact totals cost: a report's money totals (moneyTotals, the database's sumMoney) over
// a million amounts, grouped and not, against SQLite's own SUM of the same column, which adds
// binary floating values. Each is timed in turn; medians are reported, with whether SUM came
// out at the exact total.
//   build/bench/money_totals_bench [rows] [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bench/BenchTools.h"
#include "db/PreparedStatement.h"
#include "db/TDm.h"
#include "reports/output/MoneyTotals.h"

namespace {}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rows = wy::bench::argOr(argc, argv, 1, 1000000, 1000);
    const int runs = wy::bench::argOr(argc, argv, 2, 11, 3);
    QTemporaryDir dir;
    wy::TDm::Options o = wy::bench::scratchFile(dir, "totals.db");
    wy::TDm dm(o);
    qint64 exact = 0;
    {
        wy::Transaction t(dm);
        wy::PreparedStatement insert(dm, "INSERT INTO Tb_SYS_SFLOG (SFFX,FYJE) VALUES (?,?)");
        for (int i = 0; i < rows; ++i) {
            const qint64 fee = qint64(i % 100000 + 1) * 1000 + i % 10;  // 0.1000 … 10000.0009
            exact += fee;
            insert.run({QString::number(i % 12 + 1), wy::Money::fromUnits(fee).toVariant()});
        }
        t.commit();
    }
    const wy::MoneyTotalsQuery all{"Tb_SYS_SFLOG", {"FYJE"}, {}, {}, {}};
    const wy::MoneyTotalsQuery byItem{"Tb_SYS_SFLOG", {"FYJE"}, "SFFX", {}, {}};
    std::vector<double> exactAll, exactGrouped, floatAll;
    wy::Money viaSum;
    for (int r = 0; r < runs; ++r) {
        exactAll.push_back(wy::bench::timedMs([&] { wy::moneyTotals(dm, all); }));
        exactGrouped.push_back(wy::bench::timedMs([&] { wy::moneyTotals(dm, byItem); }));
        floatAll.push_back(
            wy::bench::timedMs([&] { viaSum = dm.money("SELECT SUM(FYJE) FROM Tb_SYS_SFLOG"); }));
    }
    const wy::Money total = wy::moneyTotals(dm, all)[0].totals[0];
    std::printf("%d amounts, exact total %s\n", rows, qPrintable(total.toSql()));
    std::printf("  sumMoney, one total      %8.1f ms\n", wy::bench::median(exactAll));
    std::printf("  sumMoney, 12 groups      %8.1f ms\n", wy::bench::median(exactGrouped));
    std::printf("  SUM (floating point)     %8.1f ms  gives %s (%s)\n", wy::bench::median(floatAll),
                qPrintable(viaSum.toSql()), viaSum.units() == exact ? "exact" : "NOT exact");
    return total.units() == exact ? 0 : 1;
}
