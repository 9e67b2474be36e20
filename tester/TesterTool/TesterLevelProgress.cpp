#include "tester/TesterTool/TesterLevelProgress.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "fmt/format.h"
#include "engine/core/Log.h"

namespace {

// Level numbers from outside (a flag, a field) land inside the map.
int OnTheMap(int level) { return std::clamp(level, 1, TesterLevelProgress::LAST_LEVEL); }

// Unlocked first: a score counts its stars only on an unlocked level.
void UnlockRange(int first, int last) {
    LevelPlayerPrefs::SetUnlock(last);
    for (int level = last; level >= first; --level) LevelPlayerPrefs::SetScore(level, TesterLevelProgress::TESTER_SCORE);
}

// Deleting a score leaves the total of stars as it was; the map's counter would go on showing the stars of locked
// levels, so the total is counted again from what is left.
void RecountStars() {
    int stars = 0;
    for (int level = 1, highest = LevelPlayerPrefs::GetMaxUnlockedLevel(); level <= highest; ++level) {
        stars += LevelPlayerPrefs::GetStar(level);
    }
    LevelPlayerPrefs::SetTotalStars(stars);
}

void LockRange(int first, int last) {
    // Removing the unlock of the first level drops the highest unlocked level below the whole range at once.
    for (int level = first; level <= last; ++level) {
        LevelPlayerPrefs::DeleteUnlock(level);
        LevelPlayerPrefs::DeleteScore(level);
    }
    RecountStars();
}

}  // namespace

void TesterLevelProgress::UnlockAllLevels(int max) {
    engine::Log::Info("Editor: UnlockAll");
    const auto started = std::chrono::steady_clock::now();
    if (max >= 1) UnlockRange(1, OnTheMap(max));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    engine::Log::Info(fmt::format("Editor: {} : Done : {:.3f}", LevelPlayerPrefs::GetMaxUnlockedLevel(), took.count()));
}

void TesterLevelProgress::LockAllLevels(int max) {
    // Level 1 has no unlock to remove; a store that somehow holds another value is put right first.
    if (LevelPlayerPrefs::GetMaxUnlockedLevel() < 1) LevelPlayerPrefs::SetMaxUnlockedLevel(1);
    if (max >= 1) LockRange(1, OnTheMap(max));
}

void TesterLevelProgress::Unlock(int count) {
    const int highest = OnTheMap(LevelPlayerPrefs::GetMaxUnlockedLevel());
    const int raised = OnTheMap(highest + std::clamp(count, 0, LAST_LEVEL));
    UnlockRange(highest, raised);
}

void TesterLevelProgress::Lock(int count) {
    const int highest = OnTheMap(LevelPlayerPrefs::GetMaxUnlockedLevel());
    LockRange(std::max(1, highest - std::clamp(count, 0, LAST_LEVEL)), highest);
}
