// A backup of a large office (the large register plus log lines up to the size asked, 400 MB by
// default) while the office works: a second connection saves a log line every 0.1 s, each save
// durable, for the whole backup. Timed beside the same backup with nobody saving; medians of the
// runs are reported, with the saves that went through during the backups under load.
//   build/bench/backup_bench [runs] [megabytes] [office file, kept between runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "bench/BenchTools.h"
#include "bench/LargeRegister.h"
#include "db/Backup.h"
#include "db/TDm.h"

namespace {

// The large register, then log lines of about 1.2 kB until the file has the size asked.
void makeOffice(const QString& path, qint64 megabytes) {
    wy::TDm::Options o;
    o.path = path;
    o.demoData = false;
    o.durable = false;
    wy::TDm dm(o);
    wy::bench::makeLargeRegister(dm);
    const qint64 bytes = megabytes * 1024 * 1024;
    while (dm.integer("PRAGMA page_count") * dm.integer("PRAGMA page_size") < bytes) {
        wy::Transaction t(dm);
        dm.exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) "
            "INSERT INTO Tb_SYS_LOG (RZMS,RQ) SELECT hex(randomblob(600)), '2026-12-01' FROM n");
        t.commit();
    }
    dm.exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

// One backup; returns seconds, and false in `done` when it did not complete.
double timedBackup(const QString& office, const QString& target, bool& done) {
    QElapsedTimer timer;
    timer.start();
    done = wy::backupDataFile(office, target);
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = wy::bench::argOr(argc, argv, 1, 3, 1);
    const qint64 megabytes = wy::bench::argOr(argc, argv, 2, 400, 1);
    QTemporaryDir dir;
    const QString office = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.filePath("office.db");
    if (!QFileInfo::exists(office)) {
        std::printf("making an office of %lld MB ...\n", megabytes);
        std::fflush(stdout);
        makeOffice(office, megabytes);
    }
    std::printf("office: %.0f MB\n", QFileInfo(office).size() / 1048576.0);
    const QString target = dir.filePath("office.bak");

    std::vector<double> idle, loaded;
    int saves = 0;
    bool allDone = true;
    for (int run = 0; run < runs; ++run) {
        bool done = false;
        idle.push_back(timedBackup(office, target, done));
        allDone = allDone && done;

        std::atomic<bool> stop{false};
        std::atomic<int> saved{0};
        std::thread saver([&] {
            wy::TDm::Options o;
            o.path = office;
            wy::TDm dm(o);  // durable, as the program saves
            while (!stop) {
                wy::Transaction t(dm);
                dm.exec("INSERT INTO Tb_SYS_LOG (RZMS,RQ) VALUES ('saved meanwhile','2026-12-11')");
                t.commit();
                ++saved;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        loaded.push_back(timedBackup(office, target, done));
        allDone = allDone && done;
        stop = true;
        saver.join();
        saves += saved;
    }
    std::printf("backup, nobody saving:            median %.2f s (%d runs)\n",
                wy::bench::median(idle), runs);
    std::printf("backup, a save every 0.1 s:       median %.2f s (%d saves went through)\n",
                wy::bench::median(loaded), saves);
    std::printf("under load / idle:                %.2f\n",
                wy::bench::median(loaded) / wy::bench::median(idle));
    std::printf("every backup completed:           %s\n", allDone ? "yes" : "NO");
    return allDone ? 0 : 1;
}
