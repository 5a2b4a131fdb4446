// The model between a grid or list control and its view: it follows the control by cells and
// rows, so that a cell being typed keeps its place, and it sorts without renumbering rows.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>

#include "core/GridCells.h"
#include "core/Window.h"
#include "ui/ControlModel.h"

namespace wy::ui {
namespace {

// Three columns and four rows with row 0 fixed as the header, so the model shows the three rows
// below it: model row r is grid row r + 1.
class GridModel : public ::testing::Test {
protected:
    Control grid{ControlKind::Grid, "StrGrd_X", nullptr};
    void SetUp() override {
        grid.setColCount(3);
        grid.setFixedRows(1);
        grid.setRowCount(4);
        grid.setCell(0, 0, "房号");
    }
};

TEST_F(GridModel, ACellEditOrAFillRowByRowResetsNothing) {
    ControlModel model(grid);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    EXPECT_EQ(model.rowCount(), 3);
    // Model row 1, column 2 writes grid cell (2, 2) through that one-row offset.
    ASSERT_TRUE(model.setData(model.index(1, 2), "王伟", Qt::EditRole));
    EXPECT_EQ(grid.cell(2, 2), "王伟");
    for (int i = 0; i < 50; ++i) grid.addRow({"1-1-" + QString::number(i)});
    // The fifty appended rows reach the view only here, as one insertion, giving 3 + 50 = 53 model
    // rows.
    model.flush();
    EXPECT_EQ(model.rowCount(), 53);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(inserts.count(), 1);  // the fill shows as one insertion
    // A refill is one reset.
    grid.beginUpdate();
    // Shrinking to the header and growing back inside beginUpdate and endUpdate is the one reset
    // counted below, leaving 3 - 1 = 2 model rows.
    grid.setRowCount(1);
    grid.setRowCount(3);
    grid.endUpdate();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 2);
    // A row removed while rows appended are not shown yet leaves the rows right.
    grid.addRow({"late"});
    // Grid row 1 goes while late is pending, leaving the header, one old row and late: two model
    // rows, the second late, without a flush.
    grid.removeRow(1);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 0).data().toString(), "late");
}

TEST_F(GridModel, NumericColumnsAreRightAligned) {
    grid.setRow(1, {"1-1-101", "89.50", ""});
    // Column 1 holds only numbers, one with a minus and a thousands separator, and goes right;
    // column 2 holds text beside an empty cell and stays left.
    grid.setRow(2, {"1-1-102", "-1,200.00", "王伟"});
    ControlModel model(grid);
    auto aligned = [&](int col) {
        return Qt::Alignment(model.index(0, col).data(Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(aligned(0), Qt::AlignLeft);
    EXPECT_EQ(aligned(1), Qt::AlignRight);
    EXPECT_EQ(aligned(2), Qt::AlignLeft);
}

TEST(SortProxy, NumbersByValueAndHouseNumbersNaturally) {
    const struct {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {
        {"9.50", "10.00", true},        {"10.00", "9.5", false},
        {"-3.00", "2.00", true},        {"-3.00", "-2.00", true},
        {"1,200.00", "999.99", false},  {"0.10", "0.09", false},
        {"2.00", "2.00", false},        {"1-1-101", "1-1-1001", true},
        {"1-1-1001", "1-1-101", false}, {"1-2-101", "1-10-101", true},
    };
    for (const auto& c : cases) {
        QStandardItemModel source(2, 1);
        source.setItem(0, 0, new QStandardItem(QString::fromUtf8(c.a)));
        source.setItem(1, 0, new QStandardItem(QString::fromUtf8(c.b)));
        SortProxy proxy;
        proxy.setSourceModel(&source);
        proxy.sort(0);
        const bool aFirst = proxy.index(0, 0).data().toString() == QString::fromUtf8(c.a);
        if (c.less) {
            EXPECT_TRUE(aFirst) << c.a << " < " << c.b;
        } else if (QString::fromUtf8(c.a) != QString::fromUtf8(c.b)) {
            EXPECT_FALSE(aFirst) << c.a << " >= " << c.b;
        }
    }
}

TEST(GridCells, TabPassesOverFixedAndHiddenColumnsToTheNextRow) {
    Control g(ControlKind::Grid, "StrGrd_X", nullptr);
    g.setColCount(5);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setRowCount(3);
    g.setColWidth(3, 0);
    g.setEditableCells(true);
    using Cell = std::pair<int, int>;
    // Column 3 has width 0 and is passed over, so from (1, 2) Tab lands on (1, 4).
    EXPECT_EQ(nextEditableCell(g, 1, 2), Cell(1, 4));
    // Past the last column it wraps to the next row's first column after fixed column 0; past the
    // last cell it gives (-1, -1).
    EXPECT_EQ(nextEditableCell(g, 1, 4), Cell(2, 1));
    EXPECT_EQ(nextEditableCell(g, 2, 4), Cell(-1, -1));
    // With false the search runs backwards, to the end of row 1; from (0, -1) it finds the first
    // cell below the fixed row and right of the fixed column.
    EXPECT_EQ(nextEditableCell(g, 2, 1, false), Cell(1, 4));
    EXPECT_EQ(nextEditableCell(g, 0, -1), Cell(1, 1));
    g.setReadOnly(true);
    EXPECT_EQ(nextEditableCell(g, 1, 1), Cell(-1, -1));
}

}  // namespace
}  // namespace wy::ui
