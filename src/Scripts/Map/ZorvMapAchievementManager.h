#pragma once
// The map treasure boxes: which levels carry one, their animation names and their gem rewards, read once per
// run from the packaged table "MapData/config_achievement_boxes".
#include <vector>

#include "Orbline/Scripts/Utilities/ZorvMapAchievement.h"
#include "ZorvLib/Core/ZorvSingleton.h"

class ZorvMapAchievementManager : public Zorv::ZorvSingleton<ZorvMapAchievementManager> {
public:
    static constexpr const char* FILE_NAME = "MapData/config_achievement_boxes";
    static constexpr int MAX_LEVEL = 20000;

    /// The boxes in file order.
    std::vector<ZorvMapAchievement> achievements;

    /// Reads the table (again when called again).
    void Initialize();
    /// Whether Initialize has read the table in this run.
    bool IsRead() const { return read; }
    /// False for levels outside 1..20000; otherwise whether a box stands on `level`.
    bool IsAchievementLevel(int level) const;
    /// The first box of `level`, or none.
    const ZorvMapAchievement* GetAchievement(int level) const;

private:
    void ReadAchievementsFromFile();
    bool read = false;
};
