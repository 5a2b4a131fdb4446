// A receipt for a payment of the demonstration office, filled as the counter fills it and
// rendered to PDF: the paper shows the number, house, owner, every line, the total and the total
// in capitals.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "collection/Receipts.h"
#include "reports/output/PrintReceipt.h"
#include "tests/FileReaders.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"
#include "ui/PrintRender.h"

namespace wy::test {
namespace {

TEST(CounterReceipt, DemonstrationPaymentPrintsEverythingAsText) {
    TestDb db(true);
    TestShell shell;
    Context ctx{db.dm(), shell, {}};
    TDm& dm = db.dm();
    // The first November payment with a metered line: October's fee with water and electricity.
    const Row p = dm.first(
        "Select C.DJH,C.FYH,C.YFK,C.SKRQ,F.FYMC,K.KHXM From Tb_2_CNJL C "
        "Join Tb_FYXX F On F.BH=C.FYH Join Tb_SYS_KHXX K On K.BH=F.YZBH "
        "Where C.KXMC='电费' Order By C.CNXH");
    ASSERT_FALSE(p.isNull(0));
    const Rows lines =
        dm.rows("Select ZY,KXMC,JNJE From Tb_2_CNJL Where DJH=? Order By JLH", {p.text("DJH")});
    ASSERT_EQ(lines.size(), 3);
    Money total;
    for (const Row& l : lines) total += l.money("JNJE");

    FillReceiptLines(dm, false, p.text("DJH"), p.integer("FYH"));
    const ReceiptSums sums = ReceiptTotals(dm);
    EXPECT_EQ(sums.total, total);
    EXPECT_EQ(sums.other, lines[0].money("JNJE"));  // only the management fee is not metered
    storeCounterReceiptHeader(
        dm, p.integer("FYH"),
        {p.text("SKRQ"), p.text("YFK"), "0", "系统管理员", "系统管理员", "现金", {}});
    PrintReceipt(ctx, ReceiptProject{"Report_Project.rav"});
    ASSERT_EQ(shell.printed.size(), 1u);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("receipt.pdf");
    ASSERT_TRUE(ui::writePdf(shell.printed.back(), pdf));
    const QString text = pdfText(pdf);

    for (const QString& expected :
         {p.text("YFK"), p.text("FYMC"), p.text("KHXM"), total.toString(), castMoney(total)})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
    for (const Row& l : lines) {
        bool found = false;
        for (const QString& line : text.split('\n'))
            found = found ||
                    (line.contains(l.text("KXMC")) && line.contains(l.money("JNJE").toString()));
        EXPECT_TRUE(found) << l.text("KXMC").toStdString() << "\n" << text.toStdString();
    }
}

}  // namespace
}  // namespace wy::test
