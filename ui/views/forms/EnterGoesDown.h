#pragma once
// Enter in a grid (typing or not) moves to the same column of the next row and opens it, as
// the reading sheet and the counter's receivables are typed down a column; Tab still moves
// along the row.
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>

namespace wy::ui {

class EnterGoesDown : public QObject {
public:
    explicit EnterGoesDown(QTableView* table) : QObject(table), table_(table) {
        qApp->installEventFilter(this);
    }
    ~EnterGoesDown() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || (w != table_ && !table_->isAncestorOf(w))) return false;
        if (w != table_) {
            // The cell's editor: hand its text to the grid and close it, as Tab would.
            QMetaObject::invokeMethod(table_, "commitData", Q_ARG(QWidget*, w));
            QMetaObject::invokeMethod(
                table_, "closeEditor", Q_ARG(QWidget*, w),
                Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        }
        const QModelIndex at = table_->currentIndex();
        const QModelIndex next = at.isValid() ? at.sibling(at.row() + 1, at.column()) : at;
        if (next.isValid()) {
            table_->setCurrentIndex(next);
            if (next.flags() & Qt::ItemIsEditable) table_->edit(next);
        }
        return true;
    }

private:
    QTableView* table_;
};

}  // namespace wy::ui
