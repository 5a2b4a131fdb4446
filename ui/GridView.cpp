#include "ui/GridView.h"

#include <QHeaderView>
#include <QScrollBar>

namespace wy::ui {

// The frozen part: a second view of the same model and selection laid over the left edge,
// showing only the frozen columns. Cells typed there are edited there, where they can be seen,
// under the grid's own edit triggers.
class FrozenColumns : public QTableView {
public:
    explicit FrozenColumns(GridView* grid) : QTableView(grid), grid_(grid) {}
    bool editHere(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
        setEditTriggers(grid_->editTriggers());
        return QTableView::edit(index, trigger, event);
    }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        return editHere(index, trigger, event);
    }

private:
    GridView* grid_;
};

GridView::GridView(Control& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), frozen_(new FrozenColumns(this)) {
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setHighlightSections(false);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(ScrollPerPixel);
    frozen_->setStyleSheet("QTableView{border:none;border-right:2px solid #9aa7b8;}");
    frozen_->hide();
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    viewport()->stackUnder(frozen_);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int) {
        if (col < frozenCount()) updateFrozen();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int size) { frozen_->setRowHeight(row, size); });
    // A click or double-click on a frozen cell is one on the grid.
    connect(frozen_, &QAbstractItemView::clicked, this, &QAbstractItemView::clicked);
    connect(frozen_, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
    connect(frozen_, &QAbstractItemView::pressed, this, &QAbstractItemView::pressed);
}

void GridView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    frozen_->setModel(model);
    frozen_->setSelectionModel(selectionModel());
    if (!model) return;
    connect(model, &QAbstractItemModel::modelReset, this, [this] { updateFrozen(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { updateFrozen(); });
    connect(model, &QAbstractItemModel::columnsInserted, this, [this] { updateFrozen(); });
    connect(model, &QAbstractItemModel::columnsRemoved, this, [this] { updateFrozen(); });
    updateFrozen();
}

void GridView::setFrozenColumns(int count) {
    extraFrozen_ = count;
    updateFrozen();
}

int GridView::frozenCount() const {
    const int columns = model() ? model()->columnCount() : 0;
    return std::min(std::max(grid_.fixedCols(), extraFrozen_), columns);
}

int GridView::frozenWidth() const {
    int width = 0;
    for (int col = 0; col < frozenCount(); ++col)
        if (!isColumnHidden(col)) width += columnWidth(col);
    return width;
}

void GridView::updateFrozen() {
    const int count = frozenCount();
    // Columns that would cover most of the grid are better scrolled with it.
    if (count == 0 || frozenWidth() == 0 || frozenWidth() > viewport()->width() * 2 / 3) {
        frozen_->hide();
        return;
    }
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    frozen_->setSelectionBehavior(selectionBehavior());
    frozen_->setSelectionMode(selectionMode());
    frozen_->setAlternatingRowColors(alternatingRowColors());
    for (int col = 0; col < model()->columnCount(); ++col) {
        frozen_->setColumnHidden(col, col >= count || isColumnHidden(col));
        if (col < count) frozen_->setColumnWidth(col, columnWidth(col));
    }
    frozen_->show();
    placeFrozen();
}

void GridView::placeFrozen() {
    if (frozen_->isHidden()) return;
    const int x = frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
    frozen_->setGeometry(x, frameWidth(), frozenWidth() + 2,
                         viewport()->height() + horizontalHeader()->height());
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    updateFrozen();
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // The frozen columns are always in sight: for them only the rows scroll.
    if (!frozen_->isHidden() && index.isValid() && index.column() < frozenCount()) {
        const int shown = columnAt(frozenWidth() + 1);
        QTableView::scrollTo(shown >= 0 ? model()->index(index.row(), shown) : index, hint);
        return;
    }
    QTableView::scrollTo(index, hint);
    // A cell the frozen part would cover is brought out beside it.
    const int covered = frozenWidth();
    if (!frozen_->isHidden() && index.isValid() && visualRect(index).left() < covered)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() -
                                        (covered - visualRect(index).left()));
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A frozen cell is edited in the frozen part, where the editor can be seen.
    if (!frozen_->isHidden() && index.isValid() && index.column() < frozenCount())
        return frozen_->editHere(index, trigger, event);
    return QTableView::edit(index, trigger, event);
}

}  // namespace wy::ui
