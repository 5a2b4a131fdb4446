// Receipt printing: the format dialog, and each format's receipt for a house rendered to PDF and
// read back as text, the way a cashier would check the paper.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "db/Money.h"
#include "reports/output/HtmlTemplate.h"
#include "reports/output/PrintReceipt.h"
#include "reports/output/ReceiptData.h"
#include "reports/output/ReceiptFormat.h"
#include "tests/FileReaders.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"
#include "ui/PrintRender.h"

namespace wy::test {
namespace {

// One receipt line as SetUp inserts it into tb_bill.
struct PaidLine {
    QString item, summary, amount;
    QString metered;  // N7 as SQL: "1", "0" or "NULL"
};

// A payment of house 1栋2单元304 as the counter window leaves it for printing: two metered
// lines and two others, one of them with N7 never set.
const PaidLine kLines[] = {
    {"水费", "2026年11月水费", "41.60", "1"},
    {"电费", "2026年11月电费", "95.09", "1"},
    {"物业管理费", "2026年第四季度物业费", "354.60", "0"},
    {"垃圾清运费", "2026年垃圾清运费", "60.00", "NULL"},
};
// The sum of the four amounts, 41.60+95.09+354.60+60.00 = 551.29, written in capitals.
const QString kTotalInWords = "伍佰伍拾壹元贰角玖分";

class ReceiptPrint : public ::testing::Test {
protected:
    void SetUp() override {
        QString items;
        Transaction t(db.dm());
        for (const PaidLine& l : kLines) {
            // metered is joined into the text rather than bound, so "NULL" lands as SQL NULL and
            // not as the string.
            db.dm().exec(
                "insert into tb_bill (L1,L2,L3,L4,L5,N1,N2,N3,N4,N5,N6,N7,Id) "
                "Values(?,'平方',?,'','',0,?,0,0,0,0," +
                    l.metered + ",1)",
                {l.item, l.summary, l.amount});
            // The header's item text repeats each summary with its amount and 元.
            items += "    " + l.summary + l.amount + "元";
        }
        t.commit();
        ReceiptHeader h;
        h.date = "2026-12-11";
        h.receiptNo = "2026120003";
        h.total = "551.29";
        h.totalInWords = castMoney(Money::fromUnits(5512900));
        h.houseName = "1栋2单元304";
        h.owner = "王建国";
        h.floorArea = "98.5";
        h.itemText = items;
        h.chargedArea = "98.5";
        h.otherTotal = "414.6";
        h.otherTotalInWords = castMoney(Money::fromUnits(4146000));
        h.preparedBy = "李收银";
        h.cashier = "李收银";
        h.paymentMethod = "现金";
        storeReceiptHeader(db.dm(), h);
    }

    // Prints with the given project file and returns the PDF's text.
    QString printedText(const QString& projectFile) {
        // Prints once, writes the page the shell caught to a PDF, then clears the list so the next
        // call again finds exactly one print.
        ReceiptProject project{projectFile};
        PrintReceipt(ctx, project);
        EXPECT_EQ(shell.printed.size(), 1u);
        // Returns early so back() is never called on an empty list.
        if (shell.printed.empty()) return {};
        const QString pdf = dir.filePath("receipt.pdf");
        EXPECT_TRUE(ui::writePdf(shell.printed.back(), pdf));
        shell.printed.clear();
        return pdfText(pdf);
    }

    TestDb db;
    TestShell shell;
    Context ctx{db.dm(), shell, {}};
    QTemporaryDir dir;
};

// Both texts must sit on the same extracted line, so a summary counts only if its amount is
// printed on its row.
bool hasLineWith(const QString& text, const QString& a, const QString& b) {
    for (const QString& line : text.split('\n'))
        if (line.contains(a) && line.contains(b)) return true;
    return false;
}

TEST_F(ReceiptPrint, EveryFormatShowsTheHouseEachLineWithItsAmountAndTheTotalInFiguresAndCapitals) {
    ASSERT_EQ(receiptFormats().size(), 4);
    for (const ReceiptFormat& format : receiptFormats()) {
        SCOPED_TRACE(format.caption.toStdString());
        const QString text = printedText(format.projectFile);
        // The reminder format has no receipt number and no payee; the checks below expect the
        // opposite for it.
        const bool reminder = format.projectFile == kReminderProject;
        EXPECT_EQ(text.contains("2026120003"), !reminder)
            << text.toStdString();  // no receipt number on a reminder
        EXPECT_TRUE(text.contains("1栋2单元304")) << text.toStdString();
        EXPECT_TRUE(text.contains("王建国"));
        for (const PaidLine& l : kLines)
            EXPECT_TRUE(hasLineWith(text, l.summary, l.amount)) << l.summary.toStdString();
        EXPECT_TRUE(text.contains("551.29"));
        EXPECT_TRUE(text.contains(kTotalInWords)) << text.toStdString();
        // The payee is the office's receipt title from the settings (a reminder has none).
        EXPECT_EQ(hasLineWith(text, "收款单位", "物业服务收费"), !reminder) << text.toStdString();
    }
}

TEST_F(ReceiptPrint, TheStandardReceiptIsTwentyTwoByNinePointTwoFiveCentimetres) {
    ReceiptProject project{"Report_Project.rav"};
    PrintReceipt(ctx, project);
    ASSERT_EQ(shell.printed.size(), 1u);
    // The standard page is 220 mm by 92.5 mm and uses the named font.
    EXPECT_EQ(shell.printed[0].pageWidthMm, 220);
    EXPECT_EQ(shell.printed[0].pageHeightMm, 92.5);
    EXPECT_EQ(shell.printed[0].fontFamily, "WenQuanYi Micro Hei");
}

TEST_F(ReceiptPrint, LinesSplitIntoMeteredAndOtherWithAnUnsetMarkCountingAsOther) {
    // The lines are split by N7: 1 goes to metered, while 0 and NULL go to other, each in the
    // order inserted.
    const ReceiptData d = readReceipt(db.dm());
    ASSERT_EQ(d.meteredLines.size(), 2);
    EXPECT_EQ(d.meteredLines[0].item, "水费");
    EXPECT_EQ(d.meteredLines[1].item, "电费");
    ASSERT_EQ(d.otherLines.size(), 2);
    EXPECT_EQ(d.otherLines[0].item, "物业管理费");
    EXPECT_EQ(d.otherLines[1].item, "垃圾清运费");
}

TEST_F(ReceiptPrint, WithoutAHouseTheLinesStillPrint) {
    Transaction t(db.dm());
    // Emptying Temp_Report removes the house and owner from the print but leaves tb_bill's lines.
    db.dm().exec("delete From Temp_Report");
    t.commit();
    const QString text = printedText("Report_Project.rav");
    EXPECT_TRUE(hasLineWith(text, "2026年11月水费", "41.60"));
    EXPECT_FALSE(text.contains("王建国"));
}

TEST_F(ReceiptPrint, FormatDialogKeepsTheLastChoiceWhenClosedWithoutChoosing) {
    ReceiptProject project;
    QString choose;  // the radio button to pick, or empty to close the dialog with its close box
    shell.play = [&](Window& w) {
        // Every opening starts with rb1 checked; the kept choice lives only in
        // project.ProjectFile.
        EXPECT_TRUE(w.control("rb1").checked());
        if (choose.isEmpty()) {
            w.closeCommand();
            return;
        }
        w.userSet(w.control(choose), "true");
        w.fire("btnOk", Event::Click);
        EXPECT_TRUE(w.isClosed());
    };

    project.chooseFormat(ctx);  // first print, closed: no format, nothing printed
    EXPECT_EQ(project.ProjectFile, "");
    PrintReceipt(ctx, project);
    EXPECT_TRUE(shell.printed.empty());

    choose = "rb2";
    project.chooseFormat(ctx);
    EXPECT_EQ(project.ProjectFile, "Report_Projcjd.rav");
    EXPECT_TRUE(project.isReminder());

    // Closing without choosing leaves the earlier choice in place.
    choose.clear();
    project.chooseFormat(ctx);
    EXPECT_EQ(project.ProjectFile, "Report_Projcjd.rav");

    choose = "rb4";
    project.chooseFormat(ctx);
    EXPECT_EQ(project.ProjectFile, "Report_Projejh.rav");
    EXPECT_FALSE(project.isReminder());
}

TEST(HtmlTemplate, EscapesValuesRepeatsRowsAndRefusesAPlaceholderWithoutValue) {
    const QString layout =
        "<p>${owner}</p><!--rows:line--><i>${item}:${owner}</i><!--end:line--><b>${total}</b>";
    // Values are HTML-escaped. The rows block repeats once per row, a row's own value overrides
    // the outer one ("o"), and a missing row value falls back to the outer owner.
    EXPECT_EQ(fillTemplate(layout, {{"owner", "A&B <x>"}, {"total", "3"}},
                           {{"line", {{{"item", "水"}}, {{"item", "电"}, {"owner", "o"}}}}}),
              "<p>A&amp;B &lt;x&gt;</p><i>水:A&amp;B &lt;x&gt;</i><i>电:o</i><b>3</b>");
    // Without rows the block disappears, and empty strings count as given values.
    EXPECT_EQ(fillTemplate(layout, {{"owner", ""}, {"total", ""}}), "<p></p><b></b>");
    // A placeholder with no value at all, total here, throws instead of printing blank.
    EXPECT_THROW(fillTemplate(layout, {{"owner", ""}}), std::runtime_error);
}

}  // namespace
}  // namespace wy::test
