#pragma once
// A board as the rules take it: the row-parity flag and the bubble codes, row by row from the ceiling down.
//
// From a board file (its `MapData`): `isStartWithLeft` is the file's flag, `rows.size()` is `MapSizeY`, and each
// `BubbleData` entry {x, y, code} is `rows[-y][x] = code`. `BubbleData()` gives the entries back in the file's
// order (ceiling row first, left to right), which is the order the board loads them in; `FromBubbleData` builds a
// layout from a `MapData`'s fields.
#include <array>
#include <vector>

struct BoardLayout {
    /// Cells of a full row; a shifted row uses the first ten.
    static constexpr int ROW_CELLS = 11;

    bool isStartWithLeft = false;
    /// rows[k] is row y = -k; a cell holds a bubble code, 0 for an empty cell.
    std::vector<std::array<int, ROW_CELLS>> rows;

    int MapSizeY() const { return static_cast<int>(rows.size()); }
    /// A row is shifted (half a cell to the right, ten cells) when its parity equals the flag; -1 counts as odd.
    static bool IsShiftedRow(int y, bool isStartWithLeft) { return (y & 1) == (isStartWithLeft ? 1 : 0); }
    static int RowCells(int y, bool isStartWithLeft) { return IsShiftedRow(y, isStartWithLeft) ? ROW_CELLS - 1 : ROW_CELLS; }

    /// The filled cells as {x, y, code}, ceiling row first and left to right within a row.
    std::vector<std::array<int, 3>> BubbleData() const;
    /// A layout of `mapSizeY` rows holding the given entries; entries outside their row are logged and skipped.
    static BoardLayout FromBubbleData(bool isStartWithLeft, int mapSizeY, const std::vector<std::array<int, 3>>& entries);
};
