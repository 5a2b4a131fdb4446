/*
 * Extends a table view for typed grid entry and for left columns that stay in place. Tab,
 * Shift+Tab and Enter ask nextEditableCell for the next editable control cell and map it back to a
 * view index, and GridDelegate makes Enter in an editor commit and move on. The frozen part is a
 * second table view sharing the grid's model and selection, laid over the viewport's left edge.
 * updateFrozen copies column widths, hidden columns and selection settings to it, or hides it, and
 * is called again on resizes, model changes and closed editors. Editing a frozen cell hides the
 * overlay so the grid's editor is not covered.
 */
#include "ui/GridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "core/GridCells.h"
#include "ui/Binder.h"

namespace wy::ui {

namespace {
// Enter counts only without modifiers, the keypad flag aside, so Shift+Enter passes through
// unchanged.
bool isEnter(const QKeyEvent* k) {
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
}  // namespace

// The frozen part: a second view of the same model and selection laid over the left edge,
// showing only the frozen columns. Editing is the grid's: a frozen cell being typed is shown in
// the grid itself, the frozen part set aside until the editor closes.
class FrozenColumns : public QTableView {
public:
    explicit FrozenColumns(GridView* grid) : QTableView(grid), grid_(grid) {}

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        // Every edit started on the overlay runs in the grid, which hides the overlay for frozen
        // cells.
        return grid_->edit(index, trigger, event);
    }

private:
    GridView* grid_;
};

GridView::GridView(QWidget* parent) : QTableView(parent), frozen_(new FrozenColumns(this)) {
    setItemDelegate(new GridDelegate(this));
    // The overlay never takes focus or opens editors itself; keys and editors belong to the grid.
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setEditTriggers(NoEditTriggers);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setHighlightSections(false);
    // The overlay has no scroll bars of its own; its rows follow the grid through the linked
    // vertical bars below.
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both views scroll per pixel, so the linked scroll bar values mean the same offset.
    frozen_->setVerticalScrollMode(ScrollPerPixel);
    frozen_->setStyleSheet("QTableView{border:none;border-right:2px solid #9aa7b8;}");
    frozen_->hide();
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    // The viewport is stacked under the overlay, so the frozen columns paint above the scrolling
    // cells.
    viewport()->stackUnder(frozen_);
    // The bars are linked both ways; setValue with an unchanged value emits nothing, so the link
    // does not loop.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    // Only a resized frozen column changes the overlay's width.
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

QModelIndex GridView::editableCell(bool forward) const {
    const Control* grid = boundControl(this);
    if (!grid) return {};
    const QModelIndex cur = currentIndex();
    const auto [row, col] =
        nextEditableCell(*grid, cur.isValid() ? controlRow(this, cur) : -1, cur.column(), forward);
    return viewIndex(this, row, col);
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Tab and Shift+Tab walk only editable cells, and only when the grid allows editing; with no
    // next cell the cursor stays put.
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

void GridView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    frozen_->setModel(model);
    // setModel gives the overlay a selection model of its own, so it is replaced right after with
    // the grid's.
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
    const Control* grid = boundControl(this);
    const int fixed = grid ? grid->fixedCols() : 0;
    // The larger of the grid's fixed columns and the extra ones, capped at the model's columns:
    // fixedCols 1 and extra 2 with 5 columns give 2.
    return std::min(std::max(fixed, extraFrozen_), columns);
}

int GridView::frozenWidth() const {
    int width = 0;
    for (int col = 0; col < frozenCount(); ++col)
        if (!isColumnHidden(col)) width += columnWidth(col);
    return width;
}

void GridView::updateFrozen() {
    const int count = frozenCount();
    // While a frozen cell is being edited the overlay stays hidden; closeEditor calls this again
    // afterwards.
    if (state() == EditingState && currentIndex().column() < count) return;
    // Columns that would cover most of the grid are better scrolled with it.
    if (count == 0 || frozenWidth() == 0 || frozenWidth() > viewport()->width() * 2 / 3) {
        frozen_->hide();
        return;
    }
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    frozen_->setSelectionBehavior(selectionBehavior());
    frozen_->setSelectionMode(selectionMode());
    frozen_->setAlternatingRowColors(alternatingRowColors());
    // Columns past the frozen ones are hidden in the overlay, and a column hidden in the grid
    // stays hidden there too.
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
    // Placed past the frame and the row header and covering the column header; the two extra
    // pixels hold the style sheet's right border.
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
        // For a frozen cell the grid scrolls to the same row in the first column beside the
        // overlay, so the row comes into sight without a sideways jump.
        const int shown = columnAt(frozenWidth() + 1);
        QTableView::scrollTo(shown >= 0 ? model()->index(index.row(), shown) : index, hint);
        return;
    }
    QTableView::scrollTo(index, hint);
    // A cell the frozen part would cover is brought out beside it.
    const int covered = frozenWidth();
    // A cell left of the overlay's right edge is scrolled out by the overlap: at x 80 with 200
    // pixels frozen, the bar moves back 120.
    if (!frozen_->isHidden() && index.isValid() && visualRect(index).left() < covered)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() -
                                        (covered - visualRect(index).left()));
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A frozen cell is typed in the grid itself, where the editor is not covered.
    if (frozen_->isHidden() || !index.isValid() || index.column() >= frozenCount())
        return QTableView::edit(index, trigger, event);
    frozen_->hide();
    const bool editing = QTableView::edit(index, trigger, event);
    // The plain table scroll brings the edited cell into view past the frozen-column path; if no
    // editor opened, the overlay comes back.
    if (editing)
        QTableView::scrollTo(index);
    else
        updateFrozen();
    return editing;
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    // During Tab one editor closes as the next opens; the overlay returns only once no editor is
    // open.
    if (state() != EditingState) updateFrozen();
}

bool GridDelegate::eventFilter(QObject* editor, QEvent* event) {
    // Enter commits the editor's text and asks for the next item as Tab does, so the view's
    // moveCursor picks the next editable cell.
    if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
        auto* w = qobject_cast<QWidget*>(editor);
        Q_EMIT commitData(w);
        Q_EMIT closeEditor(w, QAbstractItemDelegate::EditNextItem);
        return true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

}  // namespace wy::ui
