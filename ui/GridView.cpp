#include "ui/GridView.h"

#include <QKeyEvent>

#include "core/GridCells.h"
#include "ui/Binder.h"

namespace wy::ui {

namespace {
bool isEnter(const QKeyEvent* k) {
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
}  // namespace

GridView::GridView(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new GridDelegate(this));
}

QModelIndex GridView::editableCell(bool forward) const {
    const Control* grid = boundControl(this);
    if (!grid) return {};
    const QModelIndex cur = currentIndex();
    const auto [row, col] =
        nextEditableCell(*grid, cur.isValid() ? controlRow(this, cur) : -1, cur.column(), forward);
    return viewIndex(this, row, col);
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if ((action == MoveNext || action == MovePrevious) &&
        editTriggers() != QAbstractItemView::NoEditTriggers) {
        const QModelIndex i = editableCell(action == MoveNext);
        return i.isValid() ? i : currentIndex();
    }
    return QTableView::moveCursor(action, modifiers);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // Enter on a cell that is not being edited moves on as well (a grid is a field).
    if (isEnter(event) && state() != EditingState &&
        editTriggers() != QAbstractItemView::NoEditTriggers) {
        const QModelIndex i = editableCell(true);
        if (i.isValid()) {
            setCurrentIndex(i);
            edit(i);
        }
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool GridDelegate::eventFilter(QObject* editor, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
        auto* w = qobject_cast<QWidget*>(editor);
        Q_EMIT commitData(w);
        Q_EMIT closeEditor(w, QAbstractItemDelegate::EditNextItem);
        return true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

}  // namespace wy::ui
