#pragma once
// A minimal reader of the packaged board-file format for the replay tool: a text table of 21 columns, the lowest
// row first, an optional version line, cells separated by tabs, spaces or commas. The game's level-data reader
// takes its place once it exists.
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"

class ReplayBoardFile {
public:
    static constexpr int COLUMNS = 21;
    static constexpr size_t MAX_BYTES = 1 << 20;
    static constexpr int MAX_ROWS = 200;

    /// Reads a board file; false with a one-line reason when it cannot be read.
    static bool Read(const std::string& path, BoardLayout& layout, std::string& error);
    /// Parses the text of a board file.
    static bool Parse(const std::string& text, BoardLayout& layout, std::string& error);
};
