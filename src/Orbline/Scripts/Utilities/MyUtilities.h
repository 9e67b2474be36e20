#pragma once
// The reader of the game's packaged text tables (level configuration, board files, score and treasure-box
// tables, and the downloaded configuration copy).
//
// Format: lines end in CR, LF or CR LF; lines without cells are ignored. The first line may be a version line:
// the word "version" (any case), a separator and an integer. Every other line is a data row whose cells are
// separated by runs of tabs, spaces or commas; a cell is an integer (optional sign, decimal digits), anything
// else reads as -1. A line with the wrong number of cells is logged and read as far as it goes.
#include <string>
#include <string_view>

#include "Orbline/Scripts/Utilities/FileData.h"

struct SpriteHandle;

class MyUtilities {
public:
    /// The resource most recently read through ParseFile; warnings name it.
    static inline std::string fname;

    /// Sets `fname`, loads the packaged text resource `name` and parses it. A missing resource is logged at error
    /// level and gives an empty table.
    static FileData ParseFile(std::string_view name, int columns);
    /// Parses a text table expecting `columns` cells per data line.
    static FileData ParseFileData(std::string_view text, int columns);
    /// True when the sprite is the engine's placeholder for a picture that failed to load.
    static bool isErrorImage(const SpriteHandle& sprite);

    /// Reads an integer cell: optional sign and decimal digits that fit in an int. False for anything else.
    static bool TryParseCell(std::string_view piece, int& value);
};
