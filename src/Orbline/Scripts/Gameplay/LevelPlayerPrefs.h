#pragma once
// The player's progress through the levels, kept across runs in the protected settings store: the best score of
// every level, the total of stars, the highest unlocked level (written to disk at once) and one flag of the
// subscription offer. Scores turn into stars against the level's configuration row as GlobalData::GetLevelConfig
// gives it (folded above 10000, the reused level's row above 4000), the same row everywhere.
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"

class LevelPlayerPrefs : public Zorv::ZorvSingleton<LevelPlayerPrefs> {
public:
    static constexpr const char* SCORE_KEY_PREFIX = "ScoreLevel-";
    static constexpr const char* TOTAL_STARS_KEY = "TotalStars";
    static constexpr const char* MAX_UNLOCKED_LEVEL_KEY = "MaxUnlockedLevel";
    static constexpr const char* SUB_BUY_BUTTON_KEY = "SetSubBuyButton";

    /// "ScoreLevel-" + level.
    static std::string GetScoreKey(int level);
    /// The stored best score (0 when none).
    static int GetScore(int level);
    /// Keeps `score` when it is at least the stored best, and adds the stars it gains to "TotalStars".
    static void SetScore(int level, int score);
    static void DeleteScore(int level);
    /// Stars of the stored best score.
    static int GetStar(int level);
    /// 0 above the highest unlocked level or without configuration; else 3, 2, 1 or 0 by the row's thresholds.
    static int GetStar(int level, int score);
    /// The score a star needs (star 1 or less: one star; 3 or more: three); 0 without configuration.
    static int GetScoreForStar(int level, int star);
    static int GetTotalStars();
    static void SetTotalStars(int stars);
    /// "MaxUnlockedLevel", 1 when none.
    static int GetMaxUnlockedLevel();
    /// Writes "MaxUnlockedLevel" and saves the settings store to disk at once.
    static void SetMaxUnlockedLevel(int level);
    static bool GetUnlock(int level) { return level <= GetMaxUnlockedLevel(); }
    /// Raises the highest unlocked level to `level`; never lowers it.
    static void SetUnlock(int level);
    /// For 1 < level <= the highest unlocked level: the highest unlocked level becomes level - 1.
    static void DeleteUnlock(int level);
    static void SetSubscriptionBuyButton(bool value);
    static bool IsSubButtonCanShow();
};
