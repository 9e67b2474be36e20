/*
 * Keeps bubble ids in one flat array, row after row for y = 0, -1, -2 and so on, with row and
 * total counts that let occupied rows be found without reading cells.
 */
#include "Orbline/Scripts/Gameplay/Board/BubbleGrid.h"

void BubbleGrid::Reset(int rows) {
    if (rows < 1) rows = 1;
    cells.assign(static_cast<std::size_t>(rows) * BoardLayout::ROW_CELLS, -1);
    rowCounts.assign(rows, 0);
    total = 0;
}

void BubbleGrid::Put(int x, int y, int id) {
    if (y > 0 || x < 0 || x >= BoardLayout::ROW_CELLS) return;
    const int row = -y;
    // Row 12 of a 12-row grid grows it to 20 rows; old cells keep their index because the row
    // width is fixed.
    if (row >= static_cast<int>(rowCounts.size())) {
        const int rows = row + 8;
        cells.resize(static_cast<std::size_t>(rows) * BoardLayout::ROW_CELLS, -1);
        rowCounts.resize(rows, 0);
    }
    int& cell = cells[row * BoardLayout::ROW_CELLS + x];
    if (cell < 0) {
        ++rowCounts[row];
        ++total;
    }
    cell = id;
}

void BubbleGrid::Take(int x, int y, int id) {
    // The id check keeps a late removal from emptying a cell that another bubble has since taken.
    if (At(x, y) != id || id < 0) return;
    const int row = -y;
    cells[row * BoardLayout::ROW_CELLS + x] = -1;
    --rowCounts[row];
    --total;
}

bool BubbleGrid::OccupiedRows(int& lowestY, int& highestY) const {
    if (total == 0) return false;
    const int rows = static_cast<int>(rowCounts.size());
    int highest = 0;
    while (highest < rows && rowCounts[highest] == 0) ++highest;
    int lowest = rows - 1;
    while (lowest > highest && rowCounts[lowest] == 0) --lowest;
    lowestY = -lowest;
    highestY = -highest;
    return true;
}
