#pragma once
// Which bubble of the board's list stands in each cell. The board keeps it in step with its list, so a cell
// lookup, the contact test and the measuring need no walk over the list; the answers are the same.
#include <cstddef>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"

class BubbleGrid {
public:
    /// Empties the grid and makes room for `rows` rows (it grows when a shot lands lower).
    void Reset(int rows);
    /// The bubble id in cell (x, y), -1 for none or a cell outside the grid.
    int At(int x, int y) const {
        if (y > 0 || x < 0 || x >= BoardLayout::ROW_CELLS) return -1;
        const int row = -y;
        if (row >= static_cast<int>(rowCounts.size())) return -1;
        return cells[row * BoardLayout::ROW_CELLS + x];
    }
    void Put(int x, int y, int id);
    /// Empties the cell when it holds `id`.
    void Take(int x, int y, int id);
    /// Lowest and highest occupied rows; false when the grid is empty.
    bool OccupiedRows(int& lowestY, int& highestY) const;
    int Rows() const { return static_cast<int>(rowCounts.size()); }

private:
    std::vector<int> cells;
    std::vector<int> rowCounts;
    int total = 0;
};
