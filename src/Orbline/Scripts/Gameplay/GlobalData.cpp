/*
 * Holds the current level and the tables of level settings and score rewards, and translates level
 * numbers between their uses. A number past the supported range is first folded back into it; a
 * folded level beyond the last designed one then plays another level's board, named by the
 * StarOneScore of its row. LoadLevelData has to fill the map before those lookups can succeed.
 */
#include "Orbline/Scripts/Gameplay/GlobalData.h"

#include <algorithm>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "Orbline/Scripts/Utilities/MyUtilities.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Random.h"

std::string GlobalData::LevelConfigData::ToString() const {
    return "[LevelConfigData: Level=" + std::to_string(Level) + ", SquirrelBirds=" + std::to_string(SquirrelBirds) +
           ", Balls=" + std::to_string(Balls) + ", StarOneScore=" + std::to_string(StarOneScore) +
           ", StarTwoScore=" + std::to_string(StarTwoScore) + ", StarThreeScore=" + std::to_string(StarThreeScore) +
           "]";
}

// A bonus level reports 0 and leaves the stored level alone, so IsValidLevel is false while one is
// active.
int GlobalData::GetCurrentLevel() { return BonusLevelManager::IsBonusLevelActive ? 0 : level; }

bool GlobalData::IsValidLevel() {
    const int current = GetCurrentLevel();
    return current > 0 && current <= MAX_MAP_LEVEL;
}

bool GlobalData::IsBonusLevel() { return BonusLevelManager::IsBonusLevelActive; }

// The upper bound is one higher so that the last bonus level can be drawn too.
int GlobalData::GetRandomBonusLevelId() { return BONUS_LEVEL_PRE + engine::Random::Range(1, MAX_BONUS_LEVELS + 1); }

int GlobalData::GetMaxSupportedLevel(int value) {
    if (value <= MAX_SUPPORTED_LEVELS) return value;
    // The remainder repeats every FOLD_PERIOD levels: MAX_SUPPORTED_LEVELS + 1 becomes
    // MAX_SUPPORTED_LEVELS_OFFSET + 1, and MAX_SUPPORTED_LEVELS + FOLD_PERIOD becomes the offset
    // itself.
    return (value - MAX_SUPPORTED_LEVELS) % FOLD_PERIOD + MAX_SUPPORTED_LEVELS_OFFSET;
}

int GlobalData::GetReportingLevel(bool isSecondWitchAttack) {
    // Added after the fold, so the second attack's number is not folded away.
    return GetMaxSupportedLevel() + (isSecondWitchAttack ? SECOND_WITCH_ATTACK_OFFSET : 0);
}

namespace {

// The board a reused level plays: the StarOneScore of its row. 0 (logged) when the row is missing or names none.
int ReusedLevel(int key) {
    auto it = GlobalData::LevelConfigDataMap.find(key);
    if (it == GlobalData::LevelConfigDataMap.end()) {
        ZorvLog::Error("Config not found for level: " + std::to_string(key));
        return 0;
    }
    if (it->second.StarOneScore <= 0) {
        ZorvLog::Error("Config of level " + std::to_string(key) + " names no level to reuse: " +
                       std::to_string(it->second.StarOneScore));
        return 0;
    }
    return it->second.StarOneScore;
}

}  // namespace

int GlobalData::GetCurrentLevelMapped(bool isSecondWitchAttack) {
    const int key = GetReportingLevel(isSecondWitchAttack);
    // The test uses the level without the attack offset. A designed level's second attack
    // therefore returns its own key, offset included, instead of being looked up as a reused
    // level.
    if (GetMaxSupportedLevel() <= LAST_DESIGNED_LEVEL) return key;
    return ReusedLevel(key);
}

// Does not fold: a value past the supported range is looked up as it stands.
int GlobalData::GetCurrentLevelMapped(int value) {
    if (value <= LAST_DESIGNED_LEVEL) return value;
    return ReusedLevel(value);
}

// Folds the number itself and follows at most one redirect. A reused level whose StarOneScore is
// 12 returns the row of level 12, so the Level in the result is 12 and not the number asked for.
std::optional<GlobalData::LevelConfigData> GlobalData::GetLevelConfig(int value) {
    const int folded = GetMaxSupportedLevel(value);
    auto it = LevelConfigDataMap.find(folded);
    if (it == LevelConfigDataMap.end()) {
        ZorvLog::Error("Config not found for level: " + std::to_string(folded));
        return std::nullopt;
    }
    if (folded <= LAST_DESIGNED_LEVEL) return it->second;
    // A reused level is judged by the designed level it plays; a redirect that names no designed row would judge
    // it by a level number instead of scores.
    const int reused = it->second.StarOneScore;
    auto target = reused >= 1 && reused <= LAST_DESIGNED_LEVEL ? LevelConfigDataMap.find(reused) : LevelConfigDataMap.end();
    if (target == LevelConfigDataMap.end()) {
        ZorvLog::Error("Config not found for level: " + std::to_string(reused) + " (reused by level " +
                       std::to_string(folded) + ")");
        return std::nullopt;
    }
    return target->second;
}

bool GlobalData::IsDragonLevel(int value) {
    if (!UnlockManager::HasInstance()) return false;
    const auto& dragons = UnlockManager::Instance()->DragonLevels;
    return std::find(dragons.begin(), dragons.end(), value) != dragons.end();
}

void GlobalData::StoreConfigRows(const IntTable& rows) {
    // Checked before any cell is read, since the loop goes up to column 6. A narrow table is
    // refused whole and the stored rows stay as they were.
    if (rows.Columns() < CONFIG_COLUMNS) {
        ZorvLog::Error("Level config table has " + std::to_string(rows.Columns()) + " columns instead of " +
                       std::to_string(CONFIG_COLUMNS) + "; no rows read");
        return;
    }
    for (int r = 0; r < rows.Rows(); ++r) {
        LevelConfigData row;
        row.Level = rows(r, 1);
        row.SquirrelBirds = rows(r, 2);
        row.Balls = rows(r, 3);
        row.StarOneScore = rows(r, 4);
        row.StarTwoScore = rows(r, 5);
        row.StarThreeScore = rows(r, 6);
        if (row.Level <= 0) {
            ZorvLog::Warn("Level config row " + std::to_string(r + 1) + " has no level number (" +
                          std::to_string(row.Level) + "); skipped");
            continue;
        }
        // A later row with the same number replaces the earlier one. Nothing is removed, so after
        // a refresh a level absent from the new table keeps its old row.
        LevelConfigDataMap[row.Level] = row;
    }
}

void GlobalData::LoadLevelData(bool forceRefresh) {
    ZorvLog::Info("Loading Levels Data");
    if (DataLoaded && !forceRefresh) return;
    if (LevelsConfigDownloader* downloader = LevelsConfigDownloader::Instance()) {
        StoreConfigRows(downloader->GetRawData());
    } else {
        // Only while the app quits: the packaged table still serves.
        StoreConfigRows(MyUtilities::ParseFile(LevelsConfigDownloader::RESOURCE_PATH, CONFIG_COLUMNS).Data);
    }
    FileData scores = MyUtilities::ParseFile(SCORE_RULES_RESOURCE, POINT_REWARD_COLUMNS);
    // An empty table would wipe out the rewards, so the previous one is kept.
    if (scores.Data.Empty()) {
        ZorvLog::Error("The score table is empty; scores stay at the previous table");
    } else {
        PointReward = scores.Data;
    }
    LevelPlayerPrefs::SetUnlock(1);
    // Set whatever the tables held; only a forced refresh reads them again.
    DataLoaded = true;
}

void GlobalData::ResetForTests() {
    level = 1;
    LevelConfigDataMap.clear();
    // Starts again from a fresh table of the full size, so code that indexes the rewards still
    // finds its rows and columns.
    PointReward = IntTable(POINT_REWARD_ROWS, POINT_REWARD_COLUMNS);
    DataLoaded = false;
}
