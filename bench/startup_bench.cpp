// Start-up benchmark: the program from its start until the login window shows, on an existing
// data file and on the first start; until the data file is open and checked (an existing file is
// checked just after the login shows, a new one is copied into place while it shows); each
// against a bare Qt window started the same way in the same run. Runs alternate, so drift of the
// machine's speed falls on both sides; medians are reported, of wall time and of the processor
// time the process used (steadier on a shared machine).
//   build/bench/startup_bench [runs]
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bench/BenchTools.h"

namespace {

double childrenCpuMs() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

struct Run {
    double wall = 0;
    double cpu = 0;
};

Run runOnce(const QString& program, const QStringList& args) {
    const double cpuBefore = childrenCpuMs();
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    p.waitForFinished(60000);
    return {wy::bench::msSince(t), childrenCpuMs() - cpuBefore};
}

// One measured case: its runs and their ratios to the bare window run just before each.
struct Case {
    const char* name;
    std::vector<double> wall, cpu, wallRatio, cpuRatio;
    void add(const Run& r, const Run& bare) {
        wall.push_back(r.wall);
        cpu.push_back(r.cpu);
        wallRatio.push_back(r.wall / bare.wall);
        cpuRatio.push_back(r.cpu / bare.cpu);
    }
    void print() const {
        using wy::bench::median;
        std::printf("%-46s wall %6.1f ms (ratio %.2f)  cpu %5.1f ms (ratio %.2f)\n", name,
                    median(wall), median(wallRatio), median(cpu), median(cpuRatio));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = wy::bench::argOr(argc, argv, 1, 11, 3);
    const QString dir = QCoreApplication::applicationDirPath();
    const QString program = dir + "/../wygl";
    const QString bare = dir + "/bare_window";
    QTemporaryDir tmp;
    const QString existing = tmp.filePath("existing.db");

    // Make the existing file once (first start of the program).
    runOnce(program, {"--data", existing, "--exit-when-ready"});
    std::vector<double> bareWall, bareCpu;
    Case start{"start to login, existing data file:"};
    Case checked{"existing data file open and checked:"};
    Case first{"start to login, first start:"};
    Case ready{"first start until the new data file is ready:"};
    for (int i = 0; i < runs; ++i) {
        const auto against = [&](Case& c, const QStringList& args) {
            const Run b = runOnce(bare, {});
            bareWall.push_back(b.wall);
            bareCpu.push_back(b.cpu);
            c.add(runOnce(program, args), b);
        };
        against(start, {"--data", existing, "--exit-on-login"});
        against(checked, {"--data", existing, "--exit-when-ready"});
        against(first, {"--data", tmp.filePath(QString("first%1.db").arg(i)), "--exit-on-login"});
        const QString fresh = tmp.filePath(QString("fresh%1.db").arg(i));
        against(ready, {"--data", fresh, "--exit-when-ready"});
        if (!QFile::exists(fresh)) {
            std::fprintf(stderr, "the first start made no data file\n");
            return 1;
        }
    }
    std::printf("runs: %d (platform %s)\n", runs, qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%-46s wall %6.1f ms              cpu %5.1f ms\n",
                "bare Qt window:", wy::bench::median(bareWall), wy::bench::median(bareCpu));
    for (const Case* c : {&start, &checked, &first, &ready}) c->print();
    return 0;
}
