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
