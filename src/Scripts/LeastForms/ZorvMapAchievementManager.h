#pragma once
// Least form of the map treasure boxes until the world map is built: it reads the packaged treasure-box table and
// counts its rows; opening boxes and paying gems come with the map.
#include "ZorvLib/Core/ZorvSingleton.h"

class ZorvMapAchievementManager : public Zorv::ZorvSingleton<ZorvMapAchievementManager> {
public:
    static constexpr const char* BOXES_TABLE = "MapData/config_achievement_boxes";

    ZorvMapAchievementManager() = default;

    void Init() override;
    /// Reads the table; a missing table leaves no boxes.
    void Initialize();

    /// Non-empty lines of the table (a header line included when it has one).
    int tableRows = 0;
};
