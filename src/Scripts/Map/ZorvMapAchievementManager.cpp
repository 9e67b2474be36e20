/*
 * Loads the box table on Initialize and answers lookups by scanning it in file order.
 */
#include "Scripts/Map/ZorvMapAchievementManager.h"

#include "Orbline/Scripts/Utilities/ZorvMapAchievementReader.h"

void ZorvMapAchievementManager::Initialize() { ReadAchievementsFromFile(); }

void ZorvMapAchievementManager::ReadAchievementsFromFile() {
    // Replaces the whole list, so pointers from GetAchievement must not be kept across another
    // read.
    achievements = ZorvMapAchievementReader::ReadAchievementsFromFile(FILE_NAME);
    read = true;
}

bool ZorvMapAchievementManager::IsAchievementLevel(int level) const {
    if (level <= 0 || level > MAX_LEVEL) return false;
    return GetAchievement(level) != nullptr;
}

// Before Initialize the list is empty and the result is null.
const ZorvMapAchievement* ZorvMapAchievementManager::GetAchievement(int level) const {
    for (const ZorvMapAchievement& box : achievements) {
        if (box.Level == level) return &box;
    }
    return nullptr;
}
