/*
 * Keeps scores, the star total and the highest unlocked level in the obscured preferences. A
 * level's stars are not stored: GetStar works them out from the score, the level's configuration
 * and the unlock state, and SetScore adds only the gain to the stored total. Unlock changes go
 * through SetMaxUnlockedLevel, which asks for a save at once.
 */
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

int HighestUnlocked() {
    if (UnlockManager* unlocks = UnlockManager::Instance()) return unlocks->MaxLevelUnlocked();
    // While the app quits the unlock tables may be gone; the stored value says the same.
    const int stored = LevelPlayerPrefs::GetMaxUnlockedLevel();
    // Level 1 counts as unlocked even if the stored value is lower.
    return stored < 1 ? 1 : stored;
}

}  // namespace

std::string LevelPlayerPrefs::GetScoreKey(int level) { return SCORE_KEY_PREFIX + std::to_string(level); }

int LevelPlayerPrefs::GetScore(int level) { return engine::ObscuredPrefs::GetInt(GetScoreKey(level), 0); }

void LevelPlayerPrefs::SetScore(int level, int score) {
    // Must be read before the new score is written, or the gain would always be 0. A rise from one
    // star to three adds 2 to the total.
    const int before = GetStar(level);
    int after = 0;
    // A lower score leaves the record alone and after at 0, so the total cannot fall.
    if (score >= GetScore(level)) {
        engine::ObscuredPrefs::SetInt(GetScoreKey(level), score);
        after = GetStar(level);
    }
    if (after > before) SetTotalStars(GetTotalStars() + after - before);
}

void LevelPlayerPrefs::DeleteScore(int level) { engine::ObscuredPrefs::DeleteKey(GetScoreKey(level)); }

int LevelPlayerPrefs::GetStar(int level) { return GetStar(level, GetScore(level)); }

int LevelPlayerPrefs::GetStar(int level, int score) {
    // A locked level has no stars whatever its score, so a level must be unlocked before SetScore
    // can count its stars.
    if (level > HighestUnlocked()) return 0;
    std::optional<GlobalData::LevelConfigData> config = GlobalData::GetLevelConfig(level);
    if (!config) return 0;
    // Tested from the highest mark down, since a three-star score also passes the lower two.
    if (score >= config->StarThreeScore) return 3;
    if (score >= config->StarTwoScore) return 2;
    if (score >= config->StarOneScore) return 1;
    return 0;
}

// Star numbers outside 1 .. 3 are clamped to the nearest mark; a level without a configuration
// gives 0.
int LevelPlayerPrefs::GetScoreForStar(int level, int star) {
    std::optional<GlobalData::LevelConfigData> config = GlobalData::GetLevelConfig(level);
    if (!config) return 0;
    if (star <= 1) return config->StarOneScore;
    if (star == 2) return config->StarTwoScore;
    return config->StarThreeScore;
}

int LevelPlayerPrefs::GetTotalStars() { return engine::ObscuredPrefs::GetInt(TOTAL_STARS_KEY, 0); }

void LevelPlayerPrefs::SetTotalStars(int stars) { engine::ObscuredPrefs::SetInt(TOTAL_STARS_KEY, stars); }

int LevelPlayerPrefs::GetMaxUnlockedLevel() { return engine::ObscuredPrefs::GetInt(MAX_UNLOCKED_LEVEL_KEY, 1); }

// Writes the level as given, even a lower one; SetUnlock is the call that can only raise it.
void LevelPlayerPrefs::SetMaxUnlockedLevel(int level) {
    engine::ObscuredPrefs::SetInt(MAX_UNLOCKED_LEVEL_KEY, level);
    // Progress is what a player minds losing most: it does not wait for the next pause to reach the disk.
    // (Without an open store the store itself says once that nothing reaches the disk.)
    if (!engine::PlayerPrefs::Save() && engine::PlayerPrefs::IsOpen()) {
        ZorvLog::Error("LevelPlayerPrefs: the unlocked level could not be written yet; it stays pending");
    }
}

void LevelPlayerPrefs::SetUnlock(int level) {
    if (GetMaxUnlockedLevel() < level) SetMaxUnlockedLevel(level);
}

// Also locks every level above: with 10 unlocked, deleting 7 leaves 6 as the highest. Level 1
// cannot be locked this way.
void LevelPlayerPrefs::DeleteUnlock(int level) {
    if (level > 1 && level <= GetMaxUnlockedLevel()) SetMaxUnlockedLevel(level - 1);
}

void LevelPlayerPrefs::SetSubscriptionBuyButton(bool value) { engine::ObscuredPrefs::SetBool(SUB_BUY_BUTTON_KEY, value); }

bool LevelPlayerPrefs::IsSubButtonCanShow() { return engine::ObscuredPrefs::GetBool(SUB_BUY_BUTTON_KEY, false); }
