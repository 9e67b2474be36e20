/*
 * Turns a board layout into comma-separated text and back, and tells beforehand whether the reader
 * would recover its row parity. LevelBuilder writes a drawing with Write and gets it back through
 * Read before playing it, so the columns chosen in Write must match what MapData expects.
 */
#include "Orbline/Scripts/Gameplay/LevelGen/BoardFileText.h"

#include <array>
#include <mutex>

#include "Orbline/Scripts/Gameplay/MapData.h"

bool BoardFileText::CanWrite(const BoardLayout& layout) {
    const int rows = layout.MapSizeY();
    if (rows == 0) return false;
    const int lowestY = 1 - rows;
    const auto& lowest = layout.rows[static_cast<size_t>(rows - 1)];
    bool anyCell = false;
    for (int x = 0; x < BoardLayout::RowCells(lowestY, layout.isStartWithLeft); ++x)
        anyCell = anyCell || lowest[static_cast<size_t>(x)] != 0;
    const bool lowestShifted = BoardLayout::IsShiftedRow(lowestY, layout.isStartWithLeft);
    // The reader's flag is false unless the lowest line's first filled column, counted from column 20, is even
    // and not column 20 itself.
    bool readFlag = false;
    // A shifted or empty lowest row leaves the flag false, so such a board passes only when
    // isStartWithLeft is false too.
    if (!lowestShifted && anyCell && lowest[0] == 0) readFlag = true;
    return readFlag == layout.isStartWithLeft;
}

std::string BoardFileText::Write(const BoardLayout& layout) {
    std::string text;
    const int rows = layout.MapSizeY();
    // Twenty-one one-digit codes, 20 commas and the line break make 42 characters; longer codes
    // may still grow the string.
    text.reserve(static_cast<size_t>(rows) * 48);
    for (int k = rows - 1; k >= 0; --k) {
        const int y = -k;
        const bool shifted = BoardLayout::IsShiftedRow(y, layout.isStartWithLeft);
        std::array<int, COLUMNS> line{};
        for (int x = 0; x < BoardLayout::RowCells(y, layout.isStartWithLeft); ++x) {
            // Going up in x means going down in columns: x = 3 lands in column 14 of a full row
            // and in column 13 of a shifted one. The columns between keep their 0.
            const int column = (shifted ? COLUMNS - 2 : COLUMNS - 1) - 2 * x;
            line[static_cast<size_t>(column)] = layout.rows[static_cast<size_t>(k)][static_cast<size_t>(x)];
        }
        for (int c = 0; c < COLUMNS; ++c) {
            if (c > 0) text += ',';
            text += std::to_string(line[static_cast<size_t>(c)]);
        }
        text += '\n';
    }
    return text;
}

std::optional<BoardLayout> BoardFileText::Read(std::string_view text, std::string_view name) {
    // The reader notes the file it reads in a shared field; the generator reads boards on many threads.
    static std::mutex reading;
    std::lock_guard lock(reading);
    MapData map;
    if (!map.LoadFromText(text, name)) return std::nullopt;
    return BoardLayout::FromBubbleData(map.isStartWithLeft, map.MapSizeY, map.BubbleData);
}
