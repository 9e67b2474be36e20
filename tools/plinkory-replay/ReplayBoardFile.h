#pragma once
// The replay tool's board reading: a board file read from a path (at most 1 MB and 200 rows) through the game's
// own level-data reader (MapData), turned into the board's layout.
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"

class ReplayBoardFile {
public:
    static constexpr size_t MAX_BYTES = 1 << 20;
    static constexpr int MAX_ROWS = 200;

    /// Reads a board file; false with a one-line reason when it cannot be read.
    static bool Read(const std::string& path, BoardLayout& layout, std::string& error);
    /// Parses the text of a board file (`name` labels the reader's warnings).
    static bool Parse(const std::string& text, const std::string& name, BoardLayout& layout, std::string& error);
};
