/*
 * Keeps a start count per level in one static map and converts a count to bonus shots through
 * fixed steps.
 */
#include "Scripts/LevelUpMonitor.h"

void LevelUpMonitor::LevelStarted(int level) { ++playCounts[level]; }

int LevelUpMonitor::PlayCount(int level) {
    const auto it = playCounts.find(level);
    return it == playCounts.end() ? 0 : it->second;
}

int LevelUpMonitor::ExtraBallsForPlays(int plays) {
    if (plays <= 3) return 0;
    if (plays <= 7) return 5;
    if (plays <= 12) return 10;
    if (plays <= 17) return 15;
    if (plays <= 24) return 25;
    if (plays <= 32) return 35;
    if (plays <= 39) return 45;
    // Integer division drops the remainder, so 49 plays still give 50 and 50 plays give 55.
    return 50 + 5 * ((plays - 40) / 10);
}
