// The counter typed as a cashier types it on the real view: the house number and Enter, amounts
// down the 本次缴纳 column with Enter, Ctrl+S to save, and the cursor back in the house number.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "core/Window.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"
#include "ui/QtShell.h"

namespace wy::test {
namespace {

// Keys go where the keyboard's focus is, as on a desktop (a grid's cell editor opens on the
// first key and takes the rest).
void type(const QString& text, Qt::Key then) {
    for (const QChar c : text) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QApplication::processEvents();
    }
    QTest::keyClick(QApplication::focusWidget(), then);
    QApplication::processEvents();
}

TEST(CounterKeys, HouseNumberEnterAmountsEnterCtrlSAndBackToTheHouseNumber) {
    TestDb db;
    TestShell shell;
    Context ctx{db.dm(), shell, {}};
    ctx.logInAsAdministrator();
    {
        Transaction t(db.dm());
        db.dm().exec("INSERT INTO Tb_FYXX (BH, FYBH, YZBH) VALUES (1, '1-101', 0)");
        db.dm().exec(
            "INSERT INTO Tb_2_ZKJL (XH, FYH, ZKMC, ZKLB, ZKJE, YFJE, ZKYE) VALUES "
            "(1, 1, '11月物业费', '物业管理费', 100, 0, 100), (2, 1, '11月水费', '水费', 50, 0, "
            "50)");
        t.commit();
    }
    auto w = createWindow("TFrm_5_SFKP", ctx);
    ui::WindowDialog dialog(*w);
    w->beginShow();
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    auto* house = dialog.findChild<QLineEdit*>("Edt_FH");
    EXPECT_EQ(QApplication::focusWidget(), house);
    type("1-101", Qt::Key_Return);
    type("30", Qt::Key_Return);
    type("50", Qt::Key_Return);
    EXPECT_EQ(w->control("StrGrd_PJ").cell(13, 1), "30.00");
    EXPECT_EQ(w->control("StrGrd_PJ").cell(13, 2), "50.00");
    EXPECT_EQ(w->control("Edt_SSHJ").text(), "80.00");

    shell.answers.push_back("yes");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(db.dm().integer("SELECT COUNT(*) FROM Tb_2_CNJL"), 2);
    EXPECT_EQ(QApplication::focusWidget(), house);
}

}  // namespace
}  // namespace wy::test
