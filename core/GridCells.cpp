/*
 * Decides which grid cells a person can type into and finds the next such cell, treating the cells
 * as one row-major index so that moving past a row's end continues on the next row.
 */
#include "core/GridCells.h"

#include "core/Control.h"

namespace wy {

bool cellEditable(const Control& grid, int row, int col) {
    return grid.editableCells() && !grid.readOnly() && row >= grid.fixedRows() &&
           row < grid.rowCount() && col >= grid.fixedCols() && col < grid.colCount() &&
           grid.colWidth(col) > 0;
}

std::pair<int, int> nextEditableCell(const Control& grid, int row, int col, bool forward) {
    const int cols = grid.colCount();
    if (cols == 0) return {-1, -1};
    const int first = grid.fixedRows() * cols, end = grid.rowCount() * cols;
    // A start on a fixed row or at col -1 sits just outside the range, so the first step lands on
    // the first or last non-fixed cell; e.g. 3 columns and 1 fixed row going forward start at pos
    // 2 and step to 3, which is row 1, col 0.
    int pos = row < grid.fixedRows() || col < 0 ? (forward ? first - 1 : end) : row * cols + col;
    for (pos += forward ? 1 : -1; pos >= first && pos < end; pos += forward ? 1 : -1)
        if (cellEditable(grid, pos / cols, pos % cols)) return {pos / cols, pos % cols};
    return {-1, -1};
}

}  // namespace wy
