/*
 * Ties a Window's controls to the Qt widgets and actions of a form that carry the same object
 * names, when the widget's type fits the control's kind. Each binding runs both ways: a control's
 * changed signal makes sync push its state into the widget, and user signals from the widget go
 * back through Window::userSet or Window::fire. The syncing_ counter is raised during every sync,
 * and the handlers check it, so signals that the widgets raise while being updated never reach the
 * window as user acts. Grids and lists show a ControlModel behind a SortProxy; viewIndex and
 * controlRow translate between view indexes and control rows, which are offset by firstRow. An
 * event filter adds hints, Enter, Space and double clicks below the rows.
 */
#include "ui/Binder.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "ui/ControlModel.h"

namespace wy::ui {

namespace {
// Column widths are given in the old forms' pixels, laid out for a smaller font.
constexpr double kWidthScale = 1.25;
}  // namespace

// For example, a width of 80 is shown as 100 pixels, and 0 stays 0.
int shownColumnWidth(int width) {
    return int(width * kWidthScale);
}

// A check box and a radio button are also QAbstractButton, and a QTreeWidget is also a QTreeView,
// so these exclusions keep each widget for one kind only. A control whose widget fails the test
// stays unbound.
bool widgetFits(ControlKind kind, QObject* o) {
    switch (kind) {
        case ControlKind::Button:
            return qobject_cast<QAbstractButton*>(o) && !qobject_cast<QCheckBox*>(o) &&
                   !qobject_cast<QRadioButton*>(o);
        case ControlKind::Edit:
            return qobject_cast<QLineEdit*>(o);
        case ControlKind::Memo:
            return qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o);
        case ControlKind::Combo:
            return qobject_cast<QComboBox*>(o);
        case ControlKind::Check:
            return qobject_cast<QCheckBox*>(o);
        case ControlKind::Radio:
            return qobject_cast<QRadioButton*>(o);
        case ControlKind::Label:
            return qobject_cast<QLabel*>(o);
        case ControlKind::Grid:
            return qobject_cast<QTableView*>(o);
        case ControlKind::ListView:
            return (qobject_cast<QTreeView*>(o) && !qobject_cast<QTreeWidget*>(o)) ||
                   qobject_cast<QTableView*>(o);
        case ControlKind::Tree:
            return qobject_cast<QTreeWidget*>(o);
        case ControlKind::Pages:
            return qobject_cast<QTabWidget*>(o);
        case ControlKind::Status:
            return qobject_cast<QStatusBar*>(o);
        case ControlKind::Date:
            return qobject_cast<QDateEdit*>(o);
        case ControlKind::MenuItem:
            return qobject_cast<QAction*>(o);
    }
    // Reached only for a kind value outside the listed cases.
    return false;
}

// Widgets are searched before actions, in all descendants. When several share a name, the first
// that findChild returns is taken.
QObject* findBound(QWidget* root, const QString& name) {
    if (QWidget* w = root->findChild<QWidget*>(name)) return w;
    if (QAction* a = root->findChild<QAction*>(name)) return a;
    return nullptr;
}

namespace {
// A view set up by bindItems has a SortProxy as its model, and a ControlModel as the proxy's
// source. Both helpers return nullptr for any other view.
SortProxy* proxyOf(const QAbstractItemView* view) {
    return qobject_cast<SortProxy*>(view->model());
}
ControlModel* modelOf(const QAbstractItemView* view) {
    if (SortProxy* p = proxyOf(view)) return qobject_cast<ControlModel*>(p->sourceModel());
    return nullptr;
}
// Both Return and the keypad's Enter count. The keypad modifier is allowed, but Shift, Ctrl or Alt
// make it a different key.
bool isEnterKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Space ticks or unticks the current row of a list with check boxes, whichever of its cells is
// current: the box is in the first column only, where Qt alone would look for it.
bool toggleCurrentRow(QAbstractItemView* view, const Control* c) {
    // When it returns false, the Space key goes on to the view's own handling, as for a list
    // without check boxes or a disabled box.
    const QModelIndex current = view->currentIndex();
    if (!c || !c->checkBoxes() || !current.isValid()) return false;
    const QModelIndex box = current.siblingAtColumn(0);
    if (!(box.flags() & Qt::ItemIsUserCheckable) || !(box.flags() & Qt::ItemIsEnabled))
        return false;
    const bool on = box.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    view->model()->setData(box, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    return true;
}

// Called only from the KeyPress case of the filter, where the cast holds. Any modifier makes it
// false.
bool isSpaceKey(QEvent* event) {
    auto* k = static_cast<QKeyEvent*>(event);
    return k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier;
}

}  // namespace

// The model is flushed first so that its row count is current. The control's row is then shifted
// by firstRow: with firstRow 1, control row 3 is model row 2. Anything out of range gives an
// invalid index.
QModelIndex viewIndex(const QAbstractItemView* view, int row, int col) {
    ControlModel* model = modelOf(view);
    if (!model) return {};
    model->flush();
    const int r = row - model->firstRow();
    if (r < 0 || r >= model->rowCount() || col < 0 || col >= model->columnCount()) return {};
    return proxyOf(view)->mapFromSource(model->index(r, col));
}

// The inverse of viewIndex: the proxy index is mapped back to the unsorted model row, and firstRow
// is added. Returns -1 for an unbound view or an invalid index.
int controlRow(const QAbstractItemView* view, const QModelIndex& index) {
    ControlModel* model = modelOf(view);
    if (!model || !index.isValid()) return -1;
    return proxyOf(view)->mapToSource(index).row() + model->firstRow();
}

Control* boundControl(const QAbstractItemView* view) {
    ControlModel* model = modelOf(view);
    return model ? &model->control() : nullptr;
}

// Columns need no mapping: the proxy only reorders rows.
int controlCol(const QAbstractItemView* view, const QModelIndex& index) {
    return index.isValid() ? index.column() : -1;
}

// Parented to root, so the Binder goes away with the form it binds.
Binder::Binder(Window& window, QWidget* root) : QObject(root), window_(window), root_(root) {
    // Enter never presses a button by accident: only the window's own default button (its OK)
    // answers Enter; fields move on to the next field.
    for (QPushButton* b : root->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Controls with no widget of their name, or with a widget of the wrong type, are skipped and
    // have no on-screen counterpart.
    for (Control* c : window.controls()) {
        QObject* target = findBound(root, c->name());
        if (!target || !widgetFits(c->kind(), target)) continue;
        bind(*c, target);
    }
    connect(&window, &Window::focusRequested, this, [this](Control* c) {
        // After the current event, so that a dialog shown since can take the focus too.
        QTimer::singleShot(0, this, [this, c] {
            // Matched by Control pointer. The QPointer is null once its widget is deleted, and
            // such entries are passed over.
            for (auto& [ctl, obj] : bound_)
                if (ctl == c && obj)
                    if (auto* w = qobject_cast<QWidget*>(obj.data())) w->setFocus();
        });
    });
    // The first sync puts the state that the logic set before binding onto the widgets.
    syncAll();
}

void Binder::syncAll() {
    for (auto& [c, obj] : bound_)
        if (obj) sync(*c, obj);
}

// A linear search of bound_. A list's viewport is not in bound_, so a viewport yields nullptr
// here.
Control* Binder::controlOf(QObject* watched) const {
    for (auto& [c, obj] : bound_)
        if (obj == watched) return c;
    return nullptr;
}

// Returns true only where it consumed the event, that is, a Space that toggled a row or an Enter
// the window took. Everything else goes on to Qt.
bool Binder::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
            // Entering a bound widget shows its hint through the window, and leaving it clears the
            // hint.
            if (Control* c = controlOf(watched))
                window_.ApplicationHint(event->type() == QEvent::Enter ? c->hint() : QString());
            break;
        case QEvent::MouseButtonPress:
            takenAtPress_ = taken_;  // a list's viewport
            break;
        case QEvent::MouseButtonDblClick:
            // A double click below the rows still reaches the window (it says to pick a row).
            if (auto* view = qobject_cast<QAbstractItemView*>(watched->parent()))
                if (!view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint())
                         .isValid())
                    if (Control* c = controlOf(view))
                        window_.fire(c->name(), Event::DblClick, {c->row(), c->col()});
            break;
        case QEvent::KeyPress:
            // Space on a list that toggles nothing falls through, so Qt handles it as usual.
            if (isSpaceKey(event))
                if (auto* view = qobject_cast<QAbstractItemView*>(watched))
                    if (toggleCurrentRow(view, controlOf(view))) return true;
            if (isEnterKey(event)) {
                Control* c = controlOf(watched);
                if (!c) break;
                switch (c->kind()) {
                    case ControlKind::Edit:
                    case ControlKind::Combo:
                    case ControlKind::Date:
                    case ControlKind::Check:
                    case ControlKind::Radio:
                        window_.pressEnter(*c);
                        return true;
                    case ControlKind::Grid:
                    case ControlKind::ListView:
                        // Only where the window does something with a row's Enter (opens it);
                        // otherwise the list keeps its own (a grid's Enter moves down).
                        if (window_.fire(c->name(), Event::Enter, {c->row(), c->col()}))
                            return true;
                        break;
                    default:
                        break;
                }
            }
            break;
        default:
            break;
    }
    return false;
}

void Binder::bind(Control& c, QObject* target) {
    bound_.emplace_back(&c, target);
    // The QPointer keeps a deleted widget from being synced when its control changes later.
    QPointer<QObject> guard(target);
    connect(&c, &Control::changed, this, [this, &c, guard] {
        if (guard) sync(c, guard);
    });
    if (auto* w = qobject_cast<QWidget*>(target)) w->installEventFilter(this);
    Window* win = &window_;
    const QString name = c.name();
    // Captures the window and the name rather than the Control, and drops the event while a sync
    // is running.
    auto fire = [this, win, name](Event e, EventArgs a = {}) {
        if (syncing_) return;
        win->fire(name, e, a);
    };

    switch (c.kind()) {
        case ControlKind::Button: {
            auto* b = qobject_cast<QAbstractButton*>(target);
            // The constructor cleared the default flag on every push button; only the window's
            // default button gets it back.
            if (auto* p = qobject_cast<QPushButton*>(b)) p->setDefault(&c == win->defaultButton());
            connect(b, &QAbstractButton::clicked, this, [fire] { fire(Event::Click); });
            break;
        }
        case ControlKind::Edit: {
            auto* e = qobject_cast<QLineEdit*>(target);
            // textEdited comes only from user typing, not from setText in sync. For an upper-case
            // field, typing "ab" is shown and stored as "AB", and the cursor stays where it was.
            connect(e, &QLineEdit::textEdited, this, [this, e, &c, win](const QString& t) {
                if (syncing_) return;
                QString v = c.upperCase() ? t.toUpper() : t;
                if (v != t) {
                    int pos = e->cursorPosition();
                    e->setText(v);
                    e->setCursorPosition(pos);
                }
                win->userSet(c, v);
            });
            break;
        }
        case ControlKind::Memo: {
            if (auto* m = qobject_cast<QPlainTextEdit*>(target))
                connect(m, &QPlainTextEdit::textChanged, this, [this, m, &c, win] {
                    if (!syncing_) win->userSet(c, m->toPlainText());
                });
            else if (auto* t = qobject_cast<QTextEdit*>(target))
                connect(t, &QTextEdit::textChanged, this, [this, t, &c, win] {
                    if (!syncing_) win->userSet(c, t->toPlainText());
                });
            break;
        }
        case ControlKind::Combo: {
            auto* cb = qobject_cast<QComboBox*>(target);
            // activated comes only from the user's choice. editTextChanged also fires when sync
            // sets the text, which the comparison with c.text() drops when the texts agree.
            connect(cb, &QComboBox::activated, this, [this, &c, win](int i) {
                if (syncing_) return;
                c.setItemIndex(i);
                win->fire(c.name(), Event::Change);
            });
            connect(cb, &QComboBox::editTextChanged, this, [this, cb, &c, win](const QString& t) {
                if (syncing_ || !cb->isEditable() || t == c.text()) return;
                c.setText(t);
                win->fire(c.name(), Event::Change);
            });
            break;
        }
        case ControlKind::Check:
        case ControlKind::Radio: {
            auto* b = qobject_cast<QAbstractButton*>(target);
            connect(b, &QAbstractButton::clicked, this, [this, &c, win, fire](bool on) {
                if (syncing_) return;
                win->userSet(c, on ? "true" : "false");
                fire(Event::Click);
            });
            break;
        }
        case ControlKind::Grid:
        case ControlKind::ListView:
            bindItems(c, qobject_cast<QAbstractItemView*>(target));
            break;
        case ControlKind::Tree: {
            // The node number comes from Qt::UserRole, where sync stored each node's index. Select
            // is fired before Click.
            auto* tree = qobject_cast<QTreeWidget*>(target);
            connect(tree, &QTreeWidget::currentItemChanged, this,
                    [this, &c, fire](QTreeWidgetItem* item) {
                        if (syncing_ || !item) return;
                        int node = item->data(0, Qt::UserRole).toInt();
                        c.setItemIndex(node);
                        fire(Event::Select, {node, 0});
                        fire(Event::Click, {node, 0});
                    });
            break;
        }
        case ControlKind::Pages: {
            auto* tabs = qobject_cast<QTabWidget*>(target);
            connect(tabs, &QTabWidget::currentChanged, this, [this, &c, fire](int i) {
                // Also drops changes back to the page the control already has, so a sync that sets
                // the same page fires nothing.
                if (syncing_ || i == c.itemIndex()) return;
                c.setItemIndex(i);
                fire(Event::Change);
            });
            break;
        }
        case ControlKind::Date: {
            auto* d = qobject_cast<QDateEdit*>(target);
            connect(d, &QDateEdit::dateChanged, this, [this, &c, win](const QDate& date) {
                // The control's text holds dates as yyyy-MM-dd, the same format sync reads back.
                if (!syncing_) win->userSet(c, date.toString("yyyy-MM-dd"));
            });
            break;
        }
        case ControlKind::MenuItem: {
            auto* a = qobject_cast<QAction*>(target);
            connect(a, &QAction::triggered, this, [fire] { fire(Event::Click); });
            break;
        }
        case ControlKind::Label:
        case ControlKind::Status:
            break;
    }
}

void Binder::bindItems(Control& c, QAbstractItemView* view) {
    // The model and the proxy are children of the view and are deleted with it.
    auto* model = new ControlModel(c, view);
    auto* proxy = new SortProxy(view);
    // Without this, an edited cell could jump to another row while it is being typed in.
    proxy->setDynamicSortFilter(false);  // rows stay where they are while a person types
    proxy->setSourceModel(model);
    view->setModel(proxy);
    view->viewport()->installEventFilter(this);
    Window* win = &window_;
    const QString name = c.name();
    auto fire = [this, win, name](Event e, EventArgs a = {}) {
        if (!syncing_) win->fire(name, e, a);
    };
    connect(model, &ControlModel::cellEdited, this, [fire](int row, int col) {
        fire(Event::Change, {row, col});
    });
    connect(model, &ControlModel::rowChecked, this, [fire](int row) {
        // -1 as the column, since a tick belongs to the whole row.
        fire(Event::Check, {row, -1});
    });
    // The row a person reached, by click or keys. Qt makes a clicked row current before it
    // selects it, so the row is taken when it is both, whichever signal comes last.
    auto take = [this, &c, view, fire](QModelIndex index, bool clicked) {
        // A selection change reports the current index, and a current change reports the
        // selection, so either order ends on the same row. The first selected index stands in when
        // the current one is not selected.
        if (syncing_) return;
        QItemSelectionModel* sel = view->selectionModel();
        if (!index.isValid()) index = sel->currentIndex();
        if (!index.isValid() || !sel->isSelected(index)) {
            const QModelIndexList chosen = sel->selectedIndexes();
            if (chosen.isEmpty()) return;
            index = chosen.first();
        }
        const int row = controlRow(view, index), col = controlCol(view, index);
        // Signals for a cell already taken fire nothing again. Only a click repeats Select and
        // Click for the same cell.
        if (!clicked && row == c.row() && col == c.col()) return;
        // Counts takes, so the clicked handler can tell whether the press already moved the
        // selection.
        ++taken_;
        c.setCurrent(row, col);
        fire(Event::Select, {row, col});
        fire(Event::Click, {row, col});
    };
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [take] { take({}, false); });
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [take] { take({}, false); });
    // A click that changed the row was already handled through the selection signals; counting
    // taken_ keeps it from firing twice.
    connect(view, &QAbstractItemView::clicked, this, [this, take](const QModelIndex& i) {
        // A click on the row that was selected already: nothing new was taken since the press.
        if (taken_ == takenAtPress_) take(i, true);
    });
    connect(view, &QAbstractItemView::doubleClicked, this, [&c, view, fire](const QModelIndex& i) {
        // Unlike take, this sets the control's cell even when the row was already current.
        const int row = controlRow(view, i), col = controlCol(view, i);
        c.setCurrent(row, col);
        fire(Event::DblClick, {row, col});
    });
    QHeaderView* header = nullptr;
    if (auto* tv = qobject_cast<QTableView*>(view)) header = tv->horizontalHeader();
    if (auto* tr = qobject_cast<QTreeView*>(view)) header = tr->header();
    if (!header) return;
    header->setSectionsClickable(true);
    connect(header, &QHeaderView::sectionClicked, this, [this, win, name, header, proxy](int col) {
        if (syncing_) return;
        // A HeaderClick handler in the window replaces sorting completely; row -1 marks the
        // header.
        if (win->hasHandler(name, Event::HeaderClick)) {
            win->fire(name, Event::HeaderClick, {-1, col});
            return;
        }
        // No sorting of its own: the view sorts, the control's rows keep their numbers.
        const Qt::SortOrder order =
            proxy->sortColumn() == col && proxy->sortOrder() == Qt::AscendingOrder
                ? Qt::DescendingOrder
                : Qt::AscendingOrder;
        proxy->sort(col, order);
        header->setSortIndicatorShown(true);
        header->setSortIndicator(col, order);
    });
}

void Binder::syncItems(Control& c, QAbstractItemView* view) {
    // Views without a ControlModel are left alone.
    ControlModel* model = modelOf(view);
    if (!model) return;
    model->flush();
    auto* tv = qobject_cast<QTableView*>(view);
    auto* tr = qobject_cast<QTreeView*>(view);
    // Widths only when the logic changes them, so that a column the person widened stays so.
    const QVariant widths = QVariant::fromValue(c.colWidths());
    const int cols = model->columnCount();
    // The last widths and column count applied are kept as properties on the view, so the widths
    // are reapplied only when either changes.
    if (view->property("wyWidths") != widths || view->property("wyCols").toInt() != cols) {
        view->setProperty("wyWidths", widths);
        view->setProperty("wyCols", cols);
        for (int col = 0; col < cols; ++col) {
            const int width = c.colWidth(col);
            const int scaled = shownColumnWidth(width);
            if (tv) {
                // A width of 0 hides the column; hidden columns keep whatever width they had.
                tv->setColumnHidden(col, width == 0);
                if (width > 0) tv->setColumnWidth(col, scaled);
            }
            if (tr) {
                tr->setColumnHidden(col, width == 0);
                if (width > 0) tr->setColumnWidth(col, scaled);
            }
        }
    }
    // Makes a list view read its header texts again on every sync.
    if (c.kind() == ControlKind::ListView && cols > 0)
        Q_EMIT model->headerDataChanged(Qt::Horizontal, 0, cols - 1);
    view->setEditTriggers(c.editableCells() ? QAbstractItemView::AllEditTriggers
                                            : QAbstractItemView::NoEditTriggers);
    // A column of -1 is taken as column 0, so a row alone still selects.
    const QModelIndex want = viewIndex(view, c.row(), std::max(c.col(), 0));
    const QModelIndex now = view->currentIndex();
    if (!want.isValid()) {
        // Only a list view with no row loses its selection; a grid keeps whatever cell it shows.
        if (c.kind() == ControlKind::ListView && c.row() < 0) view->selectionModel()->clear();
    } else if (controlRow(view, now) != c.row() ||
               (c.kind() == ControlKind::Grid && now.column() != want.column()) ||
               !view->selectionModel()->isSelected(now)) {
        // Runs inside sync, so the take lambda returns early and this move fires no Select or
        // Click.
        view->setCurrentIndex(want);
    }
}

void Binder::sync(Control& c, QObject* target) {
    // A counter, not a flag, so that a sync running inside another sync does not end the
    // suppression early. The destructor lowers it on every return path.
    ++syncing_;
    struct Done {
        int& n;
        ~Done() { --n; }
    } done{syncing_};

    // Actions get text, visibility and enabled state only; an action that opens a submenu also
    // renames that menu.
    if (auto* a = qobject_cast<QAction*>(target)) {
        a->setText(c.caption());
        a->setVisible(c.visible());
        a->setEnabled(c.enabled());
        if (a->menu()) a->menu()->setTitle(c.caption());
        return;
    }
    auto* w = qobject_cast<QWidget*>(target);
    if (!w) return;
    w->setEnabled(c.enabled());
    // Hidden only when the logic hides it; visible ones follow their parents.
    if (!c.visible())
        w->setVisible(false);
    else if (w->isHidden() && w->parentWidget() && !qobject_cast<QTabWidget*>(w->parentWidget()))
        w->setVisible(true);
    // An empty hint leaves any tooltip the widget already had.
    if (!c.hint().isEmpty()) w->setToolTip(c.hint());

    switch (c.kind()) {
        case ControlKind::Button:
            qobject_cast<QAbstractButton*>(w)->setText(c.caption());
            break;
        case ControlKind::Label:
            qobject_cast<QLabel*>(w)->setText(c.caption());
            break;
        case ControlKind::Edit: {
            auto* e = qobject_cast<QLineEdit*>(w);
            if (e->text() != c.text()) e->setText(c.text());
            e->setReadOnly(c.readOnly());
            // 0 or less means no limit, given as Qt's own default of 32767 characters.
            e->setMaxLength(c.maxLength() > 0 ? c.maxLength() : 32767);
            e->setEchoMode(c.password() ? QLineEdit::Password : QLineEdit::Normal);
            break;
        }
        case ControlKind::Memo:
            if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
                if (m->toPlainText() != c.text()) m->setPlainText(c.text());
                m->setReadOnly(c.readOnly());
            } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
                if (t->toPlainText() != c.text()) t->setPlainText(c.text());
                t->setReadOnly(c.readOnly());
            }
            break;
        case ControlKind::Combo: {
            auto* cb = qobject_cast<QComboBox*>(w);
            QStringList current;
            for (int i = 0; i < cb->count(); ++i) current << cb->itemText(i);
            // The list is rebuilt only when the texts differ. Clearing it changes the current
            // index, which is why the index is set afterwards.
            if (current != c.items()) {
                cb->clear();
                cb->addItems(c.items());
            }
            cb->setEditable(c.editable());
            cb->setCurrentIndex(c.itemIndex());
            if (c.editable() && cb->currentText() != c.text()) cb->setEditText(c.text());
            break;
        }
        case ControlKind::Check:
        case ControlKind::Radio: {
            auto* b = qobject_cast<QAbstractButton*>(w);
            b->setText(c.caption());
            b->setChecked(c.checked());
            break;
        }
        case ControlKind::Grid:
        case ControlKind::ListView:
            syncItems(c, qobject_cast<QAbstractItemView*>(w));
            break;
        case ControlKind::Tree: {
            auto* tree = qobject_cast<QTreeWidget*>(w);
            // The tree is rebuilt on every sync. A node whose parent index is not yet built
            // (parent -1, or a parent listed after it) becomes a top-level node.
            tree->clear();
            std::vector<QTreeWidgetItem*> items;
            for (int i = 0; i < c.nodeCount(); ++i) {
                int parent = c.nodeParent(i);
                QTreeWidgetItem* item = parent >= 0 && parent < int(items.size())
                                            ? new QTreeWidgetItem(items[parent])
                                            : new QTreeWidgetItem(tree);
                item->setText(0, c.item(i));
                item->setData(0, Qt::UserRole, i);
                items.push_back(item);
            }
            if (c.expanded()) tree->expandAll();
            if (c.itemIndex() >= 0 && c.itemIndex() < int(items.size()))
                tree->setCurrentItem(items[c.itemIndex()]);
            break;
        }
        case ControlKind::Pages: {
            auto* tabs = qobject_cast<QTabWidget*>(w);
            // Tabs are only renamed and never added or removed; surplus names or tabs are ignored.
            for (int i = 0; i < tabs->count() && i < c.items().size(); ++i)
                tabs->setTabText(i, c.items()[i]);
            if (c.itemIndex() >= 0 && c.itemIndex() < tabs->count())
                tabs->setCurrentIndex(c.itemIndex());
            break;
        }
        case ControlKind::Status: {
            auto* bar = qobject_cast<QStatusBar*>(w);
            auto labels = bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            // Labels are added as needed and never removed. Only the last new label stretches, and
            // labels beyond the item count keep their old text.
            while (labels.size() < c.items().size()) {
                auto* l = new QLabel(bar);
                l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                l->setMinimumWidth(60);
                bar->addPermanentWidget(l, labels.size() == c.items().size() - 1 ? 1 : 0);
                labels.append(l);
            }
            for (int i = 0; i < c.items().size(); ++i) labels[i]->setText(c.items()[i]);
            break;
        }
        case ControlKind::Date: {
            auto* d = qobject_cast<QDateEdit*>(w);
            // Text that is not a valid yyyy-MM-dd date leaves the shown date unchanged.
            QDate date = QDate::fromString(c.text(), "yyyy-MM-dd");
            if (date.isValid() && d->date() != date) d->setDate(date);
            d->setReadOnly(c.readOnly());
            break;
        }
        case ControlKind::MenuItem:
            break;
    }
}

}  // namespace wy::ui
