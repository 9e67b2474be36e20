/*
 * Turns dense rows into a list of filled cells and back; a round trip sorts the entries by row and
 * drops zero codes and misplaced cells.
 */
#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"

#include <string>

#include "engine/core/Log.h"

std::vector<std::array<int, 3>> BoardLayout::BubbleData() const {
    std::vector<std::array<int, 3>> entries;
    for (int k = 0; k < MapSizeY(); ++k) {
        const int y = -k;
        const int cells = RowCells(y, isStartWithLeft);
        for (int x = 0; x < cells; ++x) {
            const int code = rows[k][x];
            if (code != 0) entries.push_back({x, y, code});
        }
    }
    return entries;
}

BoardLayout BoardLayout::FromBubbleData(bool isStartWithLeft, int mapSizeY,
                                        const std::vector<std::array<int, 3>>& entries) {
    BoardLayout layout;
    layout.isStartWithLeft = isStartWithLeft;
    layout.rows.assign(mapSizeY > 0 ? mapSizeY : 0, std::array<int, ROW_CELLS>{});
    for (const auto& [x, y, code] : entries) {
        // With the flag set, row y = -1 is shifted and holds ten cells, so x = 9 fits and x = 10
        // is skipped.
        if (y > 0 || -y >= layout.MapSizeY() || x < 0 || x >= RowCells(y, isStartWithLeft)) {
            engine::Log::Warning("Board entry outside its row skipped: x = " + std::to_string(x) +
                                 ", y = " + std::to_string(y) + ", code = " + std::to_string(code));
            continue;
        }
        // When two entries name the same cell, the later one wins.
        layout.rows[-y][x] = code;
    }
    return layout;
}
