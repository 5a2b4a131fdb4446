#pragma once
// The view of a grid a person types into row by row: Tab and Enter go to the next cell that
// can be edited, with its editor open, as in a spreadsheet. The grid's fixed columns (and any
// more the view asks for, such as a house number and name) stay in place while the other
// columns scroll sideways.
#include <QStyledItemDelegate>
#include <QTableView>

namespace wy::ui {

class FrozenColumns;

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    using QTableView::edit;

    void setModel(QAbstractItemModel* model) override;
    // Columns that stay in place besides the grid's fixed ones: the first `count` columns.
    void setFrozenColumns(int count);
    // How many columns stay in place now (hidden ones included).
    int frozenCount() const;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class FrozenColumns;
    // The next (or previous) editable cell after the current one, row by row; invalid when
    // there is none.
    QModelIndex editableCell(bool forward) const;
    void updateFrozen();
    void placeFrozen();
    int frozenWidth() const;

    int extraFrozen_ = 0;
    FrozenColumns* frozen_;
};

// Enter in a cell's editor keeps the text and moves on, like Tab.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
};

}  // namespace wy::ui
