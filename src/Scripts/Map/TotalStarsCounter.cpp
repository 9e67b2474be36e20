/*
 * Puts earned over possible stars on the label at start, and counts starred levels from the saved
 * scores on request.
 */
#include "Scripts/Map/TotalStarsCounter.h"

#include <algorithm>
#include <string>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"

namespace {
constexpr int MAX_LEVEL = 20000;
}

void TotalStarsCounter::Start() {
    totalStars = LevelPlayerPrefs::GetTotalStars();
    totalLevels = std::min(LevelPlayerPrefs::GetMaxUnlockedLevel(), MAX_LEVEL);
    Set(std::to_string(totalStars) + "/" + std::to_string(3 * totalLevels));
}

int TotalStarsCounter::LevelsWithStars(int upTo) {
    int levels = 0;
    // An upTo of 0 or less gives 0; above 20000 the count stops there.
    for (int level = 1; level <= std::min(upTo, MAX_LEVEL); ++level) levels += LevelPlayerPrefs::GetStar(level) > 0 ? 1 : 0;
    return levels;
}
