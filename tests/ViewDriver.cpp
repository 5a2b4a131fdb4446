/*
 * Drives a window's real view the way a person would, through QTest mouse clicks, key clicks and
 * input-method commits sent to the widget bound to one control. The constructor finds that widget
 * with ui::findBound and checks that it fits the control's kind. It then delivers pending events
 * and refuses a hidden or disabled target, so every later step starts from a live, usable widget.
 * Each step casts the target to the widget class it needs and throws ScenarioFailure when the cast
 * fails or the asked-for row, cell, item or page is absent. Steps that start queued work call
 * settle, so the next step sees a view that has caught up.
 */
#include "tests/ViewDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "tests/TestShell.h"
#include "ui/Binder.h"

namespace wy::test {

namespace {
// Marked noreturn so that callers can end a branch with it; as<T> relies on this and returns t
// after a failed cast without checking it for null.
[[noreturn]] void fail(const QString& text) {
    throw ScenarioFailure{text};
}

// Actions have no widget of their own, so their own visibility flag is read; an object that is
// neither an action nor a widget counts as not shown.
bool shown(QObject* o) {
    if (auto* a = qobject_cast<QAction*>(o)) return a->isVisible();
    auto* w = qobject_cast<QWidget*>(o);
    return w && w->isVisible();
}

// Uses the same split as shown: an action's enabled flag or a widget's isEnabled. Any other object
// is never usable.
bool usable(QObject* o) {
    if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled();
    auto* w = qobject_cast<QWidget*>(o);
    return w && w->isEnabled();
}
}  // namespace

// target_ is looked up before the body runs. A missing widget, or one of the wrong kind for the
// control's kind, fails before visibility is checked.
ViewDriver::ViewDriver(Control& c, QWidget* view) : c_(c), target_(ui::findBound(view, c.name())) {
    if (!target_ || !ui::widgetFits(c.kind(), target_))
        fail(c.name() + " has no widget in the view");
    // Posted events are delivered before the visibility and enabled checks, so a show or an enable
    // that is still queued counts.
    settle();
    if (!shown(target_)) fail(c.name() + " is not on the screen");
    if (!usable(target_)) fail(c.name() + " is disabled");
}

// Delivers only the events already in the queue and does not wait; work that a timer schedules
// does not run here.
void ViewDriver::settle() {
    QCoreApplication::sendPostedEvents();
}

// Pending events are delivered first, so the close acts on the view's current state; close() sends
// the close event that the close box would send.
void ViewDriver::closeView(QWidget* view) {
    settle();
    view->close();
}

// Casts the target to the widget class a step needs; what names the action in the failure, e.g.
// as<QTabWidget>("turned") fails with "<name> cannot be turned in its view".
template <typename T>
T* ViewDriver::as(const char* what) const {
    T* t = qobject_cast<T*>(target_);
    if (!t) fail(c_.name() + " cannot be " + what + " in its view");
    return t;
}

// Walks the text in runs. Each character below 128 is one key click of its Latin-1 character, and
// each maximal run at or above 128 is one commit. For "A1张三b" that gives clicks for A and 1, one
// commit of 张三, then a click for b.
void ViewDriver::typeInto(QWidget* w, const QString& text) {
    // Keys for what a keyboard types; Chinese arrives from the input method as committed text.
    int i = 0;
    while (i < text.size()) {
        if (text[i].unicode() < 128) {
            QTest::keyClick(w, text[i].toLatin1());
            ++i;
            continue;
        }
        // j stops at the next ASCII character or at the end of the text, so text.mid(i, j - i) is
        // one whole non-ASCII run.
        int j = i;
        while (j < text.size() && text[j].unicode() >= 128) ++j;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, j - i));
        QApplication::sendEvent(w, &commit);
        i = j;
    }
}

// An action is triggered directly. Anything else must be a button, and it gets a real left click,
// to which a disabled button would not react.
void ViewDriver::click() {
    if (auto* a = qobject_cast<QAction*>(target_)) {
        a->trigger();
        return;
    }
    QTest::mouseClick(as<QAbstractButton>("clicked"), Qt::LeftButton);
}

// The widget class is tested in this order: line edit, combo box, button, date edit, plain text
// edit, text edit; any other widget fails.
void ViewDriver::set(const QString& value) {
    if (auto* e = qobject_cast<QLineEdit*>(target_)) {
        if (e->isReadOnly()) fail(c_.name() + " cannot be edited");
        e->setFocus();
        // Old text is selected and erased with Backspace so that the typed value replaces it; an
        // empty field skips the key.
        if (!e->text().isEmpty()) {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Backspace);
        }
        typeInto(e, value);
        return;
    }
    if (auto* cb = qobject_cast<QComboBox*>(target_)) {
        // An editable combo is typed into through its line edit, like a plain field.
        if (cb->isEditable()) {
            cb->lineEdit()->selectAll();
            if (!cb->currentText().isEmpty()) QTest::keyClick(cb->lineEdit(), Qt::Key_Backspace);
            typeInto(cb->lineEdit(), value);
            return;
        }
        // A fixed combo accepts only an item whose text matches the value exactly; any other value
        // fails.
        const int i = cb->findText(value);
        if (i < 0) fail(c_.name() + " has no item " + value);
        // What choosing from the drop-down does.
        cb->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand and handlers
        // that wait for a person's choice run.
        Q_EMIT cb->activated(i);
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(target_)) {
        // "1" or "true" in any letter case means checked, and every other value means unchecked. A
        // button already in that state is not clicked, because a click would toggle it.
        const bool on = value == "1" || value.compare("true", Qt::CaseInsensitive) == 0;
        if (b->isChecked() == on) return;
        // Clicking a checked radio button leaves it checked, so asking to clear one fails instead
        // of clicking it.
        if (!on && qobject_cast<QRadioButton*>(b))
            fail(c_.name() + ": a radio button is cleared by choosing another");
        QTest::mouseClick(b, Qt::LeftButton);
        return;
    }
    if (auto* d = qobject_cast<QDateEdit*>(target_)) {
        // Dates must be written yyyy-MM-dd, e.g. 2026-12-01, and are set on the widget directly
        // rather than typed.
        const QDate date = QDate::fromString(value, "yyyy-MM-dd");
        if (!date.isValid()) fail("not a date: " + value);
        d->setDate(date);
        return;
    }
    // Multi-line text is replaced whole with setPlainText and is not typed key by key.
    if (auto* m = qobject_cast<QPlainTextEdit*>(target_)) {
        if (m->isReadOnly()) fail(c_.name() + " cannot be edited");
        m->setPlainText(value);
        return;
    }
    if (auto* t = qobject_cast<QTextEdit*>(target_)) {
        if (t->isReadOnly()) fail(c_.name() + " cannot be edited");
        t->setPlainText(value);
        return;
    }
    fail(c_.name() + " takes no typing");
}

// Return goes to the target widget itself; an action target has no widget and fails.
void ViewDriver::enter() {
    auto* w = qobject_cast<QWidget*>(target_);
    if (!w) fail(c_.name() + " takes no keys");
    QTest::keyClick(w, Qt::Key_Return);
}

// Takes the column before the row, while ui::viewIndex takes the row before the column.
void ViewDriver::cell(int col, int row, const QString& value) {
    auto* view = as<QAbstractItemView>("typed into");
    QModelIndex i = ui::viewIndex(view, row, col);
    if (!i.isValid()) fail(QString("%1 has no cell %2,%3").arg(c_.name()).arg(col).arg(row));
    // Focus and scrolling come first, so the cell has a visible rectangle for the click to hit.
    view->setFocus();
    view->scrollTo(i);
    // A click makes another cell current (and opens its editor); the current cell is edited
    // with F2, since a click on it would wait for a possible double click.
    if (view->currentIndex() == i && view->selectionModel()->isSelected(i))
        QTest::keyClick(view, Qt::Key_F2);
    else
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(i).center());
    settle();
    // What the click started may have changed the rows: the cell is found again.
    i = ui::viewIndex(view, row, col);
    // The cell's flags are read from the index found again after the click.
    if (!(i.flags() & Qt::ItemIsEditable)) {
        // A cell that takes no typing: the keys go nowhere, as they would for a person.
        typeInto(view, value);
        return;
    }
    // If neither the click nor F2 opened an editor, edit() opens one; only a QLineEdit editor is
    // accepted.
    if (!view->indexWidget(i)) view->edit(i);
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(i));
    if (!editor) fail(c_.name() + ": no editor opened on the cell");
    editor->selectAll();
    if (!editor->text().isEmpty()) QTest::keyClick(editor, Qt::Key_Backspace);
    typeInto(editor, value);
    // Return commits the editor's text to the model, and settle lets that commit and any refill
    // reach the view.
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
}

namespace {
// Returns the line edit of the current cell, pressing F2 when none is open. It returns null when
// there is no current cell or the editor is not a QLineEdit.
QLineEdit* openEditor(QAbstractItemView* view) {
    const QModelIndex i = view->currentIndex();
    if (!i.isValid()) return nullptr;
    if (!view->indexWidget(i)) QTest::keyClick(view, Qt::Key_F2);
    return qobject_cast<QLineEdit*>(view->indexWidget(i));
}
}  // namespace

// Unlike cell, this sends no Return, so the editor stays open for a following key step.
void ViewDriver::type(const QString& value) {
    auto* view = as<QAbstractItemView>("typed into");
    QLineEdit* editor = openEditor(view);
    if (!editor) fail(c_.name() + ": no editor on the current cell");
    editor->selectAll();
    if (!editor->text().isEmpty()) QTest::keyClick(editor, Qt::Key_Backspace);
    typeInto(editor, value);
}

// A key goes to the current cell's open editor if there is one, else to the view itself.
void ViewDriver::key(Qt::Key key) {
    auto* view = as<QAbstractItemView>("typed into");
    const QModelIndex i = view->currentIndex();
    QWidget* editor = i.isValid() ? view->indexWidget(i) : nullptr;
    QTest::keyClick(editor ? editor : view, key);
    settle();
}

// Tree nodes are matched by the integer in column 0's UserRole data, not by position; row -1 takes
// the control's itemIndex.
void ViewDriver::select(int row, int col, bool twice) {
    if (auto* tree = qobject_cast<QTreeWidget*>(target_)) {
        const int node = row >= 0 ? row : c_.itemIndex();
        QTreeWidgetItemIterator it(tree);
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == node) break;
        if (!*it) fail(QString("%1 has no node %2").arg(c_.name()).arg(node));
        tree->scrollToItem(*it);
        const QPoint p = tree->visualItemRect(*it).center();
        if (twice)
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, p);
        else
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, p);
        return;
    }
    auto* view = as<QAbstractItemView>("clicked on a row");
    // When neither the argument nor the control gives a row, the click lands 4 pixels in from the
    // viewport's bottom-left corner. It fails if a row lies there, because the click would then
    // select that row.
    if (row < 0 && c_.row() < 0) {
        // No row chosen: the person clicks below the rows.
        const QPoint below(4, view->viewport()->height() - 4);
        if (view->indexAt(below).isValid()) fail(c_.name() + " has no room below its rows");
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, below);
        else
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, below);
        return;
    }
    if (row < 0) row = c_.row();
    // Column -1 takes the control's column, raised to 0 when that is negative.
    if (col < 0) col = std::max(c_.col(), 0);
    // An index with an empty visual rect lies in a hidden column, so the loop below tries columns
    // 0 to colCount-1 until one shows.
    QModelIndex i = ui::viewIndex(view, row, col);
    // A column hidden from the person: the row is clicked where it shows.
    for (int k = 0; i.isValid() && view->visualRect(i).isEmpty() && k < c_.colCount(); ++k)
        i = ui::viewIndex(view, row, k);
    if (!i.isValid()) fail(QString("%1 shows no row %2").arg(c_.name()).arg(row));
    view->scrollTo(i);
    const QPoint p = view->visualRect(i).center();
    // The single click before the double click selects the row first.
    if (twice) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, p);
    } else {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, p);
    }
}

// The check state is written through the model only when it differs, so ticking a ticked row
// changes nothing.
void ViewDriver::check(int row, bool on) {
    auto* view = as<QAbstractItemView>("ticked");
    const QModelIndex i = ui::viewIndex(view, row, 0);
    if (!i.isValid()) fail(QString("%1 shows no row %2").arg(c_.name()).arg(row));
    // A partially checked row counts as not checked.
    if ((i.data(Qt::CheckStateRole).toInt() == Qt::Checked) == on) return;
    // What the view's check box does when it is clicked.
    view->model()->setData(i, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// Only a table view's horizontal header or a tree view's header is used. The click lands
// mid-section, e.g. a section at 100 that is 80 wide is clicked at x 140.
void ViewDriver::header(int col) {
    auto* view = as<QAbstractItemView>("sorted");
    QHeaderView* h = nullptr;
    if (auto* tv = qobject_cast<QTableView*>(view)) h = tv->horizontalHeader();
    if (auto* tr = qobject_cast<QTreeView*>(view)) h = tr->header();
    if (!h || h->isSectionHidden(col))
        fail(QString("%1 shows no header %2").arg(c_.name()).arg(col));
    const QPoint p(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
}

// The index is checked against the tab count before its tab's rectangle is clicked; the tab bar
// then turns the page.
void ViewDriver::page(int index) {
    auto* tabs = as<QTabWidget>("turned");
    if (index < 0 || index >= tabs->count())
        fail(QString("%1 has no page %2").arg(c_.name()).arg(index));
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

}  // namespace wy::test
