#pragma once
// Extra shots for a player stuck on a level, in their least form: the starts of each level are counted for the
// session (the level-up feature keeps them across runs) and turned into bonus shots.
#include <map>

class LevelUpMonitor {
public:
    /// Counts one more start of the level.
    static void LevelStarted(int level);
    /// How often the level was started.
    static int PlayCount(int level);
    /// Bonus shots for `plays` starts: 0 up to 3, 5 for 4-7, 10 for 8-12, 15 for 13-17, 25 for 18-24, 35 for 25-32,
    /// 45 for 33-39, from 40 on 50 + 5 for every further full 10.
    static int ExtraBallsForPlays(int plays);
    static int GetExtraBalls(int level) { return ExtraBallsForPlays(PlayCount(level)); }
    static void Reset() { playCounts.clear(); }

private:
    static inline std::map<int, int> playCounts;
};
