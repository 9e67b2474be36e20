#pragma once
// What the level-content tests share: a recorder of the engine's log lines, the shipped configuration table and
// board files read with the game's own readers, and the content rules from the game's unlock tables.
#include "support/LogRecorder.h"
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelCurve.h"
#include "Orbline/Scripts/Gameplay/MapData.h"
#include "Orbline/Scripts/Utilities/FileData.h"
#include "Orbline/Scripts/Utilities/MyUtilities.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvSingletonRegistry.h"
#include "engine/core/Log.h"

namespace levelcontent_test {

using LogLines = testsupport::LogRecorder;

/// The shipped configuration table, read as the game reads it.
inline const FileData& ShippedConfig() {
    static const FileData table = MyUtilities::ParseFile("MapData/config_level_config", GlobalData::CONFIG_COLUMNS);
    return table;
}

/// The shipped configuration rows by level (column 1).
inline const std::map<int, GlobalData::LevelConfigData>& ShippedRows() {
    static const std::map<int, GlobalData::LevelConfigData> rows = [] {
        std::map<int, GlobalData::LevelConfigData> byLevel;
        const IntTable& t = ShippedConfig().Data;
        for (int r = 0; r < t.Rows(); ++r)
            byLevel[t(r, 1)] = {t(r, 1), t(r, 2), t(r, 3), t(r, 4), t(r, 5), t(r, 6)};
        return byLevel;
    }();
    return rows;
}

/// A shipped board file through MapData, as the board takes it; none when it does not load.
inline std::optional<BoardLayout> ShippedBoard(int design) {
    MapData map;
    if (!map.LoadData(design)) return std::nullopt;
    return BoardLayout::FromBubbleData(map.isStartWithLeft, map.MapSizeY, map.BubbleData);
}

/// The game's unlock tables, initialised. A test that ran a Host before leaves the singletons marked as quit; they
/// start over here as at a launch.
inline UnlockManager& GameUnlocks() {
    if (!UnlockManager::HasInstance()) Zorv::ZorvSingletonRegistry::ResetAll();
    UnlockManager* unlocks = UnlockManager::Instance();
    unlocks->Initialize();
    return *unlocks;
}

/// The content rules as the game's unlock tables state them.
inline ContentRules GameRules() { return LevelCurve::RulesOf(GameUnlocks()); }

}  // namespace levelcontent_test
