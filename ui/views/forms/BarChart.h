#pragma once
// A horizontal bar chart of a window's hidden chart rows (a grid control: name, value per
// row), redrawn whenever the window refills them. The value is a count or an amount as text;
// its double is only a bar's length on the screen.
#include <QColor>
#include <QString>

class QWidget;

namespace wy {
class Control;
}

namespace wy::ui {

struct BarChartLook {
    QString title;
    QString series;
    QColor color;  // invalid: the theme's
    bool axes = true;  // false: no axis lines and no value scale; the bars keep their names
};

QWidget* barChart(Control& rows, const BarChartLook& look);

}  // namespace wy::ui
