#pragma once
// Least form of the level-up offer's play counts until the store subsystem is built: it keeps the per-level play
// counts (stored empty on the first run, saved after every start) and turns them into bonus shots at a level start.
// No level-up offer is made yet.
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

    /// Counts one more start of the level and saves the table.
    static void LevelStarted(int level);
    /// How often the level was started.
    static int PlayCount(int level);
    /// Bonus shots for `plays` starts: 0 up to 3, 5 for 4-7, 10 for 8-12, 15 for 13-17, 25 for 18-24, 35 for 25-32,
    /// 45 for 33-39, from 40 on 50 + 5 for every further full 10.
    static int ExtraBallsForPlays(int plays);
    static int GetExtraBalls(int level) { return ExtraBallsForPlays(PlayCount(level)); }
    /// Forgets the counts in memory; the stored table stays (tests).
    static void Reset() { levelToPlayCountMap.clear(); }

    /// Class-wide so that a level start counts without bringing the manager up.
    static inline std::map<int, int> levelToPlayCountMap;
};
