#pragma once
// The view of a grid control: a table whose fixed columns (and any more the view asks for, such
// as a house number and name) stay in place while the other columns scroll sideways.
#include <QTableView>

#include "core/Control.h"

namespace wy::ui {

class FrozenColumns;

class GridView : public QTableView {
public:
    explicit GridView(Control& grid, QWidget* parent = nullptr);
    using QTableView::edit;

    void setModel(QAbstractItemModel* model) override;
    // Columns that stay in place besides the grid's fixed ones: the first `count` columns.
    void setFrozenColumns(int count);
    // How many columns stay in place now (hidden ones included).
    int frozenCount() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void updateFrozen();
    void placeFrozen();
    int frozenWidth() const;

    Control& grid_;
    int extraFrozen_ = 0;
    FrozenColumns* frozen_;
};

}  // namespace wy::ui
