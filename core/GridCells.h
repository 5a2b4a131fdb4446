#pragma once
// Moving through a grid typed row by row, as Tab and Enter do in a spreadsheet.
#include <utility>

namespace wy {

class Control;

// Whether a person can type into the cell: an editable grid, not a fixed or hidden column, not
// a header row.
bool cellEditable(const Control& grid, int row, int col);
// The next (or, backwards, the previous) editable cell after (row, col), row after row;
// {-1, -1} when there is none.
std::pair<int, int> nextEditableCell(const Control& grid, int row, int col, bool forward = true);

}  // namespace wy
