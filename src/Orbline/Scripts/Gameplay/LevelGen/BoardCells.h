#pragma once
// Cell geometry of a board as the generator works with it: rows k = 0 (the ceiling) downwards, i.e. y = -k; a
// row is shifted (ten cells, half a cell to the right) or full (eleven cells) by the board's parity flag. The
// neighbours are the board's six in its order (left, upper left, upper right, right, lower left, lower right), and
// the mirror image of a cell is the cell at the same height on the other side of the board's middle.
#include <array>
#include <cstddef>

#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"

struct BoardCell {
    int x = 0;
    int k = 0;  ///< row from the ceiling: y = -k
    bool operator==(const BoardCell&) const = default;
};

class BoardCells {
public:
    static constexpr double MIDDLE = 5.0;

    static bool Shifted(int k, bool isStartWithLeft) { return BoardLayout::IsShiftedRow(-k, isStartWithLeft); }
    static int Cells(int k, bool isStartWithLeft) { return BoardLayout::RowCells(-k, isStartWithLeft); }
    /// The cell's centre across the board, in cells: 0 (leftmost full-row cell) .. 10.
    static double Across(int x, int k, bool isStartWithLeft) { return x + (Shifted(k, isStartWithLeft) ? 0.5 : 0.0); }
    static int Mirror(int x, int k, bool isStartWithLeft) { return Cells(k, isStartWithLeft) - 1 - x; }
    static bool Inside(const BoardLayout& layout, int x, int k) {
        return k >= 0 && k < layout.MapSizeY() && x >= 0 && x < Cells(k, layout.isStartWithLeft);
    }
    static int& At(BoardLayout& layout, int x, int k) {
        return layout.rows[static_cast<size_t>(k)][static_cast<size_t>(x)];
    }
    static int At(const BoardLayout& layout, int x, int k) {
        return layout.rows[static_cast<size_t>(k)][static_cast<size_t>(x)];
    }
    /// The six neighbour cells (some may lie outside the board).
    static std::array<BoardCell, 6> Neighbours(int x, int k, bool isStartWithLeft) {
        const bool shifted = Shifted(k, isStartWithLeft);
        const int a = shifted ? 0 : 1;
        const int b = shifted ? 1 : 0;
        return {{{x - 1, k}, {x - a, k - 1}, {x + b, k - 1}, {x + 1, k}, {x - a, k + 1}, {x + b, k + 1}}};
    }
};
