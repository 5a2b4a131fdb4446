// The desktop side of the windows as a person meets it: what the shell hands the desktop to
// open, the order of the main window's steps, the settings grid's names, and grids whose first
// columns stay in place while the rest scroll sideways.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "core/Window.h"
#include "registry/OwnerGrid.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"
#include "ui/GridView.h"
#include "ui/QtShell.h"

namespace wy::test {
namespace {

TEST(DesktopUrl, APathIsAFileAWebAddressStaysANameIsAShippedDocument) {
    struct Case {
        QString address;
        bool localFile;
        bool relative;
    };
    const Case cases[] = {
        {"/tmp/model.xlsx", true, false},
        {"/tmp/带 空格/报表-1.xlsx", true, false},
        {"https://www.morvek.com/support", false, false},
        {"help.html", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const QUrl url = ui::desktopUrl(c.address);
        EXPECT_EQ(url.isLocalFile(), c.localFile);
        EXPECT_EQ(url.isRelative(), c.relative);
        if (c.localFile) {
            EXPECT_EQ(url.toLocalFile(), c.address);
        }
    }
}

class DesktopView : public ::testing::Test {
protected:
    DesktopView() { ctx.logInAsAdministrator(); }
    TestDb db;
    TestShell shell;
    Context ctx{db.dm(), shell, {}};
};

// The visible tool buttons and arrows of the wizard page that holds `button`, left to right.
QStringList pageRow(QWidget* host, const QString& button) {
    auto* first = host->findChild<QWidget*>(button);
    QStringList shown;
    if (!first) return shown;
    QLayout* row = first->parentWidget()->layout();
    for (int i = 0; i < row->count(); ++i) {
        QWidget* w = row->itemAt(i)->widget();
        if (!w || w->isHidden()) continue;
        // The arrows are the unnamed buttons between the steps.
        shown << (w->objectName().isEmpty() ? "→" + w->toolTip() : w->objectName());
    }
    return shown;
}

TEST_F(DesktopView, TheReadingStepEndsWithClosingTheReadingsAndEveryArrowSaysWhatComesNext) {
    auto w = createWindow("TFrm_Main", ctx);
    QMainWindow host;
    ui::buildView(*w, &host);
    const QStringList row = pageRow(&host, "btn301");
    ASSERT_EQ(row.size(), 5) << row.join(' ').toStdString();
    EXPECT_EQ(row[0], "btn301");
    EXPECT_EQ(row[2], "btn302");
    EXPECT_EQ(row[4], "SpeedButton1");
    EXPECT_TRUE(row[3].contains("结束抄表")) << row[3].toStdString();
    for (const char* name : {"btn202", "btn302", "btn412", "SpeedButton1"})
        EXPECT_FALSE(w->control(name).hint().isEmpty()) << name;
}

TEST_F(DesktopView, HelpAndWebLinksSayWhenTheDesktopHasNoBrowser) {
    auto w = createWindow("TFrm_Main", ctx);
    shell.desktopOpens = false;
    for (const char* command : {"Mn_HelpFile", "Mn_WebSite", "btn4"}) {
        SCOPED_TRACE(command);
        shell.messages.clear();
        w->fire(command, Event::Click);
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_TRUE(shell.messages[0].text.contains("浏览器"));
    }
    shell.messages.clear();
    shell.desktopOpens = true;
    w->fire("Mn_HelpFile", Event::Click);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(shell.urls.last(), "help.html");
}

TEST_F(DesktopView, ASmallDialogIsWideEnoughForItsTitle) {
    const QString title = QStringLiteral("选择房源范围并确认要剔除的房源与业主资料");
    for (bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "fixed size" : "resizable");
        Window w(ctx, "TFrm_Small", title);
        w.style.width = 160;
        w.style.height = 90;
        w.style.fixedSize = fixed;
        ui::WindowDialog dialog(w);
        dialog.show();
        QApplication::processEvents();
        EXPECT_GT(dialog.width(), dialog.fontMetrics().horizontalAdvance(title));
    }
}

TEST_F(DesktopView, TheSettingsGridShowsEachSettingsName) {
    auto w = createWindow("TFrm_1_Corp", ctx);
    ui::WindowDialog dialog(*w);
    w->beginShow();
    auto* grid = dialog.findChild<QTableView*>("StrGrd_Data");
    ASSERT_TRUE(grid);
    EXPECT_FALSE(grid->isColumnHidden(0));
    EXPECT_GT(grid->columnWidth(0), 0);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "参数名称");
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "网站首页");
}

TEST(FrozenColumns, TheOwnerStepKeepsTheHouseNumberAndNameInSightWhileTheOthersScroll) {
    TestDb db(true);
    TestShell shell;
    Context ctx{db.dm(), shell, {}};
    ctx.logInAsAdministrator();
    auto w = createWindow("TFrm_1_BuildHouse", ctx);
    w->setParams({{"XQBH", 1}, {"LDBH", 1}, {"Page", 5}});
    ui::WindowDialog dialog(*w);
    w->beginShow();
    dialog.resize(700, 500);
    dialog.show();
    QApplication::processEvents();
    auto* view = dynamic_cast<ui::GridView*>(dialog.findChild<QTableView*>("StrGrd_ZH"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->frozenCount(), OwnerCol::Name + 1);
    QTableView* frozen = nullptr;
    for (auto* child : view->findChildren<QTableView*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible()) frozen = child;
    ASSERT_TRUE(frozen);
    for (int col = 0; col < OwnerCol::Count; ++col)
        EXPECT_EQ(frozen->isColumnHidden(col), col != OwnerCol::Number && col != OwnerCol::Name)
            << col;

    // Scrolled to the far right, the frozen part still covers the left edge and the last
    // column is in sight beside it.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(frozen->x(), view->frameWidth());
    EXPECT_EQ(view->columnAt(view->viewport()->width() - 5), OwnerCol::Count - 1);

    // A house number is typed where it can be seen (the frozen part steps aside while it is),
    // and lands in the grid.
    const QModelIndex number = view->model()->index(0, OwnerCol::Number);
    view->setCurrentIndex(number);
    view->edit(number);
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(number));
    ASSERT_TRUE(editor);
    EXPECT_FALSE(frozen->isVisible());
    editor->setText("CZ-1-1-101A");
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(w->control("StrGrd_ZH").cell(OwnerCol::Number, 1), "CZ-1-1-101A");
    // Tab went on in the grid, past the frozen part.
    EXPECT_EQ(view->currentIndex().row(), 0);
    EXPECT_GT(view->currentIndex().column(), OwnerCol::Number);
    if (view->currentIndex().column() > OwnerCol::Name) {
        EXPECT_TRUE(frozen->isVisible());
    }
}

}  // namespace
}  // namespace wy::test
