// Payments at the counter without a window: what a save and a void do to the receivables, the
// numbers a payment gets, refusals that leave everything as it was, two counters at once, and a
// counter program killed in the middle of a save.
#include "collection/Payments.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <latch>
#include <mutex>
#include <set>
#include <thread>

#include "core/Session.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"

namespace wy::test {
namespace {

// House 1 owes 100.00 (receivable 1) and 50.00 (receivable 2).
void addHouseWithReceivables(TDm& dm) {
    // Every test using this starts with receivables 1 (100.00) and 2 (50.00) on house 1, with
    // nothing paid.
    Transaction t(dm);
    dm.exec("INSERT INTO Tb_FYXX (BH, FYBH, YZBH) VALUES (1, '1-101', 0)");
    dm.exec(
        "INSERT INTO Tb_2_ZKJL (XH, FYH, ZKMC, ZKLB, ZKJE, YFJE, ZKYE, YSRQ2) VALUES "
        "(1, 1, '2026年11月物业费', '物业管理费', 100, 0, 100, '2026-11-30'),"
        "(2, 1, '2026年11月水费', '水费', 50, 0, 50, '2026-11-30')");
    t.commit();
}

// Gives ZKJE, YFJE and ZKYE to two decimals, for example "100.00,30.00,70.00" after 30 is paid on
// receivable 1.
QString receivable(TDm& dm, qint64 key) {
    const Row r = dm.first("SELECT ZKJE, YFJE, ZKYE FROM Tb_2_ZKJL WHERE XH=?", {key});
    return r.money("ZKJE").toString() + "," + r.money("YFJE").toString() + "," +
           r.money("ZKYE").toString();
}

// A line as the counter lists the receivable now, with `amount` typed on grid row `row`.
PaymentLine line(TDm& dm, int row, qint64 key, const QString& amount) {
    // The line records ZKJE and ZKYE as they stand now. SavePayment compares them with the stored
    // row, which is how the refusals below detect changes made after listing.
    const Row r = dm.first("SELECT ZKJE, ZKYE FROM Tb_2_ZKJL WHERE XH=?", {key});
    PaymentLine l;
    l.row = row;
    l.receivable = key;
    // Dereferenced without a check, so every amount given to line() must parse.
    l.amount = *Money::parse(amount);
    l.listedDue = r.money("ZKJE");
    l.listedOutstanding = r.money("ZKYE");
    return l;
}

// Every request is for house 1 and, unless a day is given, is dated 2026-12-11, which makes the
// December receipt serials.
PaymentRequest request(QVector<PaymentLine> lines, QDate day = QDate(2026, 12, 11)) {
    PaymentRequest p;
    p.house = 1;
    p.day = day;
    p.preparedBy = p.cashier = QStringLiteral("张三");
    p.method = QStringLiteral("现金");
    p.lines = std::move(lines);
    return p;
}

class Payments : public ::testing::Test {
protected:
    void SetUp() override { addHouseWithReceivables(dm()); }
    TDm& dm() { return db.dm(); }
    // Returns the CounterError message, or an empty string when the void goes through.
    QString voidError(qint64 number) {
        try {
            VoidPayment(dm(), number);
        } catch (const CounterError& e) {
            return e.message();
        }
        return {};
    }
    TestDb db;
};

TEST_F(Payments, PartialThenSecondThenVoidThenVoidAgain) {
    const SavedPayment first =
        SavePayment(dm(), request({line(dm(), 1, 1, "30"), line(dm(), 2, 2, "50")}));
    // Payment numbers print with five digits.
    EXPECT_EQ(first.numberText, "00001");
    EXPECT_EQ(first.total.toString(), "80.00");
    EXPECT_EQ(receivable(dm(), 1), "100.00,30.00,70.00");
    EXPECT_EQ(receivable(dm(), 2), "50.00,50.00,0.00");
    // A line's XH is the payment number followed by the grid row, so payment 1 rows 1 and 2 give
    // 11 and 12. Minus 10 those are receivables 1 and 2, which is what the lines paid.
    EXPECT_EQ(dm().integer("SELECT COUNT(*) FROM Uvw_2_CNJL WHERE CNXH=1 AND XH IN (11, 12) AND "
                           "DJH='00001' AND HJJN=80 AND ZKH=CAST(XH AS INTEGER)-10"),
              2);

    const SavedPayment second = SavePayment(dm(), request({line(dm(), 1, 1, "70")}));
    EXPECT_EQ(second.number, 2);
    // Receipt serials go up by one from payment to payment.
    EXPECT_EQ(second.receipt, first.receipt + 1);
    EXPECT_EQ(receivable(dm(), 1), "100.00,100.00,0.00");

    // Voiding payment 1 takes back its 30 and its 50, and leaves payment 2's 70 in place.
    VoidPayment(dm(), 1);
    EXPECT_EQ(receivable(dm(), 1), "100.00,70.00,30.00");
    EXPECT_EQ(receivable(dm(), 2), "50.00,0.00,50.00");
    // A second void is refused and changes nothing.
    EXPECT_EQ(voidError(1), "此张单据已经被作废了，不能重复作废同一张收据！");
    EXPECT_EQ(receivable(dm(), 1), "100.00,70.00,30.00");
    EXPECT_EQ(dm().integer("SELECT COUNT(*) FROM Tb_2_CNJL WHERE JLZT='有效'"), 1);
    // A payment number that does not exist is refused with its own message.
    EXPECT_EQ(voidError(99), "没有指定作废单据！");
}

// An over-payment settles the receivable at the amount paid; its void puts back the amount due
// before it, also when something had been paid already.
TEST_F(Payments, OverPaymentAndItsVoidRestoreTheReceivable) {
    struct Case {
        const char* paidBefore;
        const char* typed;
        const char* afterSave;
        const char* total;
    };
    // With nothing paid, typing 120 raises ZKJE to 120 and the total is the 100 that was
    // outstanding. After 30 was paid, typing 100 raises ZKJE to 130 and the total is the 70
    // outstanding. In both cases JNJE keeps the typed amount.
    const Case cases[] = {
        {nullptr, "120", "120.00,120.00,0.00", "100.00"},
        {"30", "100", "130.00,130.00,0.00", "70.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case gets its own database, so the cases never see each other's payments.
        TestDb fresh;
        addHouseWithReceivables(fresh.dm());
        if (c.paidBefore) SavePayment(fresh.dm(), request({line(fresh.dm(), 1, 1, c.paidBefore)}));
        const QString before = receivable(fresh.dm(), 1);
        const SavedPayment p = SavePayment(fresh.dm(), request({line(fresh.dm(), 1, 1, c.typed)}));
        EXPECT_EQ(receivable(fresh.dm(), 1), c.afterSave);
        EXPECT_EQ(p.total.toString(), c.total);
        EXPECT_EQ(fresh.dm().money("SELECT JNJE FROM Tb_2_CNJL WHERE CNXH=?", {p.number}),
                  *Money::parse(c.typed));
        VoidPayment(fresh.dm(), p.number);
        // The void restores ZKJE, YFJE and ZKYE exactly as they were before the over-payment.
        EXPECT_EQ(receivable(fresh.dm(), 1), before);
    }
}

TEST_F(Payments, NegativeLineBesidePositiveLowersThePaidAmount) {
    SavePayment(dm(), request({line(dm(), 1, 1, "30")}));
    const SavedPayment p =
        SavePayment(dm(), request({line(dm(), 1, 1, "-10"), line(dm(), 2, 2, "50")}));
    // The total is -10 + 50 = 40. Receivable 1's paid amount drops from 30 to 20.
    EXPECT_EQ(p.total.toString(), "40.00");
    EXPECT_EQ(receivable(dm(), 1), "100.00,20.00,80.00");
    VoidPayment(dm(), p.number);
    // The void gives back the 10, so receivable 1 returns to 30 paid.
    EXPECT_EQ(receivable(dm(), 1), "100.00,30.00,70.00");
}

// Refusals save nothing: no line, no number used, the receivables as they were.
TEST_F(Payments, RefusedPaymentsChangeNothing) {
    struct Case {
        const char* name;
        std::function<QVector<PaymentLine>(TDm&)> lines;
        std::function<void(TDm&)> meanwhile;
        QString message;
    };
    const QString nothing = "没有交款或存在非法数据，不能保存！";
    const QString changed = "房号1-101的应收费用“2026年11月物业费”已被删除或在别处改动";
    const Case cases[] = {
        {"only zero", [](TDm& d) { return QVector{line(d, 1, 1, "0")}; }, {}, nothing},
        {"only negative", [](TDm& d) { return QVector{line(d, 1, 1, "-5")}; }, {}, nothing},
        {"three decimals",
         [](TDm& d) { return QVector{line(d, 1, 1, "1.234")}; },
         {},
         "本次缴纳最多2位小数:1.234"},
        {"amount due changed",
         [](TDm& d) {
             // Receivable 2 is listed first, yet the message still names receivable 1 on house
             // 1-101, the one changed meanwhile.
             return QVector{line(d, 2, 2, "10"), line(d, 1, 1, "10")};
         },
         [](TDm& d) { d.exec("UPDATE Tb_2_ZKJL SET ZKJE=90, ZKYE=90 WHERE XH=1"); }, changed},
        {"vanished", [](TDm& d) { return QVector{line(d, 1, 1, "10")}; },
         [](TDm& d) { d.exec("DELETE FROM Tb_2_ZKJL WHERE XH=1"); }, "已被删除或在别处改动"},
        {"paid elsewhere past the typed amount",
         [](TDm& d) { return QVector{line(d, 1, 1, "80")}; },
         [](TDm& d) { d.exec("UPDATE Tb_2_ZKJL SET YFJE=30, ZKYE=70 WHERE XH=1"); }, changed},
        {"over-payment after another payment", [](TDm& d) { return QVector{line(d, 1, 1, "120")}; },
         [](TDm& d) { d.exec("UPDATE Tb_2_ZKJL SET YFJE=30, ZKYE=70 WHERE XH=1"); }, changed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDb fresh;
        addHouseWithReceivables(fresh.dm());
        // Lines are taken before the change below, so they carry the old listed amounts, as at a
        // counter that listed the house earlier.
        const auto lines = c.lines(fresh.dm());
        if (c.meanwhile) c.meanwhile(fresh.dm());
        // Captured after the change, so a refused save must leave the changed state exactly as it
        // is.
        const QString before = receivable(fresh.dm(), 1) + receivable(fresh.dm(), 2);
        QString message;
        try {
            SavePayment(fresh.dm(), request(lines));
        } catch (const CounterError& e) {
            message = e.message();
        }
        EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
        EXPECT_EQ(receivable(fresh.dm(), 1) + receivable(fresh.dm(), 2), before);
        // No payment line and no detail row is written.
        EXPECT_EQ(fresh.dm().integer("SELECT COUNT(*) FROM Tb_2_CNJL"), 0);
        EXPECT_EQ(fresh.dm().integer("SELECT COUNT(*) FROM Tb_2_CNMX"), 0);
    }
}

// A partial payment taken elsewhere that still leaves room for this one adds up.
TEST_F(Payments, PaymentElsewhereThatLeavesRoomAddsUp) {
    const PaymentLine listed = line(dm(), 1, 1, "30");
    SavePayment(dm(), request({line(dm(), 1, 1, "40")}));
    // The line listed 100.00 due. After the 40 paid elsewhere, 60 is still outstanding, and that
    // covers 30, so the save is accepted and leaves 70 paid.
    SavePayment(dm(), request({listed}));
    EXPECT_EQ(receivable(dm(), 1), "100.00,70.00,30.00");
}

TEST_F(Payments, ReceiptSerialPerMonthCountsVoidLines) {
    const QDate dec(2026, 12, 11);
    // Receipt serials are the year and month of the day followed by a four-digit count.
    EXPECT_EQ(NextPaymentNumbers(dm(), dec).receipt, 2026120001);
    const SavedPayment a = SavePayment(dm(), request({line(dm(), 1, 1, "10")}, dec));
    EXPECT_EQ(a.receipt, 2026120001);
    VoidPayment(dm(), a.number);
    // The voided payment keeps its serial, so the next December payment gets 0002.
    EXPECT_EQ(SavePayment(dm(), request({line(dm(), 1, 1, "10")}, dec)).receipt, 2026120002);
    // A new month starts its count again at 0001.
    EXPECT_EQ(SavePayment(dm(), request({line(dm(), 1, 1, "10")}, QDate(2027, 1, 2))).receipt,
              2027010001);
    // December's count continues at 0003 after the January payment.
    EXPECT_EQ(SavePayment(dm(), request({line(dm(), 1, 1, "10")}, dec)).receipt, 2026120003);
    // Four payments have used numbers 1 to 4. The next is padded to "00005".
    EXPECT_EQ(paymentNumberText(NextPaymentNumbers(dm(), dec).payment), "00005");
    // A number longer than five digits is printed in full.
    EXPECT_EQ(paymentNumberText(123456), "123456");
}

// Payment 1 row 23 and payment 12 row 3 both have line number 123; voiding one never touches
// the other.
TEST_F(Payments, VoidTouchesOnlyItsOwnLinesWhenLineNumbersRepeat) {
    // Receivables 100 to 122 each owe 1.00. Payment 1 pays them on rows 1 to 23, so its lines run
    // from 11 to 123.
    QVector<PaymentLine> many;
    {
        Transaction t(dm());
        for (int i = 0; i < 23; ++i)
            dm().exec(
                "INSERT INTO Tb_2_ZKJL (XH, FYH, ZKMC, ZKLB, ZKJE, YFJE, ZKYE) VALUES "
                "(?, 1, 'x', '物业管理费', 1, 0, 1)",
                {100 + i});
        t.commit();
    }
    for (int i = 0; i < 23; ++i) many.append(line(dm(), i + 1, 100 + i, "1"));
    SavePayment(dm(), request(many));
    // Payments 2 to 11 take one line each, so the next payment is number 12.
    for (int n = 2; n <= 11; ++n) SavePayment(dm(), request({line(dm(), 1, 1, "1")}));
    const SavedPayment twelfth = SavePayment(
        dm(), request({line(dm(), 1, 1, "1"), line(dm(), 2, 2, "1"), line(dm(), 3, 2, "1")}));
    ASSERT_EQ(twelfth.number, 12);
    // Payment 12's third row is also line number 123, so two lines share that XH.
    EXPECT_EQ(dm().integer("SELECT COUNT(*) FROM Tb_2_CNJL WHERE XH=123"), 2);
    VoidPayment(dm(), 12);
    EXPECT_EQ(dm().integer("SELECT COUNT(*) FROM Tb_2_CNJL WHERE CNXH=1 AND JLZT='有效'"), 23);
    // Receivable 122, paid on payment 1's row 23, stays paid after payment 12 is voided.
    EXPECT_EQ(receivable(dm(), 122), "1.00,1.00,0.00");
    // Payment 12's two lines on receivable 2 were the only payments on it, so it is back to
    // unpaid.
    EXPECT_EQ(receivable(dm(), 2), "50.00,0.00,50.00");
}

TEST_F(Payments, ReceivableAddedAtTheCounter) {
    TestShell shell;
    Context ctx{dm(), shell, {}};
    // A fixed clock makes YSRQ1 predictable: 2026-12-11.
    ctx.now = [] { return QDateTime(QDate(2026, 12, 11), QTime(9, 0)); };
    dm().exec(
        "INSERT INTO Tb_2_FBXX (BH, FYBH, FBLB, FBXZ, SCDS, ZXDS, LBBH) VALUES "
        "(1, 1, '水表', '户表', 10, 12, 1)");
    CounterReceivable good{1, 0, "水费", 5, "2026年12月水费", "35.5", "水表", "12", "20", "2026"};
    struct Case {
        QString amount, current, year, message;
    };
    const Case refused[] = {
        {"0", "20", "2026", "应收金额必须大于0！"},
        {"-5", "20", "2026", "应收金额必须大于0！"},
        {"abc", "20", "2026", "应收金额不是正确的数字"},
        {"1.234", "20", "2026", "应收金额最多2位小数"},
        {"35.5", "二十", "2026", "最新读数不是正确的读数"},
        {"35.5", "20", "26", "请输入四位数字的年度！"},
    };
    // Each refused case changes one field of the good receivable, and must throw the expected
    // message without writing a row.
    for (const Case& c : refused) {
        CounterReceivable r = good;
        r.amount = c.amount;
        r.current = c.current;
        r.year = c.year;
        try {
            AddReceivableAtCounter(ctx, r);
            ADD_FAILURE() << c.amount.toStdString();
        } catch (const CounterError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // The refusals added no receivable to the two from SetUp.
    EXPECT_EQ(dm().integer("SELECT COUNT(*) FROM Tb_2_ZKJL"), 2);
    const qint64 key = AddReceivableAtCounter(ctx, good);
    // The new receivable takes the next key after 1 and 2.
    EXPECT_EQ(key, 3);
    EXPECT_EQ(dm().text("SELECT ZKBH||'|'||ZKMC||'|'||RWBH||'|'||ZKLB||'|'||YSRQ1||'|'||ZKBZ8 "
                        "FROM Tb_2_ZKJL WHERE XH=3"),
              "3|2026年12月水费|5|水费|2026-12-11|2026");
    EXPECT_EQ(receivable(dm(), 3), "35.50,0.00,35.50");
    // The meter's ZXDS is moved to the typed latest reading.
    EXPECT_EQ(dm().first("SELECT ZXDS FROM Tb_2_FBXX WHERE BH=1").decimal(0).toString(0), "20");
    EXPECT_EQ(dm().integer("SELECT COUNT(*) FROM Tb_SYS_LOG WHERE RZMS LIKE '补充登账%'"), 1);
}

TEST_F(Payments, OnlyAnUnpaidReceivableIsDeletedAndLogged) {
    TestShell shell;
    Context ctx{dm(), shell, {}};
    SavePayment(dm(), request({line(dm(), 1, 1, "10")}));
    // Receivable 1 has 10.00 paid, so it is not deleted. Key 42 does not exist, so the call also
    // returns false.
    EXPECT_FALSE(DeleteUnpaidReceivable(ctx, 1));
    EXPECT_FALSE(DeleteUnpaidReceivable(ctx, 42));
    // A refused delete writes no log row.
    EXPECT_EQ(dm().integer("SELECT COUNT(*) FROM Tb_SYS_LOG"), 0);
    EXPECT_TRUE(DeleteUnpaidReceivable(ctx, 2));
    EXPECT_FALSE(dm().exists("SELECT 1 FROM Tb_2_ZKJL WHERE XH=2"));
    // The log text holds the amount, category, house code and receivable name.
    EXPECT_EQ(dm().text("SELECT RZMS FROM Tb_SYS_LOG"), "删除金额:50.00水费 1-101 2026年11月水费");
}

// Two counters save for the same house at the same moment, each on its own connection.
TEST_F(Payments, TwoCountersAtOnceGetTheirOwnNumbersAndAddUp) {
    // Both counters list the receivables before either saves. 30 and 40 together still fit in
    // receivable 1's 100 outstanding, so both saves are accepted.
    const QVector<PaymentLine> listedA{line(dm(), 1, 1, "30")};
    const QVector<PaymentLine> listedB{line(dm(), 1, 1, "40"), line(dm(), 2, 2, "5")};
    std::latch start(2);
    SavedPayment a, b;
    QString failure;
    auto counter = [&](const QVector<PaymentLine>& lines, SavedPayment& out) {
        try {
            // Each counter opens its own connection to the same database file.
            const std::unique_ptr<TDm> own = db.openAgain();
            // The latch releases both threads together, so their saves overlap.
            start.arrive_and_wait();
            out = SavePayment(*own, request(lines));
        } catch (const std::exception& e) {
            failure = e.what();
        }
    };
    std::thread ta(counter, listedA, std::ref(a));
    std::thread tb(counter, listedB, std::ref(b));
    ta.join();
    tb.join();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_NE(a.number, b.number);
    EXPECT_NE(a.receipt, b.receipt);
    EXPECT_EQ(receivable(dm(), 1), "100.00,70.00,30.00");
    EXPECT_EQ(receivable(dm(), 2), "50.00,5.00,45.00");
    // The two saves wrote three lines between them, each with its own JLH.
    EXPECT_EQ(dm().integer("SELECT COUNT(DISTINCT JLH) FROM Tb_2_CNJL"), 3);
}

// The counter program is killed while its save is half written: the file reopens with the whole
// payment or none of it, and the next save goes through.
TEST_F(Payments, KilledInTheMiddleOfASaveLeavesAllOrNothing) {
    QProcess child;
    // The test program runs itself as the child. main hands that argument to paymentKilledMidway.
    child.start(QCoreApplication::applicationFilePath(), {"--payment-killed-midway", db.path()});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    while (!said.contains("midway") && child.waitForReadyRead(20000)) said += child.readAll();
    ASSERT_TRUE(said.contains("midway")) << said.toStdString();
    child.kill();
    child.waitForFinished();

    const std::unique_ptr<TDm> reopened = db.openAgain();
    EXPECT_EQ(reopened->integer("SELECT COUNT(*) FROM Tb_2_CNJL"), 0);
    EXPECT_EQ(reopened->integer("SELECT COUNT(*) FROM Tb_2_CNMX"), 0);
    EXPECT_EQ(receivable(*reopened, 1), "100.00,0.00,100.00");
    EXPECT_EQ(receivable(*reopened, 2), "50.00,0.00,50.00");
    // The killed save used up no payment number, so the next save is number 1.
    EXPECT_EQ(SavePayment(*reopened, request({line(*reopened, 1, 1, "10")})).number, 1);
}

// The same statements on the office server: numbers, the over-payment and its void.
TEST(PaymentsOnServer, SaveAndVoid) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    TestDb db(false, true);
    addHouseWithReceivables(db.dm());
    const SavedPayment p =
        SavePayment(db.dm(), request({line(db.dm(), 1, 1, "120"), line(db.dm(), 2, 2, "20.5")}));
    // The request carries the default December day, so this is the month's first serial.
    EXPECT_EQ(p.receipt, 2026120001);
    // The total is the 100 outstanding on the over-paid receivable 1 plus 20.50.
    EXPECT_EQ(p.total.toString(), "120.50");
    EXPECT_EQ(receivable(db.dm(), 1), "120.00,120.00,0.00");
    VoidPayment(db.dm(), p.number);
    EXPECT_EQ(receivable(db.dm(), 1), "100.00,0.00,100.00");
    EXPECT_EQ(receivable(db.dm(), 2), "50.00,0.00,50.00");
    EXPECT_THROW(VoidPayment(db.dm(), p.number), CounterError);
}

// Two counters on the server take payments at once through the real save path: every payment
// gets a number and a receipt serial of its own, and each receivable adds up its own payments.
TEST(PaymentsOnServer, TwoCountersAtOnceNeverShareANumber) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    TestDb db(false, true);
    addHouseWithReceivables(db.dm());
    constexpr int kEach = 40;
    std::latch start(2);
    std::mutex guard;
    std::vector<SavedPayment> saved;
    QString failure;
    // Each thread pays 1.00 on its own receivable 40 times, and adds each result to the shared
    // vector under the mutex.
    auto counter = [&](qint64 receivable) {
        try {
            const std::unique_ptr<TDm> own = db.openAgain();
            const PaymentLine paid = line(*own, 1, receivable, "1");
            start.arrive_and_wait();
            for (int i = 0; i < kEach; ++i) {
                const SavedPayment p = SavePayment(*own, request({paid}));
                std::lock_guard lock(guard);
                saved.push_back(p);
            }
        } catch (const std::exception& e) {
            std::lock_guard lock(guard);
            failure = e.what();
        }
    };
    std::thread a(counter, 1), b(counter, 2);
    a.join();
    b.join();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    std::set<qint64> numbers, receipts;
    for (const SavedPayment& p : saved) {
        numbers.insert(p.number);
        receipts.insert(p.receipt);
    }
    EXPECT_EQ(numbers.size(), size_t(2 * kEach));
    EXPECT_EQ(receipts.size(), size_t(2 * kEach));
    // 40 payments of 1.00 each leave receivable 1 at 40 paid of 100 and receivable 2 at 40 paid of
    // 50.
    EXPECT_EQ(receivable(db.dm(), 1), "100.00,40.00,60.00");
    EXPECT_EQ(receivable(db.dm(), 2), "50.00,40.00,10.00");
    EXPECT_EQ(db.dm().integer("SELECT COUNT(DISTINCT JLH) FROM Tb_2_CNJL"), 2 * kEach);
}

}  // namespace

// The child of the test above: saves a two-line payment and stops for good after the first
// line is written, until it is killed.
int paymentKilledMidway(const QString& path) {
    // The file is opened without the durable option.
    TDm::Options o;
    o.path = path;
    TDm dm(o);
    PaymentHooks hooks;
    hooks.afterPaid = [](TDm&, qint64, Money) {
        // The flush makes "midway" reach the parent's pipe at once. The sleep then holds the
        // half-written save open until the parent kills this process.
        std::fputs("midway\n", stdout);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::minutes(5));
    };
    SavePayment(dm, request({line(dm, 1, 1, "30"), line(dm, 2, 2, "50")}), hooks);
    // Reached only if the child is not killed within five minutes. main returns this as the exit
    // code.
    return 1;
}

}  // namespace wy::test
