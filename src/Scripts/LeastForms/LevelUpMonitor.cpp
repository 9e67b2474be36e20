/*
 * Counts starts per level in a class-wide map, saves the whole map after each start and turns
 * counts into bonus shots. Initialize must come before the first LevelStarted, since that save
 * replaces the stored table.
 */
#include "Scripts/LeastForms/LevelUpMonitor.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "engine/storage/ObscuredPrefs.h"

void LevelUpMonitor::Init() { LeastFormNotice::Write(TypeLabel(), "keeps the play counts, makes no offer"); }

void LevelUpMonitor::Initialize() {
    if (!engine::ObscuredPrefs::HasKey(PP_KEY)) {
        Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY, std::map<int, int>{});
    }
    levelToPlayCountMap = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::map<int, int>>(PP_KEY, {});
}

void LevelUpMonitor::LevelStarted(int level) {
    ++levelToPlayCountMap[level];
    Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY, levelToPlayCountMap);
}

int LevelUpMonitor::PlayCount(int level) {
    const auto it = levelToPlayCountMap.find(level);
    return it == levelToPlayCountMap.end() ? 0 : it->second;
}

int LevelUpMonitor::ExtraBallsForPlays(int plays) {
    if (plays <= 3) return 0;
    if (plays <= 7) return 5;
    if (plays <= 12) return 10;
    if (plays <= 17) return 15;
    if (plays <= 24) return 25;
    if (plays <= 32) return 35;
    if (plays <= 39) return 45;
    // Integer division drops the partial ten: 57 plays give 50 + 5 * 1 = 55, and 40 to 49 plays
    // give 50.
    return 50 + 5 * ((plays - 40) / 10);
}
