#pragma once
// Board files as text, both ways: a layout written in the board-file layout (21 comma-separated columns, the lowest
// row first, a full row in the even columns 20 .. 0 and a shifted row in the odd columns 19 .. 1, column 20 holding
// the leftmost cell) and read back through the game's own reader (MapData).
//
// The reader takes the row parity from the first line, so not every layout can be written: with the ceiling row
// shifted, a board with an even number of rows needs its lowest row empty or its leftmost cell filled; with the
// ceiling row full, the board needs an odd number of rows and a lowest row that is not empty and leaves its
// leftmost cell empty. CanWrite tells; the generator makes its boards fit.
#include <optional>
#include <string>
#include <string_view>

#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"

class BoardFileText {
public:
    static constexpr int COLUMNS = 21;

    /// Whether the reader would find the layout's row parity in the written text.
    static bool CanWrite(const BoardLayout& layout);
    /// The board file's text; the layout must pass CanWrite.
    static std::string Write(const BoardLayout& layout);
    /// Reads a board file's text with the game's reader; none when it has no rows.
    static std::optional<BoardLayout> Read(std::string_view text, std::string_view name);
};
