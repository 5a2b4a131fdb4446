#pragma once
// The one binder between a headless window and its Qt view: controls and widgets are matched by
// name; values, states, items and grids flow both ways, widget signals call the handlers.
#include <QObject>
#include <QPointer>
#include <vector>

#include "core/Window.h"

class QWidget;
class QAbstractItemView;
class QModelIndex;

namespace wy::ui {

// Whether a widget (or action) is of a kind that can show a control of this kind.
bool widgetFits(ControlKind kind, QObject* object);
// The widget or action named after the control inside a view.
QObject* findBound(QWidget* root, const QString& name);

// A grid's or list's view index of the control's cell (row in the control's own numbering,
// through any sorting of the view); invalid when the view does not show it.
QModelIndex viewIndex(const QAbstractItemView* view, int row, int col);
// The control's row and column of a view index.
int controlRow(const QAbstractItemView* view, const QModelIndex& index);
int controlCol(const QAbstractItemView* view, const QModelIndex& index);
// The control a grid's or list's view shows.
Control* boundControl(const QAbstractItemView* view);
// A column width of the old forms (Control::colWidth) as the view shows it.
int shownColumnWidth(int width);

class Binder : public QObject {
    Q_OBJECT
public:
    // Binds every control of the window to the widget of the same name under root. A control
    // without a widget is left unbound (and reported by the view test).
    Binder(Window& window, QWidget* root);

    // Brings every widget up to its control's state.
    void syncAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind(Control& c, QObject* target);
    void bindItems(Control& c, QAbstractItemView* view);
    void sync(Control& c, QObject* target);
    void syncItems(Control& c, QAbstractItemView* view);
    Control* controlOf(QObject* watched) const;

    Window& window_;
    QWidget* root_;
    std::vector<std::pair<Control*, QPointer<QObject>>> bound_;
    int syncing_ = 0;
    // Rows taken from a view's selection so far, and that count when the mouse went down: a
    // click that selected nothing new (the row was selected already) still counts as a click.
    int taken_ = 0;
    int takenAtPress_ = -1;
};

}  // namespace wy::ui
