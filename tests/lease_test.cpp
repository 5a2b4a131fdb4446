// Leases: the rent schedule's periods across month ends, regeneration that keeps what was
// charged and paid, and the write-back of a rent receivable's paid amount into its period and
// contract (as every counter or offset calls it through the receivable hook).
#include <gtest/gtest.h>

#include "db/TDm.h"
#include "fees/ReceivableHooks.h"
#include "lease/Contracts.h"
#include "lease/RentCounter.h"
#include "lease/RentSchedule.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

// Dereferences the parse result, so each text passed here must be a valid amount.
Money yuan(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// Each period starts a cycle's months after the last, its day clamped to the month's end (31
// January gives 29 February, then 31 March again), and ends the day before the next start; a term
// that is not whole cycles still gets a full last period (5 months by 2 gives three), and a cycle
// or term of 0 gives none.
TEST(RentSchedule, PeriodsCountFromTheStartDateAcrossMonthEnds) {
    const struct {
        const char* start;
        int cycle, term;
        const char* periods;  // start..end, per period
    } cases[] = {
        {"2024-01-31", 1, 3,
         "2024-01-31..2024-02-28 2024-02-29..2024-03-30 2024-03-31..2024-04-29"},
        {"2023-12-31", 2, 5,
         "2023-12-31..2024-02-28 2024-02-29..2024-04-29 2024-04-30..2024-06-29"},
        {"2023-11-30", 3, 6, "2023-11-30..2024-02-28 2024-02-29..2024-05-29"},
        {"2026-01-01", 3, 10,
         "2026-01-01..2026-03-31 2026-04-01..2026-06-30 2026-07-01..2026-09-30 "
         "2026-10-01..2026-12-31"},
        {"2026-05-15", 12, 12, "2026-05-15..2027-05-14"},
        {"2026-05-15", 0, 12, ""},
        {"2026-05-15", 3, 0, ""},
    };
    for (const auto& c : cases) {
        RentTerms t;
        t.start = QDate::fromString(QString::fromLatin1(c.start), "yyyy-MM-dd");
        t.cycle = c.cycle;
        t.term = c.term;
        t.monthly = yuan("1234.56");
        QStringList got;
        for (const RentPeriod& p : buildSchedule(t)) {
            got << p.start + ".." + p.end;
            EXPECT_EQ(p.due, p.start);
            // Every period, the last included, costs the monthly rent times the cycle, rounded to
            // the fen.
            EXPECT_EQ(p.payable, yuan("1234.56").times(Decimal::fromInteger(c.cycle),
                                                       Rounding::HalfAwayToFen));
        }
        EXPECT_EQ(got.join(' '), QString::fromLatin1(c.periods)) << c.start << " " << c.cycle;
    }
}

TEST(RentSchedule, ContractEndIsTheDayBeforeTheTermEnds) {
    const QDate start(2024, 1, 31);
    EXPECT_EQ(contractEnd(start, 1), QDate(2024, 2, 28));
    EXPECT_EQ(contractEnd(start, 12), QDate(2025, 1, 30));
    // The months are added with the day clamped before one day is taken off (31 January plus one
    // month is 29 February, so 28 February); zero months returns the start itself.
    EXPECT_EQ(contractEnd(start, 0), start);
}

TEST(RentSchedule, RegeneratingKeepsChargedAndPaidPeriods) {
    RentTerms t{QDate(2026, 1, 1), 3, 12, yuan("2000"), "40"};
    QVector<RentPeriod> stored = buildSchedule(t);
    stored[0].key = 11;
    stored[0].receivable = 40;
    stored[0].paid = yuan("2500");
    stored[1].key = 12;
    stored[1].paid = yuan("10");  // paid on without a receivable (an earlier import)
    stored[2].key = 13;           // open: replaced
    t.monthly = yuan("2400");
    t.cycle = 6;
    // The first period has a receivable and keeps its key and its old 3 x 2000 = 6000; the second,
    // paid without one, is kept too; the open third goes, and the new six-month period from July
    // comes in at 6 x 2400 = 14400 with key 0.
    const QVector<RentPeriod> merged = keepSettled(buildSchedule(t), stored);
    ASSERT_EQ(merged.size(), 3);
    EXPECT_EQ(merged[0].key, 11);
    EXPECT_EQ(merged[0].payable, yuan("6000"));
    EXPECT_EQ(merged[1].start, "2026-04-01");  // kept though the new cycle has no such period
    EXPECT_EQ(merged[1].key, 12);
    EXPECT_EQ(merged[2].start, "2026-07-01");
    EXPECT_EQ(merged[2].key, 0);
    EXPECT_EQ(merged[2].payable, yuan("14400"));
}

// House 8 has a contract of two quarters at 1000.05 a month, 3000.15 each, and the first quarter
// is linked to rent receivable 40.
class RentWriteBack : public ::testing::Test {
protected:
    TestDb db;
    TDm& dm = db.dm();

    void SetUp() override {
        dm.exec("INSERT INTO Tb_FYXX (BH,FYBH,XQBH,LDBH,JZMJ) VALUES (8,'2-1-101',1,2,40)");
        Contract c;
        c.tenant = "周记餐饮";
        c.house = 8;
        c.houseNo = "2-1-101";
        c.rentStart = "2026-01-01";
        c.cycle = 3;
        c.term = 6;
        key = saveContract(dm, c, buildSchedule({QDate(2026, 1, 1), 3, 6, yuan("1000.05"), "40"}))
                  .key;
        // The counter charged the first quarter.
        dm.exec(
            "INSERT INTO Tb_2_ZKJL (XH,FYH,ZKMC,ZKJE,YFJE,ZKYE,ZKLB) "
            "VALUES (40,8,'缴付202601-202603租金',3000.15,0,3000.15,'租金')");
        // This link, TNMJ, is what receivableChanged follows from the receivable back to its
        // period.
        dm.exec("UPDATE Tb_2_ZLHTFY SET TNMJ=40 WHERE QSRQ='2026-01-01'");
    }

    // What a counter does when a payment line is saved or voided, or a receivable deleted.
    void pay(const char* amount) {
        // Paid goes up and the balance down by the same amount, so a negative amount undoes an
        // earlier payment.
        Transaction t(dm);
        dm.exec("UPDATE Tb_2_ZKJL SET YFJE=YFJE+?, ZKYE=ZKYE-? WHERE XH=40",
                {QString::fromLatin1(amount), QString::fromLatin1(amount)});
        receivableChanged(dm, 40);
        t.commit();
    }
    std::string state() {
        // The period's link and paid amount, then the contract's paid total and its date, joined
        // by commas.
        const Row s = dm.first("SELECT TNMJ,YZJ FROM Tb_2_ZLHTFY WHERE QSRQ='2026-01-01'");
        const Row c = dm.first("SELECT YSZJ,YJZJJZRQ FROM Tb_2_ZLHT WHERE BH=?", {key});
        return QString(s.text(0) + "," + s.money(1).toString() + "," + c.money(0).toString() + "," +
                       c.text(1))
            .toStdString();
    }
    qint64 key = 0;
};

TEST_F(RentWriteBack, CollectionVoidAndRecollectionKeepScheduleAndContractInAgreement) {
    pay("1200");
    // A part payment moves the amounts but leaves the date at the period's start; only the full
    // 3000.15 moves it to the period's end.
    EXPECT_EQ(state(), "40,1200.00,1200.00,2026-01-01");
    pay("1800.15");
    EXPECT_EQ(state(), "40,3000.15,3000.15,2026-03-31");
    pay("-1800.15");  // the second payment voided
    EXPECT_EQ(state(), "40,1200.00,1200.00,2026-01-01");
    pay("1800.15");
    EXPECT_EQ(state(), "40,3000.15,3000.15,2026-03-31");
}

TEST_F(RentWriteBack, DeletingAnUnpaidRentReceivableFreesItsPeriod) {
    {
        Transaction t(dm);
        // The hook still runs for key 40 once the row is gone, and clears the link and both paid
        // amounts.
        dm.exec("DELETE FROM Tb_2_ZKJL WHERE XH=40");
        receivableChanged(dm, 40);
        t.commit();
    }
    EXPECT_EQ(state(), "0,0.00,0.00,2026-01-01");
}

TEST_F(RentWriteBack, OtherReceivablesChangeNothing) {
    // Receivable 41 is linked to no period, so the hook leaves the schedule and contract as they
    // were.
    dm.exec("INSERT INTO Tb_2_ZKJL (XH,FYH,ZKJE,YFJE,ZKYE) VALUES (41,8,10,10,0)");
    receivableChanged(dm, 41);
    EXPECT_EQ(state(), "40,0.00,0.00,2026-01-01");
}

TEST_F(RentWriteBack, SavingTheContractAgainKeepsTheCounterState) {
    pay("1200");
    Contract c = loadContract(dm, key);
    c.term = 12;
    const Contract saved =
        saveContract(dm, c, buildSchedule({QDate(2026, 1, 1), 3, 12, yuan("2000"), "40"}));
    EXPECT_EQ(state(), "40,1200.00,1200.00,2026-01-01");
    EXPECT_EQ(saved.total, yuan("3000.15") + yuan("18000"));
}

TEST_F(RentWriteBack, APeriodChargedElsewhereIsNotChargedTwice) {
    const qint64 second = dm.integer("SELECT XH FROM Tb_2_ZLHTFY WHERE QSRQ='2026-04-01'");
    // The first period is already charged to receivable 40, so only the April period is open.
    ASSERT_EQ(openRentPeriods(dm, 8).size(), 1);
    const QVector<qint64> keys = chargeRentPeriods(dm, {second}, 8, 0, "2026-04-10");
    ASSERT_EQ(keys.size(), 1);
    EXPECT_TRUE(openRentPeriods(dm, 8).isEmpty());
    // A second workstation still showing the period ticks it too: refused, nothing written.
    EXPECT_THROW(chargeRentPeriods(dm, {second}, 8, 0, "2026-04-10"), std::runtime_error);
    EXPECT_EQ(dm.integer("SELECT COUNT(*) FROM Tb_2_ZKJL WHERE ZKLB='租金'"), 2);  // and receivable 40
    // The April period now links to the receivable just made.
    EXPECT_EQ(dm.integer("SELECT TNMJ FROM Tb_2_ZLHTFY WHERE XH=?", {second}), keys[0]);
}

}  // namespace
}  // namespace wy::test
