// Meters: typed quantities, exact amounts and percentages, and the database's own guards of
// one meter per house and category and one reading per batch and meter.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "metering/BatchClosing.h"
#include "metering/Progress.h"
#include "metering/Quantity.h"
#include "metering/ReadingImport.h"
#include "metering/ReadingSheet.h"
#include "metering/TFrm_3_GGFB.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

// Quantities are whole ten-thousandths, so "120" gives 1200000 and "0.0001" gives 1. Text is
// refused if it has a minus sign, an exponent, a fifth decimal, a second point or anything that is
// not a number. Commas are dropped, so "1,000" reads as 1000.
TEST(MeterQuantity, TypedReadingsAreExactAndNeverNegative) {
    const struct {
        const char* text;
        qint64 units;  // -1: refused
    } cases[] = {
        {"0", 0},     {"120", 1200000}, {" 112.5 ", 1125000},    {"0.0001", 1},
        {".5", 5000}, {"+7", 70000},    {"1234.5678", 12345678}, {"-5", -1},
        {"abc", -1},  {"1e3", -1},      {"1.23456", -1},         {"1,000", 10000000},
        {"", -1},     {"inf", -1},      {"12.3.4", -1},          {"5);DROP TABLE Tb_2_CBJL;--", -1},
    };
    for (const auto& c : cases) {
        const auto q = parseQuantity(QString::fromUtf8(c.text));
        // A refused text gives an empty optional, which is shown as -1 here so that one table can
        // hold both outcomes.
        EXPECT_EQ(q ? q->units() : -1, c.units) << c.text;
    }
}

TEST(MeterQuantity, IntervalIsAWholeNumberOfAtLeastOne) {
    const struct {
        const char* text;
        int months;  // 0: refused
    } cases[] = {{"1", 1},  {" 3 ", 3}, {"12", 12}, {"0", 0},
                 {"-1", 0}, {"1.5", 0}, {"", 0},    {"x", 0}};
    // value_or(0) lets a refusal compare as 0. Only whole numbers of at least one pass, and spaces
    // around them are allowed.
    for (const auto& c : cases) EXPECT_EQ(parseInterval(c.text).value_or(0), c.months) << c.text;
}

// Both factors are in ten-thousandths, so the product is scaled back before it is rounded to two
// decimals. 12350 × 10000 is 1.2350 and rounds to 1.24; 12345 × 10000 is 1.2345 and rounds to
// 1.23.
TEST(MeterQuantity, AmountsRoundHalfAwayToTheFen) {
    const struct {
        qint64 consumption, price;  // ten-thousandths
        const char* amount;
    } cases[] = {
        {100000, 35000, "35.00"},               // 10 × 3.5
        {12345, 10000, "1.23"},                 // 1.2345 × 1 rounds down
        {12350, 10000, "1.24"},                 // a half rounds away from zero
        {3, 5000, "0.00"},                      // 0.0003 × 0.5
        {-12350, 10000, "-1.24"},               // a negative consumption rounds away too
        {999999999999, 99999, "999990000.00"},  // no overflow on large readings
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            amountOf(Quantity::fromUnits(c.consumption), Money::fromUnits(c.price)).toString(),
            c.amount)
            << c.consumption << " × " << c.price;
}

TEST(MeterQuantity, PercentagesAndCoefficientsAreExact) {
    const struct {
        qint64 read, toRead;
        const char* text;
    } progress[] = {{30, 40, "75.00%"}, {1, 3, "33.33%"},  {2, 3, "66.67%"},
                    {0, 7, "0.00%"},    {5, 5, "100.00%"}, {0, 0, "0"}};
    // Progress is the read count over the to-read count, as a percentage with two decimals: 2 of 3
    // gives 66.67%. With nothing to read the text is a bare "0", not a percentage.
    for (const auto& p : progress) EXPECT_EQ(progressText(p.read, p.toRead), p.text);
    const struct {
        qint64 houses;
        const char* text;
    } shares[] = {{0, "0"}, {1, "1.0000"}, {3, "0.3333"}, {4, "0.2500"}, {6, "0.1667"}};
    // The proposed coefficient is one over the number of houses, to four decimals, so 6 houses
    // give 0.1667. With no houses it is "0".
    for (const auto& s : shares) EXPECT_EQ(TFrm_3_GGFB::proposedCoefficient(s.houses), s.text);
}

TEST(ReadingSheetFile, CsvCellsAsSpreadsheetProgramsWriteThem) {
    const struct {
        const char* text;
        const char* rows;  // cells joined by "," and rows by "|"
    } cases[] = {
        {"a,b\nc,d\n", "a,b|c,d"},
        {"a,b\r\nc,d", "a,b|c,d"},  // CRLF, no final line end
        {"\xEF\xBB\xBF房源号,本次读数\n",
         "房源号,本次读数"},                                 // a BOM is not part of the first cell
        {"\"1,5\",\"say \"\"hi\"\"\"\n", "1;5,say \"hi\""},  // quoted separator and quotes
        {"a\tb,c\n", "a,b;c"},                               // tabs when the first line has them
        {"x,,\n", "x,,"},
    };
    // In the tab case the first line holds a tab, so tabs separate the cells and "b,c" stays one
    // cell, shown as "b;c".
    for (const auto& c : cases) {
        QStringList rows;
        // Commas inside a cell become ";" before the cells are joined, so a cell that held a
        // separator still reads as one cell in the expected text.
        for (const QStringList& r : parseCsv(QString::fromUtf8(c.text)))
            rows << QStringList(r).replaceInStrings(",", ";").join(',');
        EXPECT_EQ(rows.join('|'), QString::fromUtf8(c.rows)) << c.text;
    }
}

TEST(ReadingSheetFile, TheBlankSheetReadsBackAndMatchesTheGrid) {
    const std::vector<ReadingRow> rows{
        {5, "1-1-101", "张三", "1栋101", "住宅", 1, Quantity::fromUnits(1000000)},
        {6, "1-1-102", "", "1栋102", "住宅", 2, Quantity::fromUnits(1200000)},
    };
    QTemporaryDir dir;
    // Both file kinds, xlsx and csv, must read back and match in the same way.
    for (const char* name : {"sheet.xlsx", "sheet.csv"}) {
        const QString path = dir.filePath(name);
        writeBlankReadingSheet(path, rows);
        SheetRows sheet = readSpreadsheet(path);
        // One header row plus one row per ReadingRow, so 3 for the two houses.
        ASSERT_EQ(sheet.size(), 3u) << name;
        EXPECT_EQ(sheet[0].value(6), "本次读数") << name;
        // The first six cells carry the row's data. The previous reading of 1000000 units prints
        // as "100".
        EXPECT_EQ(sheet[1].mid(0, 6).join(','), "1,1-1-101,张三,1栋101,1,100") << name;
        // The reader fills in the sheet; one house is not of this building.
        for (int r : {1, 2})
            while (sheet[r].size() < 7) sheet[r] << QString();
        // The rows were padded to seven cells just above, so cell 6 (the column whose header is
        // checked in row 0) can be written even when the reader returned a shorter row.
        sheet[1][6] = "110.5";
        sheet[2][6] = "119";
        // An added line whose house code matches no ReadingRow.
        sheet.push_back({"3", "9-9-999", "", "", "", "", "12"});
        // 110.5 is above the previous 100, so it is Good. 119 is below the previous 120, so it is
        // Decreases. The added house is UnknownHouse.
        const auto lines = matchImportedReadings(sheet, rows);
        ASSERT_EQ(lines.size(), 3u) << name;
        EXPECT_EQ(lines[0].state, ImportedLine::State::Good);
        // row is an index into rows. line is the sheet's 1-based line counting the header, so the
        // added fourth row reports 4.
        EXPECT_EQ(lines[0].row, 0);
        EXPECT_EQ(lines[0].value.toSql(), "110.5");
        EXPECT_EQ(lines[1].state, ImportedLine::State::Decreases);
        EXPECT_EQ(lines[2].state, ImportedLine::State::UnknownHouse);
        EXPECT_EQ(lines[2].line, 4);
    }
}

// Each test starts with houses 12 and 121, two batches, and one meter of category 3 on each house,
// with previous readings 100 and 10. All of it is committed before the test runs.
class MeterDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        Transaction t(dm());
        dm().exec(
            "Insert Into Tb_FYXX (BH,FYBH,XQBH,LDBH,FYFX,FYZT) Values (12,'A12',1,1,'住宅','入住'),"
            "(121,'A121',1,1,'住宅','入住')");
        dm().exec(
            "Insert Into Tb_2_CBRW (BH,RWBH,RWMC,RWZT) Values (1,'1','十月','新任务'),"
            "(2,'2','十一月','新任务')");
        dm().exec(
            "Insert Into Tb_2_FBXX (BH,FBBH,FBMC,FYBH,FBXZ,LBBH,SCDS,ZXDS) Values "
            "(1,'1','水表',12,'户表',3,100,0),(2,'2','水表',121,'户表',3,10,0)");
        t.commit();
    }
    TDm& dm() { return db_.dm(); }
    // Runs one statement in its own committed transaction, so a refusal by the database shows up
    // as an exception from this call.
    void execCommitted(const QString& sql) {
        Transaction t(dm());
        dm().exec(sql);
        t.commit();
    }
    TestDb db_;
};

TEST_F(MeterDatabase, OneMeterPerHouseAndCategoryButAnyNumberOfSharedMeters) {
    // A second meter with the same FBXZ and category 3 on house 12 is refused by the database.
    EXPECT_THROW(execCommitted("Insert Into Tb_2_FBXX (BH,FYBH,FBXZ,LBBH) Values (3,12,'户表',3)"),
                 std::exception);
    // The same house and FBXZ with category 13 is accepted.
    execCommitted("Insert Into Tb_2_FBXX (BH,FYBH,FBXZ,LBBH) Values (4,12,'户表',13)");
    // Two meters with FYBH 0 and other FBXZ values share category 3 without a refusal, so the
    // count is 2 + 1 + 2 = 5.
    execCommitted(
        "Insert Into Tb_2_FBXX (BH,FYBH,FBXZ,LBBH) Values (5,0,'总表',3),(6,0,'公用表',3)");
    EXPECT_EQ(dm().integer("Select Count(*) From Tb_2_FBXX"), 5);
}

TEST_F(MeterDatabase, OneReadingPerBatchAndMeter) {
    saveReadings(dm(), 1, 3, "2026-11-01", "张三",
                 {{12, 1, Quantity::fromUnits(1000000), Quantity::fromUnits(1100000), {}}});
    // Saving batch 1 and meter 1 again replaces the reading instead of adding a row, which leaves
    // one row holding 120.
    saveReadings(dm(), 1, 3, "2026-11-01", "张三",
                 {{12, 1, Quantity::fromUnits(1000000), Quantity::fromUnits(1200000), {}}});
    EXPECT_EQ(dm().integer("Select Count(*) From Tb_2_CBJL"), 1);
    EXPECT_EQ(dm().text("Select BCDS From Tb_2_CBJL"), "120");
    // Inserting batch 1 and meter 1 directly, outside saveReadings, is refused by the database.
    EXPECT_THROW(execCommitted("Insert Into Tb_2_CBJL (XH,RWBH,FBBH,BCDS) Values (9,1,1,5)"),
                 std::exception);
}

TEST_F(MeterDatabase, ClosingLeavesTheReadingsOfAnotherOpenBatchOnTheMeters) {
    // Meter 1 read in batch 1; meter 2 read in batch 2, which stays open.
    saveReadings(dm(), 1, 3, "2026-11-01", "张三",
                 {{12, 1, Quantity::fromUnits(1000000), Quantity::fromUnits(1100000), {}}});
    saveReadings(dm(), 2, 3, "2026-11-02", "张三",
                 {{121, 2, Quantity::fromUnits(100000), Quantity::fromUnits(150000), {}}});
    // Only batch 1 is closed. Batch 2's reading must stay pending on meter 2.
    closeBatch(dm(), 1, "2026-11-30");
    const Rows r = dm().rows("Select BH,SCDS,ZXDS From Tb_2_FBXX Order By BH");
    // Meter 1's reading of 110 becomes its SCDS, and its ZXDS goes back to 0.
    EXPECT_EQ(Quantity::fromVariant(r[0].value(1)).toSql(), "110");
    EXPECT_EQ(Quantity::fromVariant(r[0].value(2)).toSql(), "0");
    // Meter 2 keeps SCDS 10 and its pending ZXDS of 15, because batch 2 is still open.
    EXPECT_EQ(Quantity::fromVariant(r[1].value(1)).toSql(), "10");
    EXPECT_EQ(Quantity::fromVariant(r[1].value(2)).toSql(), "15");
    EXPECT_EQ(dm().text("Select RWZT From Tb_2_CBRW Where BH=1"), "完成");
}

}  // namespace
}  // namespace wy::test
