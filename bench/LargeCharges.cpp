/*
 * Fills a register of charges straight through SQLite's own prepared statements on the program's
 * connection, all within one program transaction. Three statements are prepared once and then
 * bound and stepped for each row: one for receivables, one for payment lines, one for allocations.
 * The loop's counters give each row its key and decide whether it is paid or void. The same five
 * category names serve as receivable names, categories, payment items and, through
 * setChargeCategories, the parameter list 费项.
 */
#include "LargeCharges.h"

#include <sqlite3.h>

#include <QSqlDriver>
#include <cstdio>

#include "db/TDm.h"

namespace wy::bench {

const char* const kChargeCategories[5] = {"物业费", "水费", "电费", "停车费", "租金"};

// Receivables of 2025 and 2026 (six months each, five categories): two in three paid in full
// (one payment line and allocation each, dated in the month), one in a hundred void.
ChargesMade makeLargeCharges(TDm& dm, int houses) {
    // Assumes the SQLite engine: the driver handle holds a sqlite3*, so these statements run on
    // the same connection as the Transaction opened next and commit with it.
    sqlite3* db = *static_cast<sqlite3* const*>(dm.connection().driver()->handle().constData());
    Transaction t(dm);
    sqlite3_stmt *z = nullptr, *c = nullptr, *m = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Tb_2_ZKJL (XH,FYH,ZKMC,YSRQ1,YSRQ2,ZKJE,YFJE,ZKYE,ZKLB,RWBH,"
                       "ZKZT,ZKBZ4,ZKBZ8) VALUES (?,?,?,?,?,?,?,?,?,?,?,0,?)",
                       -1, &z, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO Tb_2_CNJL (JLH,XH,FYH,DJH,SKRQ,JSR,JNJE,KXMC,JLZT,ZY) VALUES "
                       "(?,?,?,?,?,?,?,?,?,?)",
                       -1, &c, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO Tb_2_CNMX (JLH,CNH,ZKH,HXJE) VALUES (?,?,?,?)", -1, &m,
                       nullptr);
    const auto text = [](sqlite3_stmt* s, int i, const QByteArray& b) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the temporary QByteArrays passed in may
        // go away right after binding.
        sqlite3_bind_text(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    };
    const auto step = [db](sqlite3_stmt* s) {
        // A failed insert is only printed, not thrown. The reset lets the statement be stepped
        // again, and since every parameter is bound anew before each step, no old value carries
        // over.
        if (sqlite3_step(s) != SQLITE_DONE) std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        sqlite3_reset(s);
    };
    ChargesMade made;
    // At most `houses` houses in key order; a smaller table gives fewer receivables.
    const QVector<Row> houseRows = dm.rows("SELECT BH FROM Tb_FYXX ORDER BY BH LIMIT ?", {houses});
    const QByteArray valid = QStringLiteral("有效").toUtf8(),
                     voided = QStringLiteral("作废").toUtf8();
    for (const Row& h : houseRows) {
        const qint64 house = h.integer(0);
        for (int year : {2025, 2026})
            for (int month = 7 - (year - 2025) * 6; month <= 12 - (year - 2025) * 6; ++month)
                for (int k = 0; k < 5; ++k) {
                    // xh counts from 1 across every house, so it is unique, and its value alone
                    // decides whether the receivable is paid or void.
                    const qint64 xh = ++made.receivables;
                    const QByteArray period = QString::asprintf("%d-%02d-01", year, month).toUtf8();
                    // For example, house 1 and xh 1 give 1000 + 48 = 1048, within 1000 to 50999.
                    const qint64 cents = 1000 + (house * 37 + xh * 11) % 50000;  // 10.00 …
                    const QByteArray due = Money::fromUnits(cents * 100).toSql().toUtf8();
                    const bool paid = xh % 3 != 0;
                    // The two tests are independent: xh 100 is void and paid, while xh 300 is void
                    // and unpaid.
                    const bool isVoid = xh % 100 == 0;
                    sqlite3_bind_int64(z, 1, xh);
                    sqlite3_bind_int64(z, 2, house);
                    text(
                        z, 3,
                        QString::asprintf("%d年%d月", year, month).toUtf8() + kChargeCategories[k]);
                    text(z, 4, period);
                    text(z, 5, period);
                    text(z, 6, due);
                    // Paid: paid amount equals the amount due, and the balance is 0. Unpaid:
                    // nothing paid, and the whole amount is still owed.
                    text(z, 7, paid ? due : QByteArray("0"));
                    text(z, 8, paid ? QByteArray("0") : due);
                    text(z, 9, kChargeCategories[k]);
                    sqlite3_bind_int64(z, 10, month);
                    text(z, 11, isVoid ? voided : valid);
                    sqlite3_bind_int64(z, 12, year);
                    step(z);
                    if (!paid) continue;
                    // jlh counts only paid receivables, so it runs behind xh and gives each
                    // payment line its own key.
                    const qint64 jlh = ++made.payments;
                    sqlite3_bind_int64(c, 1, jlh);
                    // The line's XH is jlh*10+1, and the same value goes into the allocation's CNH
                    // below, which ties the two together; jlh 5 gives 51.
                    sqlite3_bind_int64(c, 2, jlh * 10 + 1);
                    sqlite3_bind_int64(c, 3, house);
                    text(c, 4, QByteArray::number(jlh));
                    text(
                        c, 5,
                        QString::asprintf("%d-%02d-%02d", year, month, int(1 + jlh % 28)).toUtf8());
                    text(c, 6, jlh % 2 ? QByteArray("收银甲") : QByteArray("收银乙"));
                    text(c, 7, due);
                    text(c, 8, kChargeCategories[k]);
                    text(c, 9, valid);
                    text(c, 10, kChargeCategories[k]);
                    step(c);
                    sqlite3_bind_int64(m, 1, jlh);
                    sqlite3_bind_int64(m, 2, jlh * 10 + 1);
                    sqlite3_bind_int64(m, 3, xh);
                    text(m, 4, due);
                    step(m);
                }
    }
    // Each statement is finalized before the commit.
    sqlite3_finalize(z);
    sqlite3_finalize(c);
    sqlite3_finalize(m);
    t.commit();
    return made;
}

void setChargeCategories(TDm& dm) {
    Transaction t(dm);
    // Removes the old rows of 费项 first, so afterwards the list holds only the five categories,
    // keyed 901 to 905.
    dm.exec("DELETE FROM Tb_SYS_Param WHERE CSMC='费项'");
    int bh = 900;
    for (const char* c : kChargeCategories)
        dm.exec("INSERT INTO Tb_SYS_Param (BH,CSMC,CSZ) VALUES (?,'费项',?)",
                {++bh, QString::fromUtf8(c)});
    t.commit();
}

}  // namespace wy::bench
