#pragma once
// One board file after reading: the row-parity flag, the number of rows and the bubbles, ceiling row first.
//
// A board file is a text table of 21 columns; its first data line is the lowest row and its last line the ceiling
// (y = 0, rows below are -1, -2, ...). A full row (11 cells) uses the even columns 20, 18, ..., 0 and a shifted row
// (10 cells) the odd columns 19, ..., 1; in both, cell x = (20 - column) / 2.
//
// For the board's own grid (BoardLayout): isStartWithLeft is the same flag, MapSizeY the number of rows, and each
// entry {x, y, code} of BubbleData is the cell rows[-y][x] = code, every other cell 0 (empty);
// BoardLayout::FromBubbleData(isStartWithLeft, MapSizeY, BubbleData) builds it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

struct FileData;

class MapData {
public:
    /// Columns of a board file line.
    static constexpr int COLUMNS = 21;
    static constexpr const char* RESOURCE_PREFIX = "MapData/config_level_data_";

    /// Row parity: row y is shifted (10 cells) when (y AND 1) equals this flag as 0 or 1.
    bool isStartWithLeft = false;
    /// Rows of the board file.
    int MapSizeY = 0;
    /// {x, y, code} for every bubble, ceiling row first and left to right within a row.
    std::vector<std::array<int, 3>> BubbleData;

    /// Reads "MapData/config_level_data_" + level. False (and an empty map) when the file is missing or has no rows.
    bool LoadData(int level);
    /// Reads the board file `name`. False (and an empty map) when it is missing or has no rows.
    bool LoadData(std::string_view name);
    /// Reads a board file's text; `name` only labels log lines.
    bool LoadFromText(std::string_view text, std::string_view name);
    /// An empty map: no rows, flag false.
    void LoadEndlessMapData();

    /// Whether a row is shifted under the given flag (two's-complement parity: -1 counts as odd).
    static bool IsShiftedRow(int y, bool isStartWithLeft) { return (y & 1) == (isStartWithLeft ? 1 : 0); }
    /// Whether a board cell's code makes a visible bubble: colours 1-10, the kinds 11-24 (18 is the board's
    /// random colour), a colour 1-10 with an extra (colour x 100 + extra) and 3000 + colour (changing colour).
    /// Anything else (the -1 of a cell that was no integer, 25-100, 200, ...) would make a bubble without a look.
    static bool HasBubbleLook(int code);

private:
    bool LoadFromTable(FileData& file, std::string_view name);
};
