#pragma once
// Plays a scenario's steps on a window's real view as a person would: mouse clicks on the
// widgets and rows, keys typed into the fields, Enter, the close box. Each step acts on the
// widget bound to the named control; the logic sees only what the widgets deliver.
#include <QString>

#include "core/Window.h"

class QWidget;

namespace wy::test {

class ViewDriver {
public:
    ViewDriver(Control& c, QWidget* view);

    void click();
    void set(const QString& value);
    void enter();
    void cell(int col, int row, const QString& value);
    // Types into the grid's current cell (its editor stays open) and presses a key there.
    void type(const QString& value);
    void key(Qt::Key key);
    // Clicks (or double-clicks) a row's cell; row -1 the current row.
    void select(int row, int col, bool twice);
    void check(int row, bool on);
    void header(int col);
    void page(int index);

    // Lets queued view work (a fill shown, a focus moved) happen before the next step.
    static void settle();
    // Closes the window by its close box.
    static void closeView(QWidget* view);

private:
    template <typename T>
    T* as(const char* what) const;
    void typeInto(QWidget* w, const QString& text);

    Control& c_;
    QObject* target_;
};

}  // namespace wy::test
