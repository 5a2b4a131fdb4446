// The counter on the 50,000-house register (bench/LargeRegister.h) with 3 million receivables
// (60 per house, the last 12 open): Enter on a house number until the receivables grid is
// filled, and saving a 12-line payment. Each is compared with the bare indexed statements it
// needs, run through SQLite's own prepared statements on the same connection in the same run.
// Medians of alternating runs, each run on another house.
//   build/bench/counter_bench [runs]
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "LargeRegister.h"
#include "QuietShell.h"
#include "bench/BenchTools.h"
#include "core/Window.h"
#include "db/TDm.h"

namespace {

constexpr int kPerHouse = 60;
constexpr int kOpen = 12;

sqlite3* handleOf(wy::TDm& dm) {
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
    qint64 integer() {
        const int rc = sqlite3_step(s_);
        return rc == SQLITE_ROW ? sqlite3_column_int64(s_, 0) : 0;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

void addReceivables(wy::TDm& dm) {
    sqlite3* db = handleOf(dm);
    const wy::Rows houses = dm.rows("SELECT BH, YZBH FROM Tb_FYXX ORDER BY BH");
    wy::Transaction t(dm);
    Native insert(db,
                  "INSERT INTO Tb_2_ZKJL (XH,FYH,YZBH,ZKBH,ZKMC,YSRQ1,YSRQ2,ZKJE,YFJE,ZKYE,ZKLB,"
                  "RWBH,ZKBZ1,SCDS,BCDS,JSDJ) VALUES (?,?,?,?,?,?,?,'96.50',?,?,'物业管理费',?,1,"
                  "0,0,'1.2')");
    QVector<QByteArray> names, dates;
    for (int m = 0; m < kPerHouse; ++m) {
        const int year = 2022 + m / 12, month = m % 12 + 1;
        names << QStringLiteral("%1年%2月份物业管理费").arg(year).arg(month).toUtf8();
        dates << QStringLiteral("%1-%2-01").arg(year).arg(month, 2, 10, QLatin1Char('0')).toUtf8();
    }
    qint64 xh = 0;
    for (const wy::Row& h : houses)
        for (int m = 0; m < kPerHouse; ++m) {
            const bool open = m >= kPerHouse - kOpen;
            ++xh;
            insert.start()
                .bind(1, xh)
                .bind(2, h.integer(0))
                .bind(3, h.integer(1))
                .bind(4, QByteArray::number(xh))
                .bind(5, names[m])
                .bind(6, dates[m])
                .bind(7, dates[m])
                .bind(8, QByteArray(open ? "0" : "96.50"))
                .bind(9, QByteArray(open ? "96.50" : "0"))
                .bind(10, m + 1)
                .run();
        }
    t.commit();
}

struct House {
    qint64 key;
    QByteArray number;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 21;
    QTemporaryDir dir;
    wy::TDm::Options o;
    o.path = dir.filePath("counter.db");
    o.demoData = false;
    wy::TDm dm(o);
    QElapsedTimer made;
    made.start();
    const auto reg = wy::bench::makeLargeRegister(dm);
    {
        // House numbers repeat across the 40 estates; an office with several estates numbers
        // them apart, so that a number finds one house.
        wy::Transaction t(dm);
        dm.exec("UPDATE Tb_FYXX SET FYBH = CAST(XQBH AS VARCHAR(10)) || '-' || FYBH");
        t.commit();
    }
    addReceivables(dm);
    const qint64 receivables = dm.integer("SELECT COUNT(*) FROM Tb_2_ZKJL");
    std::printf("houses %d, receivables %lld, made in %.1f s, runs %d\n", reg.houses, receivables,
                made.elapsed() / 1000.0, runs);

    std::vector<House> houses;
    for (const wy::Row& r : dm.rows("SELECT BH, FYBH FROM Tb_FYXX ORDER BY BH"))
        houses.push_back({r.integer(0), r.text(1).toUtf8()});
    const auto houseAt = [&](int run, int kind) -> const House& {
        return houses[(size_t(run) * 2 + kind) * 977 % houses.size()];
    };

    wy::bench::QuietShell shell;
    wy::Context ctx{dm, shell, {}};
    ctx.logInAsAdministrator();
    auto counter = wy::createWindow("TFrm_5_SFKP", ctx);
    counter->beginShow();
    wy::Control& grid = counter->control("StrGrd_PJ");
    wy::Control& houseField = counter->control("Edt_FH");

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
                "BCYJ) VALUES (?,?,?,?,?,'2026-12-11','系统管理员','1158',?,1,'现金',?,'96.50',"
                "'96.50','0','96.50','96.50',?,'有效',?,1,'系统管理员','','0','0','0.00',0,0,0)");
    Native allocation(db,
                      "INSERT INTO Tb_2_CNMX (CNH,ZKH,HXJE,XYFZ,JLH) VALUES (?,?,'96.50',10,?)");
    Native saved(db,
                 "SELECT * FROM Tb_2_CNJL C LEFT JOIN Tb_2_CNMX M ON M.JLH=C.JLH "
                 "WHERE C.CNXH=? ORDER BY C.JLH");
    const qint64 monthFirst = 202612LL * 10000;

    // The same statements prepared at each use, as a program without a statement cache runs them.
    const auto enterPreparedEachTime = [&](const House& h) {
        Native(db, kMaxReceipt).start().bind(1, monthFirst).bind(2, monthFirst + 9999).integer();
        Native(db, kMaxPayment).start().integer();
        Native(db, kHouse).start().bind(1, h.number).run();
        Native(db, kMeters).start().bind(1, h.key).run();
        Native(db, kOpenReceivables).start().bind(1, h.key).run();
    };
    std::vector<double> enter, enterBare, enterFresh, save, saveBare;
    for (int r = 0; r < runs; ++r) {
        const House& a = houseAt(r, 0);
        enter.push_back(wy::bench::timedMs([&] {
            houseField.setText(QString::fromUtf8(a.number));
            counter->fire("Edt_FH", wy::Event::Enter);
        }));
        if (grid.rowCount() != kOpen + 1)
            std::fprintf(stderr, "grid has %d rows\n", grid.rowCount());
        const House& b = houseAt(r, 1);
        enterBare.push_back(wy::bench::timedMs([&] {
            maxReceipt.start().bind(1, monthFirst).bind(2, monthFirst + 9999).integer();
            maxPayment.start().integer();
            house.start().bind(1, b.number).run();
            meters.start().bind(1, b.key).run();
            if (open.start().bind(1, b.key).run() != kOpen) std::fprintf(stderr, "open?\n");
        }));
        enterFresh.push_back(
            wy::bench::timedMs([&] { enterPreparedEachTime(houseAt(r + runs, 1)); }));

        // Every outstanding amount typed in 本次缴纳, then 保存 (answered Yes), which saves and
        // shows the payment as saved.
        for (int row = 1; row < grid.rowCount(); ++row) grid.setCell(13, row, grid.cell(12, row));
        counter->fire("StrGrd_PJ", wy::Event::Change, {1, 13});
        save.push_back(wy::bench::timedMs([&] { counter->fire("Btn_Save", wy::Event::Click); }));
        if (counter->control("Btn_Save").enabled()) std::fprintf(stderr, "not saved\n");

        std::vector<qint64> keys;
        for (const wy::Row& k :
             dm.rows("SELECT XH FROM Tb_2_ZKJL WHERE FYH=? AND ZKYE>0 ORDER BY XH", {b.key}))
            keys.push_back(k.integer(0));
        saveBare.push_back(wy::bench::timedMs([&] {
            wy::Transaction t(dm);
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
                    .bind(6, QByteArray("物业管理费"))
                    .bind(7, QByteArray("2026-12-01"))
                    .bind(8, QByteArray("物业管理费"))
                    .bind(9, std::max(receipt, monthFirst + 1))
                    .run();
                allocation.start().bind(1, xh).bind(2, keys[i]).bind(3, jlh + qint64(i)).run();
            }
            t.commit();
            saved.start().bind(1, number).run();
        }));
    }
    const double e = wy::bench::median(enter), eb = wy::bench::median(enterBare),
                 ef = wy::bench::median(enterFresh), s = wy::bench::median(save),
                 sb = wy::bench::median(saveBare);
    std::printf("Enter on a house number to a filled grid  %8.2f ms\n", e);
    std::printf("  bare indexed queries (yardstick)        %8.2f ms   ratio %5.2f x\n", eb, e / eb);
    std::printf("  the same, prepared at each use          %8.2f ms   ratio %5.2f x\n", ef, e / ef);
    std::printf("saving a 12-line payment                  %8.2f ms\n", s);
    std::printf("  bare reads, updates, inserts (yardstick) %7.2f ms   ratio %5.2f x\n", sb,
                s / sb);
    std::printf("(goal: within 2x)\n");
    return 0;
}
