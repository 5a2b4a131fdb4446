#pragma once
// A table model over a grid or list-view control: the view reads the control's cells directly,
// so a grid of thousands of rows costs no copying. The model follows the control by cells and
// appended rows (a full reset only for a refill or removed rows); appended rows and changed
// cells are gathered and shown once the current event is done, so a fill row by row costs one
// repaint, and a typed cell keeps the view's current cell and editor.
#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include "core/Control.h"

namespace wy::ui {

class ControlModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ControlModel(Control& c, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    Control& control() const { return c_; }
    // Grid rows below the fixed header rows; list views show every row.
    int firstRow() const;
    // Shows what was gathered so far now (before a view is asked for a row just added).
    void flush();
    void reset();

Q_SIGNALS:
    void cellEdited(int row, int col);
    void rowChecked(int row);

private:
    void cellsChanged(int firstRow, int lastRow);
    void rowsInserted(int first, int count);
    void rowsRemoved(int first, int count);
    void schedule();
    void showRows(int rows);
    bool numericColumn(int col) const;

    Control& c_;
    int rows_ = 0;  // rows the view knows
    int cols_ = 0;
    int dirtyFirst_ = -1;  // model rows whose cells changed, not shown yet
    int dirtyLast_ = -1;
    bool scheduled_ = false;
    bool editing_ = false;          // the view's own edit: not echoed back to it
    mutable QVector<int> numeric_;  // per column: -1 unknown, 0 text, 1 numbers
};

// Sorts a list or grid by a clicked header without touching the control's own row order:
// numbers by value, texts in natural order (1-1-101 before 1-1-1001).
class SortProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// Whether a cell's text is a number (amounts and areas are right-aligned).
bool looksNumeric(const QString& text);

}  // namespace wy::ui
