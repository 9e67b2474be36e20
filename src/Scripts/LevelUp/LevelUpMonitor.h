#pragma once
// How often each level was started, and what that means for a stuck player: extra shots at the start of a level,
// and, after enough starts, the paid level-up offer inside it. The counts only grow; they are stored as one JSON
// object (level number -> starts) and saved after every start.
#include <map>

#include "ZorvLib/Core/ZorvSingleton.h"

class LevelUpMonitor : public Zorv::ZorvSingleton<LevelUpMonitor> {
public:
    static constexpr const char* PP_KEY = "LevelMonitorKey";
    /// The share of a level's shots that the extra shots may reach (the level applies it).
    static constexpr float MAX_ADD_PERCENT = 0.75f;
    /// A player whose spend level reaches this sees the offer from the first start of any level.
    static constexpr int SPENDER_LEVEL = 5;

    LevelUpMonitor() = default;

    /// Stores the empty table when none is stored, then reads it; an unreadable table starts empty.
    void Initialize();
    static void SaveMap();
    static void ReadMap();

    /// Counts one more start of the level and saves the table.
    static void LevelStarted(int level);
    /// Starts of the level so far (0 for a level never started).
    static int GetPlayCount(int level);
    /// Whether the level-up offer may show on this level: 3 starts for levels up to 30, 2 up to 100, 1 above,
    /// and 1 for any level once the spend level is 5 or more.
    static bool CheckLevelUpPopup(int level);
    /// The extra shots for the level's starts so far.
    static int GetExtraBalls(int level) { return GetBonusBalls(GetPlayCount(level)); }
    /// Extra shots for `playCount` starts: 0 up to 3, 5 for 4-7, 10 for 8-12, 15 for 13-17, 25 for 18-24, 35 for
    /// 25-32, 45 for 33-39, from 40 on 50 + 5 for every further full 10.
    static int GetBonusBalls(int playCount);
    /// Forgets the counts in memory; the stored table stays (tests).
    static void Reset() { levelToPlayCountMap.clear(); }

    /// Class-wide, so that a level start counts without bringing the manager up.
    static inline std::map<int, int> levelToPlayCountMap;
};
