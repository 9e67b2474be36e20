#pragma once
// Least form of the level-up offer's play counts until the store subsystem is built: it keeps the per-level play
// counts (stored empty on the first run); no offer is made and no play is counted yet.
#include <map>

#include "ZorvLib/Core/ZorvSingleton.h"

class LevelUpMonitor : public Zorv::ZorvSingleton<LevelUpMonitor> {
public:
    /// Protected-store key of the counts (JSON object: level number -> plays).
    static constexpr const char* PP_KEY = "LevelMonitorKey";

    LevelUpMonitor() = default;

    void Init() override;
    /// Stores the empty table when none is stored, then reads it.
    void Initialize();

    std::map<int, int> levelToPlayCountMap;
};
