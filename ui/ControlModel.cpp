/*
 * Adapts a grid or list-view control to Qt's table model. data, headerData and flags read the
 * control's cells on demand, and a grid's rows are shifted past its fixed header rows by firstRow.
 * Changed cells and appended rows are gathered into a dirty span and shown by one queued flush;
 * removed rows or a refill reset the model outright. Edits typed in the view go back to the
 * control through setData, with editing_ keeping the control's echo out of the view. A per-column
 * numeric flag, cleared on each change, drives right alignment, and SortProxy compares numbers as
 * decimal texts and other text with a natural-order collator.
 */
#include "ui/ControlModel.h"

#include <QCollator>
#include <QMetaObject>
#include <tuple>

namespace wy::ui {

// Trims the text and drops one trailing percent sign, then accepts an optional sign, digits, at
// most one point and any commas, with at least one digit: "1,234.50" and "-12%" pass, while "-",
// "." and "1.2.3" fail.
bool looksNumeric(const QString& text) {
    QString t = text.trimmed();
    if (t.endsWith('%')) t.chop(1);  // a percentage lines up with the other numbers
    if (t.isEmpty()) return false;
    int i = t[0] == '-' || t[0] == '+' ? 1 : 0;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        // Only ASCII digits count; isDigit alone would also accept digits of other scripts.
        if (t[i].isDigit() && t[i].unicode() < 128)
            digits = true;
        else if (t[i] == '.' && !point)
            point = true;
        else if (t[i] != ',')
            return false;
    }
    return digits;
}

ControlModel::ControlModel(Control& c, QObject* parent) : QAbstractTableModel(parent), c_(c) {
    rows_ = std::max(c_.rowCount() - firstRow(), 0);
    // A list view gets the larger of its cell columns and its headers, so a header over no cells
    // still gets a column.
    cols_ = c_.kind() == ControlKind::ListView ? std::max<int>(c_.colCount(), c_.headers().size())
                                               : c_.colCount();
    connect(&c_, &Control::cellsChanged, this, &ControlModel::cellsChanged);
    connect(&c_, &Control::rowsInserted, this, &ControlModel::rowsInserted);
    connect(&c_, &Control::rowsRemoved, this, &ControlModel::rowsRemoved);
    connect(&c_, &Control::refilled, this, &ControlModel::reset);
}

int ControlModel::firstRow() const {
    // The min keeps a grid with fewer rows than fixed rows at zero body rows rather than a
    // negative count.
    return c_.kind() == ControlKind::Grid ? std::min(c_.fixedRows(), c_.rowCount()) : 0;
}

int ControlModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int ControlModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

bool ControlModel::numericColumn(int col) const {
    // The cache is filled lazily: after a clear it is empty, and the next lookup resets every
    // column to -1 (unknown).
    if (numeric_.size() != cols_) numeric_.fill(-1, cols_);
    if (numeric_[col] < 0) {
        // A column is numeric when the cells that hold something are numbers; a sample is
        // enough for a register of thousands of rows.
        bool any = false, all = true;
        // Only the first 200 body rows are sampled; with three fixed rows that is control rows 3
        // to 202.
        const int last = std::min(c_.rowCount(), firstRow() + 200);
        for (int r = firstRow(); r < last && all; ++r) {
            const QString t = c_.cell(col, r);
            if (t.trimmed().isEmpty()) continue;
            any = true;
            // One non-number ends the loop through the `all` condition.
            all = looksNumeric(t);
        }
        // A column of only blank cells is not numeric, since `any` stays false.
        numeric_[col] = any && all ? 1 : 0;
    }
    return numeric_[col] == 1;
}

QVariant ControlModel::data(const QModelIndex& index, int role) const {
    // View rows are shifted into the control's numbering: with two fixed rows, view row 0 reads
    // control row 2.
    const int row = index.row() + firstRow();
    if (role == Qt::DisplayRole || role == Qt::EditRole) return c_.cell(index.column(), row);
    if (role == Qt::CheckStateRole && c_.checkBoxes() && index.column() == 0)
        return c_.rowChecked(row) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole && index.column() < cols_)
        return numericColumn(index.column()) ? int(Qt::AlignRight | Qt::AlignVCenter)
                                             : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant ControlModel::headerData(int section, Qt::Orientation o, int role) const {
    // A number column's caption stands over its numbers (at the right), also in a stretched
    // last column.
    if (role == Qt::TextAlignmentRole && o == Qt::Horizontal && section < cols_)
        return numericColumn(section) ? int(Qt::AlignRight | Qt::AlignVCenter)
                                      : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Vertical) return section + 1;
    if (c_.kind() == ControlKind::ListView) return c_.headers().value(section);
    // A grid's column captions are the cells of its first row; a grid without fixed rows shows
    // none.
    return c_.fixedRows() > 0 ? c_.cell(section, 0) : QString();
}

Qt::ItemFlags ControlModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Fixed columns stay read-only even in an editable grid.
    if (c_.editableCells() && !c_.readOnly() && index.column() >= c_.fixedCols())
        f |= Qt::ItemIsEditable;
    if (c_.checkBoxes() && index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ControlModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int row = index.row() + firstRow();
    if (role == Qt::EditRole) {
        // Closing an editor without typing gives the same text back: no edit.
        if (c_.cell(index.column(), row) == value.toString()) return true;
        // While editing_ is set, cellsChanged skips the repaint for this edit, so the view keeps
        // its current cell and editor.
        editing_ = true;
        c_.setCell(index.column(), row, value.toString());
        editing_ = false;
        // The row is given in control numbering, fixed rows included.
        Q_EMIT cellEdited(row, index.column());
        return true;
    }
    if (role == Qt::CheckStateRole) {
        c_.setRowChecked(row, value.toInt() == Qt::Checked);
        Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
        Q_EMIT rowChecked(row);
        return true;
    }
    return false;
}

void ControlModel::schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    // Queued, so flush runs after the current event and changes made in one handler share one
    // update; scheduled_ stops a second queued call.
    QMetaObject::invokeMethod(this, &ControlModel::flush, Qt::QueuedConnection);
}

void ControlModel::cellsChanged(int firstRow, int lastRow) {
    numeric_.clear();
    if (editing_) return;
    // A change touching a grid's fixed rows refreshes the horizontal header, whose captions come
    // from them; the span then starts at the first body row.
    if (c_.kind() == ControlKind::Grid && firstRow < c_.fixedRows()) {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(cols_ - 1, 0));
        firstRow = c_.fixedRows();
    }
    // Converted to model rows: with two fixed rows, control rows 0 to 4 become a header refresh
    // plus model rows 0 to 2.
    const int first = firstRow - this->firstRow(), last = lastRow - this->firstRow();
    // A span lying wholly in the header rows ends below zero and needs no repaint.
    if (last < first || last < 0) return;
    // Spans gathered before the flush merge into one span covering them all.
    dirtyFirst_ = dirtyFirst_ < 0 ? first : std::min(dirtyFirst_, first);
    dirtyLast_ = std::max(dirtyLast_, last);
    schedule();
}

void ControlModel::rowsInserted(int first, int count) {
    // The control only ever appends: shown together with the rest of the fill.
    numeric_.clear();
    // Rows added above the first body row shift every model row, so only a reset keeps the view
    // right.
    if (first < firstRow()) {
        reset();
        return;
    }
    // No dirty span is needed: flush sees more control rows than rows_ and inserts them.
    schedule();
}

void ControlModel::rowsRemoved(int first, int count) {
    // Rows go away when a list is refilled or a row deleted: shown anew as a whole (the sorting
    // proxy does not take the removal of rows it has not mapped yet).
    reset();
}

void ControlModel::showRows(int rows) {
    // Only growth is handled here; flush resets when the control has shrunk.
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    }
    if (dirtyFirst_ >= 0 && rows_ > 0 && cols_ > 0) {
        // The dirty span is clipped to the rows the view now knows, and dropped when there are no
        // rows or columns.
        const int last = std::min(dirtyLast_, rows_ - 1);
        if (dirtyFirst_ <= last) Q_EMIT dataChanged(index(dirtyFirst_, 0), index(last, cols_ - 1));
    }
    dirtyFirst_ = dirtyLast_ = -1;
}

void ControlModel::flush() {
    scheduled_ = false;
    const int rows = std::max(c_.rowCount() - firstRow(), 0);
    if (rows < rows_)
        reset();
    else
        showRows(rows);
}

void ControlModel::reset() {
    beginResetModel();
    rows_ = std::max(c_.rowCount() - firstRow(), 0);
    cols_ = c_.kind() == ControlKind::ListView ? std::max<int>(c_.colCount(), c_.headers().size())
                                               : c_.colCount();
    dirtyFirst_ = dirtyLast_ = -1;
    numeric_.clear();
    endResetModel();
}

bool SortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Both sides are compared as trimmed display text; only when both look numeric are they
    // compared as numbers, otherwise the collator decides.
    const QString a = left.data().toString().trimmed(), b = right.data().toString().trimmed();
    if (looksNumeric(a) && looksNumeric(b)) {
        // Compared as decimal texts, so no amount passes through floating point.
        auto parts = [](QString t) {
            t.remove(',');
            const bool negative = t.startsWith('-');
            if (negative || t.startsWith('+')) t.remove(0, 1);
            QString whole = t.section('.', 0, 0), fraction = t.section('.', 1);
            while (whole.startsWith('0') && whole.size() > 1) whole.remove(0, 1);
            return std::make_tuple(negative, whole, fraction);
        };
        auto [na, wa, fa] = parts(a);
        auto [nb, wb, fb] = parts(b);
        // When the signs differ, the sign alone decides and the negative side is less.
        if (na != nb) return na;
        // Fractions are padded with zeros to one width so they compare as text: "5" and "25"
        // become "50" and "25".
        const int width = int(std::max(fa.size(), fb.size()));
        fa = fa.leftJustified(width, '0');
        fb = fb.leftJustified(width, '0');
        const bool less =
            wa.size() != wb.size() ? wa.size() < wb.size() : (wa != wb ? wa < wb : fa < fb);
        const bool equal = wa == wb && fa == fb;
        // For two negatives the order flips: -5 against -10 has magnitude 5 below 10, so -5 is not
        // less.
        return na ? (!less && !equal) : less;
    }
    // One collator per thread, built on first use with Chinese (China) rules; numeric mode
    // compares runs of digits by value.
    static thread_local QCollator collator = [] {
        QCollator c{QLocale(QLocale::Chinese, QLocale::China)};
        c.setNumericMode(true);
        return c;
    }();
    return collator.compare(a, b) < 0;
}

}  // namespace wy::ui
