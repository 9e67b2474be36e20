/*
 * Keeps the starts per level in a class-wide map and derives the offer gate and the bonus shots
 * from them. LevelStarted writes the whole map over the stored one, so a stored table has to be
 * read by ReadMap before the first start is counted.
 */
#include "Scripts/LevelUp/LevelUpMonitor.h"

#include <string>

#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/storage/ObscuredPrefs.h"

void LevelUpMonitor::Initialize() {
    if (!engine::ObscuredPrefs::HasKey(PP_KEY)) SaveMap();
    ReadMap();
}

void LevelUpMonitor::SaveMap() { Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY, levelToPlayCountMap); }

void LevelUpMonitor::ReadMap() {
    levelToPlayCountMap = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::map<int, int>>(PP_KEY, {});
}

void LevelUpMonitor::LevelStarted(int level) {
    ++levelToPlayCountMap[level];
    SaveMap();
}

int LevelUpMonitor::GetPlayCount(int level) {
    // Looks up with find because the index operator would add a zero entry for a level that was
    // only asked about.
    const auto it = levelToPlayCountMap.find(level);
    return it == levelToPlayCountMap.end() ? 0 : it->second;
}

bool LevelUpMonitor::CheckLevelUpPopup(int level) {
    int needed = level <= 30 ? 3 : level <= 100 ? 2 : 1;
    const int64_t spend =
        Zorv::LocalAnalytics::HasInstance() ? Zorv::LocalAnalytics::Instance()->GetDollarsInAppPurchase() : 0;
    // Only lowers the need: on level 20 two starts are too few at spend 4, but one is enough at
    // spend 5.
    if (spend >= SPENDER_LEVEL) needed = 1;
    const int plays = GetPlayCount(level);
    if (plays < needed) return false;
    ZorvLog::Info("Will show level up now as user have played : " + std::to_string(plays));
    return true;
}

int LevelUpMonitor::GetBonusBalls(int playCount) {
    int shots = 0;
    if (playCount <= 3) {
        shots = 0;
    } else if (playCount <= 7) {
        shots = 5;
    } else if (playCount <= 12) {
        shots = 10;
    } else if (playCount <= 17) {
        shots = 15;
    } else if (playCount <= 24) {
        shots = 25;
    } else if (playCount <= 32) {
        shots = 35;
    } else if (playCount <= 39) {
        shots = 45;
    } else {
        // Integer division drops the part of a ten: 57 starts give 17 / 10 = 1 step, so 55 shots.
        shots = (playCount - 40) / 10 * 5 + 50;
    }
    if (shots > 0) {
        ZorvLog::Info("LevelUpMonitor:Player stuck PlayCount = " + std::to_string(playCount) +
                      " Awarding: " + std::to_string(shots));
    }
    return shots;
}
