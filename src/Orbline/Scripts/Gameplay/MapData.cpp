#include "Orbline/Scripts/Gameplay/MapData.h"

#include <string>

#include "Orbline/Scripts/Utilities/MyUtilities.h"
#include "ZorvLib/Core/ZorvLog.h"

namespace {

// Sizes of the bubble's sprite tables: the plain table and the per-colour ring, blank and changing tables.
constexpr int PLAIN_LOOKS = 19;
constexpr int COLOUR_LOOKS = 10;
constexpr int CHANGING_ID = 30;
// The plain table's slots of the kinds above 19 (19 magic, 20 bomb, 21-23 row bomb, parachute bomb, fireball,
// 24 snake) all lie inside it; below 20 a kind's slot is its code - 1.
constexpr int LAST_PLAIN_KIND = 24;

bool IsColour(int id) { return id >= 1 && id <= COLOUR_LOOKS; }
bool HasPlainSlot(int id) { return id >= 1 && id <= PLAIN_LOOKS; }

}  // namespace

bool MapData::HasBubbleLook(int code) {
    if (code >= 1 && code <= 100) return code <= LAST_PLAIN_KIND;
    if (code <= 100) return false;
    const int id = code / 100;
    const int extra = code % 100;
    if (id == CHANGING_ID) return IsColour(extra);
    switch (extra) {
        case 0:  // colour x 100 alone names no extra and shows nothing
            return false;
        case 1:   // trapped bird: ring look of the colour
        case 2:   // plus one and minus one: blank look of the colour
        case 3:
        case 11:  // bonus rewards: blank look of the colour
        case 12:
        case 13:
            return IsColour(id);
        default:  // frost and unknown extras keep the plain look of the id
            return HasPlainSlot(id);
    }
}

bool MapData::LoadData(int level) { return LoadData(RESOURCE_PREFIX + std::to_string(level)); }

bool MapData::LoadData(std::string_view name) {
    FileData file = MyUtilities::ParseFile(name, COLUMNS);
    return LoadFromTable(file, name);
}

bool MapData::LoadFromText(std::string_view text, std::string_view name) {
    MyUtilities::fname = std::string(name);
    FileData file = MyUtilities::ParseFileData(text, COLUMNS);
    return LoadFromTable(file, name);
}

void MapData::LoadEndlessMapData() {
    MapSizeY = 0;
    isStartWithLeft = false;
    BubbleData.clear();
}

bool MapData::LoadFromTable(FileData& file, std::string_view name) {
    LoadEndlessMapData();
    IntTable& table = file.Data;
    if (table.Empty()) {
        ZorvLog::Error("MapData: the board file " + std::string(name) + " has no rows");
        return false;
    }
    // A cell that read as no integer (-1), or a code the bubble cannot show, would become a bubble that nobody can
    // see or clear: the board treats it as empty, and the file's author learns where it stands.
    for (int r = 0; r < table.Rows(); ++r) {
        for (int c = 0; c < table.Columns(); ++c) {
            const int code = table(r, c);
            if (code == 0 || HasBubbleLook(code)) continue;
            ZorvLog::Warn(std::string(name) + ":" + std::to_string(file.LineOf(r)) + ": column " + std::to_string(c) +
                          (code == -1 ? std::string(" is not an integer")
                                      : " holds " + std::to_string(code) + ", which is no bubble code") +
                          "; the cell is read as empty");
            table(r, c) = 0;
        }
    }

    MapSizeY = table.Rows();
    constexpr int LAST = COLUMNS - 1;
    if (table(0, LAST) == 0) {
        for (int j = 0; j < LAST - 1; ++j) {
            if (table(0, LAST - j) != table(0, LAST - 1 - j)) {
                isStartWithLeft = (j % 2) == 1;
                break;
            }
        }
    }

    for (int r = MapSizeY - 1; r >= 0; --r) {
        const int y = r + 1 - MapSizeY;
        const bool shifted = IsShiftedRow(y, isStartWithLeft);
        for (int c = shifted ? LAST - 1 : LAST; c >= 0; c -= 2) {
            const int code = table(r, c);
            if (code != 0) BubbleData.push_back({(LAST - c) / 2, y, code});
        }
    }
    return true;
}
