#pragma once
// The reader of the map treasure-box table ("MapData/config_achievement_boxes"): a header line, then one box per
// line with seven values separated by commas and/or spaces: level, locked, unlocked and opening animation names,
// and three gem rewards. Bad lines are logged and skipped; the rest of the table still counts.
#include <optional>
#include <string_view>
#include <vector>

#include "Orbline/Scripts/Utilities/ZorvMapAchievement.h"

class ZorvMapAchievementReader {
public:
    static constexpr const char* FILE_NAME = "MapData/config_achievement_boxes";
    static constexpr int VALUES = 7;

    /// Reads the packaged table `name`; empty (logged) when it is missing.
    static std::vector<ZorvMapAchievement> ReadAchievementsFromFile(std::string_view name = FILE_NAME);
    /// Reads a table's text (its first non-empty line is the header and is skipped).
    static std::vector<ZorvMapAchievement> ReadAchievements(std::string_view text);
    /// One data line; none (logged) when it does not hold seven values or an integer value is not one.
    static std::optional<ZorvMapAchievement> ParseLine(std::string_view line);
};
