#pragma once
// The tester's jumps through the saved level progress: unlock or lock levels in bulk, each unlocked level with a
// score of 100 so that the map treats it as played. Everything goes through LevelPlayerPrefs, so the total of stars
// and the at-once write of the highest unlocked level hold as in play.
class TesterLevelProgress {
public:
    TesterLevelProgress() = delete;

    /// The last level of the map; no jump goes past it.
    static constexpr int LAST_LEVEL = 20000;
    /// The score every level unlocked by the tester gets.
    static constexpr int TESTER_SCORE = 100;

    /// Levels 1 .. `max` (at most LAST_LEVEL) unlocked, each with a score of 100 (a better stored score stays).
    /// Logs "Editor: UnlockAll" before and "Editor: <highest> : Done : <seconds>" after.
    static void UnlockAllLevels(int max);
    /// Levels 1 .. `max` lose their unlock and their score; the highest unlocked level falls back to 1.
    static void LockAllLevels(int max);
    /// The highest unlocked level H rises by `count` (none below 0), at most to LAST_LEVEL; levels H .. the new
    /// highest get a score of 100.
    static void Unlock(int count);
    /// The mirror of Unlock: levels max(1, H - count) .. H lose unlock and score, so the highest unlocked level
    /// falls to one below the first of them (never below 1).
    static void Lock(int count);
};
