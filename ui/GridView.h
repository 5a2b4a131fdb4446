#pragma once
// The view of a grid a person types into row by row: Tab and Enter go to the next cell that
// can be edited, with its editor open, as in a spreadsheet.
#include <QStyledItemDelegate>
#include <QTableView>

namespace wy::ui {

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The next (or previous) editable cell after the current one, row by row; invalid when
    // there is none.
    QModelIndex editableCell(bool forward) const;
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
