// The counter on the 50,000-house register (bench/LargeRegister.h) with 3 million receivables
// (60 per house, the last 12 open): Enter on a house number until the receivables grid is
// filled, and saving a 12-line payment. On the data file each is compared with the bare indexed
// statements it needs, run through SQLite's own prepared statements on the same connection in
// the same run. With `--server` the same office is made in a fresh database on that server as
// well, and the counter's Enter and save there are given as ratios to the same on the file (the
// native yardstick is SQLite's and has no server counterpart). Medians of alternating runs,
// each run on another house.
//   build/bench/counter_bench [runs] [--server "host=127.0.0.1 port=5432 user=… password=…"]
// The server run makes (and drops) the database wy_counter_bench on that server; only the
// loopback server of the machine is meant.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "LargeRegister.h"
#include "QuietShell.h"
#include "ServerDatabase.h"
#include "bench/BenchTools.h"
#include "core/Session.h"
#include "core/Window.h"
#include "db/TDm.h"

namespace {

using namespace wy;

constexpr int kPerHouse = 60;
constexpr int kOpen = 12;
const QString kDatabase = QStringLiteral("wy_counter_bench");

sqlite3* handleOf(TDm& dm) {
    const QVariant h = dm.connection().driver()->handle();
    return *static_cast<sqlite3* const*>(h.constData());
}

// A statement prepared once, bound and stepped per use.
class Native {
public:
    Native(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    }
    ~Native() { sqlite3_finalize(s_); }
    Native& start() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
        return *this;
    }
    Native& bind(int i, qint64 v) {
        sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    Native& bind(int i, const QByteArray& v) {
        sqlite3_bind_text(s_, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Steps through every row, reading each column as the program's reading would.
    int run() {
        int rows = 0, rc;
        while ((rc = sqlite3_step(s_)) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(s_); ++c) sqlite3_column_text(s_, c);
        }
        if (rc != SQLITE_DONE) std::fprintf(stderr, "%s\n", sqlite3_errmsg(db_));
        return rows;
    }
    // The first column of the first row; the statement is reset after, as every read ends, so
    // that it keeps no read transaction open.
    qint64 integer() {
        const int rc = sqlite3_step(s_);
        const qint64 v = rc == SQLITE_ROW ? sqlite3_column_int64(s_, 0) : 0;
        sqlite3_reset(s_);
        return v;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

// 60 management-fee receivables a house from January 2022 on, the last 12 open: the houses
// crossed with a scratch table of the months, one statement on either engine.
void addReceivables(TDm& dm) {
    Transaction t(dm);
    dm.exec("CREATE TEMP TABLE Bench_Months (N INTEGER, ZKMC VARCHAR(100), RQ VARCHAR(10), "
            "ZKJE NUMERIC(18,4), YFJE NUMERIC(18,4), ZKYE NUMERIC(18,4), JSDJ NUMERIC(18,4))");
    const QVariant fee = Money::parse("96.50")->toVariant(), none = Money().toVariant(),
                   price = Money::parse("1.2")->toVariant();
    for (int m = 0; m < kPerHouse; ++m) {
        const int year = 2022 + m / 12, month = m % 12 + 1;
        const bool open = m >= kPerHouse - kOpen;
        dm.exec("INSERT INTO Bench_Months VALUES (?,?,?,?,?,?,?)",
                {m + 1, QStringLiteral("%1年%2月份物业管理费").arg(year).arg(month),
                 QStringLiteral("%1-%2-01").arg(year).arg(month, 2, 10, QLatin1Char('0')), fee,
                 open ? none : fee, open ? fee : none, price});
    }
    const QString key = QStringLiteral("(F.BH-%1)*%2+M.N")
                            .arg(dm.integer("SELECT MIN(BH) FROM Tb_FYXX"))
                            .arg(kPerHouse);
    dm.exec("INSERT INTO Tb_2_ZKJL (XH,FYH,YZBH,ZKBH,ZKMC,YSRQ1,YSRQ2,ZKJE,YFJE,ZKYE,ZKLB,RWBH,"
            "ZKBZ1,SCDS,BCDS,JSDJ) SELECT " +
            key + ",F.BH,F.YZBH,CAST(" + key +
            " AS VARCHAR(20)),M.ZKMC,M.RQ,M.RQ,M.ZKJE,M.YFJE,M.ZKYE,'物业管理费',M.N,1,0,0,M.JSDJ "
            "FROM Tb_FYXX F CROSS JOIN Bench_Months M");
    dm.exec("DROP TABLE Bench_Months");
    t.commit();
}

struct House {
    qint64 key;
    QByteArray number;
};

// Wall-clock time and this thread's processor time of one run, in ms: on a machine shared with
// other builds the processor time of the same work varies far less.
struct Took {
    double wall = 0, cpu = 0;
};

template <class F>
Took took(F&& f) {
    const double cpu = bench::threadCpuMs();
    QElapsedTimer t;
    t.start();
    f();
    return {bench::msSince(t), bench::threadCpuMs() - cpu};
}

Took median(const std::vector<Took>& runs) {
    std::vector<double> wall, cpu;
    for (const Took& t : runs) {
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    return {bench::median(wall), bench::median(cpu)};
}

// A line of the result: `shown` and the ratio a ÷ b.
void printRatio(const char* what, Took shown, Took a, Took b) {
    std::printf("%-42s %7.3f ms (cpu %7.3f)   ratio %5.2f x (cpu %5.2f x)\n", what, shown.wall,
                shown.cpu, a.wall / b.wall, a.cpu / b.cpu);
}

// One office made whole, with the counter window open on it as the administrator.
class Office {
public:
    explicit Office(const TDm::Options& options) : dm(options), ctx_{dm, shell_, {}} {
        QElapsedTimer made;
        made.start();
        const auto reg = bench::makeLargeRegister(dm);
        {
            // House numbers repeat across the 40 estates; an office with several estates
            // numbers them apart, so that a number finds one house.
            Transaction t(dm);
            dm.exec("UPDATE Tb_FYXX SET FYBH = CAST(XQBH AS VARCHAR(10)) || '-' || FYBH");
            t.commit();
        }
        addReceivables(dm);
        // The server's statistics, which its own background analysis would gather in time.
        if (dm.engine() == TDm::Engine::PostgreSQL)
            dm.exec("ANALYZE Tb_FYXX, Tb_SYS_KHXX, Tb_SYS_XQLD, Tb_2_ZKJL");
        std::printf("%s: houses %d, receivables %lld, made in %.1f s\n",
                    qPrintable(dm.describe()), reg.houses,
                    dm.integer("SELECT COUNT(*) FROM Tb_2_ZKJL"), made.elapsed() / 1000.0);
        for (const Row& r : dm.rows("SELECT BH, FYBH FROM Tb_FYXX ORDER BY BH"))
            houses.push_back({r.integer(0), r.text(1).toUtf8()});
        ctx_.logInAsAdministrator();
        counter_ = createWindow("TFrm_5_SFKP", ctx_);
        counter_->beginShow();
    }

    // A house chosen for run `run`, `kind` apart from another use in the same run.
    const House& houseAt(int run, int kind) const {
        return houses[(size_t(run) * 2 + kind) * 977 % houses.size()];
    }

    // Enter on the house's number until the grid shows its open receivables.
    Took enter(const House& h) {
        const Took ms = took([&] {
            counter_->control("Edt_FH").setText(QString::fromUtf8(h.number));
            counter_->fire("Edt_FH", Event::Enter);
        });
        const int rows = counter_->control("StrGrd_PJ").rowCount();
        if (rows != kOpen + 1) std::fprintf(stderr, "grid has %d rows\n", rows);
        return ms;
    }

    // Every outstanding amount typed in 本次缴纳, then 保存 (answered Yes), which saves and shows
    // the payment as saved.
    Took save() {
        Control& grid = counter_->control("StrGrd_PJ");
        for (int row = 1; row < grid.rowCount(); ++row) grid.setCell(13, row, grid.cell(12, row));
        counter_->fire("StrGrd_PJ", Event::Change, {1, 13});
        const Took ms = took([&] { counter_->fire("Btn_Save", Event::Click); });
        if (counter_->control("Btn_Save").enabled()) std::fprintf(stderr, "not saved\n");
        return ms;
    }

    TDm dm;
    std::vector<House> houses;

private:
    bench::QuietShell shell_;
    Context ctx_;
    std::unique_ptr<Window> counter_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString server = bench::takeServerArgument(argc, argv);
    const int runs = bench::argOr(argc, argv, 1, 21, 3);
    QTemporaryDir dir;
    Office file(bench::scratchFile(dir, "counter.db"));
    std::unique_ptr<Office> onServer;
    if (!server.isEmpty()) {
        const QString connection = bench::freshServerDatabase(server, kDatabase);
        if (connection.isEmpty()) return 1;
        onServer = std::make_unique<Office>(bench::serverOptions(connection, false));
    }
    std::printf("runs %d\n", runs);

    TDm& dm = file.dm;
    sqlite3* db = handleOf(dm);
    // What Enter needs: the next numbers, the house with its owner, its meters, its receivables.
    const char* const kMaxPayment = "SELECT MAX(CNXH) FROM Tb_2_CNJL";
    const char* const kMaxReceipt = "SELECT MAX(YFK) FROM Tb_2_CNJL WHERE YFK>=? AND YFK<=?";
    const char* const kHouse =
        "SELECT F.BH,F.FYBH,F.YZBH,K.KHXM,F.ZJM,L.LDMC,F.JZMJ,F.RZRQ,F.SYMJ,F.RZRS,F.FYFX FROM "
        "Tb_FYXX F LEFT JOIN Tb_SYS_KHXX K ON K.BH=F.YZBH LEFT JOIN Tb_SYS_XQLD L ON L.BH=F.LDBH "
        "WHERE F.FYBH=?";
    const char* const kMeters = "SELECT FBLB,SCDS,ZXDS FROM Tb_2_FBXX WHERE FYBH=?";
    const char* const kOpenReceivables =
        "SELECT XH,ZKLB,ZKJE,YFJE,ZKYE,ZKMC,YSRQ2,SCDS,BCDS,ZKBZ4 FROM Tb_2_ZKJL "
        "WHERE FYH=? AND ZKYE>0 AND ZKBZ1=1 ORDER BY XH";
    Native maxPayment(db, kMaxPayment);
    Native maxReceipt(db, kMaxReceipt);
    Native house(db, kHouse);
    Native meters(db, kMeters);
    Native open(db, kOpenReceivables);
    // What a 12-line save needs under the write lock.
    Native maxLine(db, "SELECT MAX(JLH) FROM Tb_2_CNJL");
    Native receivable(db,
                      "SELECT ZKJE,YFJE,ZKYE,ZKMC,ZKLB,YSRQ2,SCDS,BCDS,ZKBZ4 FROM Tb_2_ZKJL "
                      "WHERE XH=?");
    Native update(db, "UPDATE Tb_2_ZKJL SET ZKJE=?,YFJE=?,ZKYE=? WHERE XH=?");
    Native line(db,
                "INSERT INTO Tb_2_CNJL (JLH,XH,CNXH,FYH,DJH,SKRQ,JSR,HJJN,ZY,SZBZ,FKFS,YSQJ,YSJE,"
                "YFJE,QSJE,JNJE,QYSJE,KXMC,JLZT,YFK,CNBZ1,SKR,CNBZ2,CNBZ3,CNBZ4,CNBZ5,CNBZ6,RZRS,"
                "BCYJ) VALUES (?,?,?,?,?,?,'系统管理员','1158',?,1,'现金',?,'96.50',"
                "'96.50','0','96.50','96.50',?,'有效',?,1,'系统管理员','','0','0','0.00',0,0,0)");
    Native allocation(db,
                      "INSERT INTO Tb_2_CNMX (CNH,ZKH,HXJE,XYFZ,JLH) VALUES (?,?,'96.50',10,?)");
    Native saved(db,
                 "SELECT * FROM Tb_2_CNJL C LEFT JOIN Tb_2_CNMX M ON M.JLH=C.JLH "
                 "WHERE C.CNXH=? ORDER BY C.JLH");
    const QDate today = QDate::currentDate();
    const qint64 monthFirst = (qint64(today.year()) * 100 + today.month()) * 10000;
    const QByteArray day = today.toString("yyyy-MM-dd").toUtf8(),
                     period = today.toString("yyyy-MM-01").toUtf8();

    // The same statements prepared at each use, as a program without a statement cache runs them.
    const auto enterPreparedEachTime = [&](const House& h) {
        Native(db, kMaxReceipt).start().bind(1, monthFirst).bind(2, monthFirst + 9999).integer();
        Native(db, kMaxPayment).start().integer();
        Native(db, kHouse).start().bind(1, h.number).run();
        Native(db, kMeters).start().bind(1, h.key).run();
        Native(db, kOpenReceivables).start().bind(1, h.key).run();
    };
    std::vector<Took> enter, enterBare, enterFresh, save, saveBare, enterServer, saveServer;
    for (int r = 0; r < runs; ++r) {
        enter.push_back(file.enter(file.houseAt(r, 0)));
        const House& b = file.houseAt(r, 1);
        enterBare.push_back(took([&] {
            maxReceipt.start().bind(1, monthFirst).bind(2, monthFirst + 9999).integer();
            maxPayment.start().integer();
            house.start().bind(1, b.number).run();
            meters.start().bind(1, b.key).run();
            if (open.start().bind(1, b.key).run() != kOpen) std::fprintf(stderr, "open?\n");
        }));
        enterFresh.push_back(
            took([&] { enterPreparedEachTime(file.houseAt(r + runs, 1)); }));
        save.push_back(file.save());

        std::vector<qint64> keys;
        for (const Row& k :
             dm.rows("SELECT XH FROM Tb_2_ZKJL WHERE FYH=? AND ZKYE>0 ORDER BY XH", {b.key}))
            keys.push_back(k.integer(0));
        saveBare.push_back(took([&] {
            Transaction t(dm);
            const qint64 jlh = maxLine.start().integer() + 1;
            const qint64 number = maxPayment.start().integer() + 1;
            const qint64 receipt =
                maxReceipt.start().bind(1, monthFirst).bind(2, monthFirst + 9999).integer() + 1;
            const QByteArray numberText = QByteArray::number(number).rightJustified(5, '0');
            for (size_t i = 0; i < keys.size(); ++i) {
                receivable.start().bind(1, keys[i]).run();
                update.start()
                    .bind(1, QByteArray("96.50"))
                    .bind(2, QByteArray("96.50"))
                    .bind(3, QByteArray("0"))
                    .bind(4, keys[i])
                    .run();
                const qint64 xh =
                    QByteArray(numberText + QByteArray::number(qint64(i + 1))).toLongLong();
                line.start()
                    .bind(1, jlh + qint64(i))
                    .bind(2, xh)
                    .bind(3, number)
                    .bind(4, b.key)
                    .bind(5, numberText)
                    .bind(6, day)
                    .bind(7, QByteArray("物业管理费"))
                    .bind(8, period)
                    .bind(9, QByteArray("物业管理费"))
                    .bind(10, std::max(receipt, monthFirst + 1))
                    .run();
                allocation.start().bind(1, xh).bind(2, keys[i]).bind(3, jlh + qint64(i)).run();
            }
            t.commit();
            saved.start().bind(1, number).run();
        }));
        if (onServer) {
            enterServer.push_back(onServer->enter(onServer->houseAt(r, 0)));
            saveServer.push_back(onServer->save());
        }
    }
    const Took e = median(enter), s = median(save);
    std::printf("Enter on a house number to a filled grid   %7.3f ms (cpu %7.3f)\n", e.wall, e.cpu);
    const Took eb = median(enterBare), ef = median(enterFresh), sb = median(saveBare);
    printRatio("  bare indexed queries (yardstick)", eb, e, eb);
    printRatio("  the same, prepared at each use", ef, e, ef);
    std::printf("saving a 12-line payment                   %7.3f ms (cpu %7.3f)\n", s.wall, s.cpu);
    printRatio("  bare reads, updates, inserts (yardstick)", sb, s, sb);
    std::printf("(goal: within 2x)\n");
    if (onServer) {
        // Wall-clock time only: the server's work is done in its own processes.
        std::printf("on the server, as a ratio to the same on the file (wall-clock):\n");
        const Took es = median(enterServer), ss = median(saveServer);
        std::printf("  Enter on a house number                  %7.3f ms   ratio %5.2f x\n",
                    es.wall, es.wall / e.wall);
        std::printf("  saving a 12-line payment                 %7.3f ms   ratio %5.2f x\n",
                    ss.wall, ss.wall / s.wall);
        onServer.reset();
        bench::dropServerDatabase(server, kDatabase);
    }
    return 0;
}
