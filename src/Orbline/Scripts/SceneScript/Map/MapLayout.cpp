/*
 * Turns a level number into its spot on the winding path, with world x 0 at the middle of the
 * region picture.
 */
#include "Orbline/Scripts/SceneScript/Map/MapLayout.h"

#include <algorithm>
#include <cmath>

int MapLayout::Clamp(int level) { return std::clamp(level, 1, MAX_LEVEL); }

float MapLayout::PathX(float pixelsAboveRegionBottom) {
    const float phase = 2.0f * engine::Mathf::PI * pixelsAboveRegionBottom / PATH_PERIOD_PIXELS;
    return PATH_SWAY_PIXELS * std::sin(phase) / PIXELS_PER_UNIT;
}

engine::Vec2 MapLayout::LevelPosition(int level) {
    const int clamped = Clamp(level);
    const int region = (clamped - 1) / LEVELS_PER_REGION;
    const int spot = (clamped - 1) % LEVELS_PER_REGION;
    // Level 21 is spot 0 of region 1: 124 pixels up, so y = -3.6 + 19.2 + 1.24 = 16.84.
    const float pixels = FIRST_SPOT_PIXELS + SPOT_STEP_PIXELS * static_cast<float>(spot);
    return {PathX(pixels), RegionBottom(region) + pixels / PIXELS_PER_UNIT};
}
