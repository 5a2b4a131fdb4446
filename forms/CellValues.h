#pragma once
// Reading the numbers and dates that a person types or pastes into a grid. A value that is not
// what its column holds is refused (CellError), never written as text into a number column and
// never rounded into something else.
#include <QString>
#include <optional>
#include <stdexcept>

#include "db/Money.h"
#include "db/TypedNumber.h"

namespace wy {

// A grid cell whose text does not fit its column; the window points the person at it and shows
// the text ("面积最多3位小数:88.1234").
class CellError : public std::runtime_error {
public:
    CellError(int col, int row, const QString& text)
        : std::runtime_error(text.toStdString()), col(col), row(row) {}
    int col, row;
};

// A cell holding a number of the column's format; `what` names the column in the refusal
// ("面积"). Empty text is refused too: a layout or owner row always states its numbers.
Decimal cellDecimal(const QString& text, NumberFormat format, int col, int row,
                    const QString& what);
Money cellMoney(const QString& text, NumberFormat format, int col, int row, const QString& what);
// A text cell for `table`.`column`, trimmed; refused when longer than the column takes (its
// declared VARCHAR length), which SQLite would keep and the office server refuse.
QString cellText(const QString& text, const QString& table, const QString& column, int col,
                 int row);
// A whole number (a key, a count); nothing for anything else.
std::optional<qint64> cellInteger(const QString& text);
// "YYYY-MM-DD" from the forms a spreadsheet gives ("2020-9-1", "2020/9/1", "2020.9.1",
// "2020年9月1日", "2020-09-01 00:00:00"); empty text stays empty; nothing for text that is no date.
std::optional<QString> cellDate(const QString& text);

}  // namespace wy
