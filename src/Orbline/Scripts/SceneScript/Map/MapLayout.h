#pragma once
// Where things stand on the level map, in world units (100 design pixels each; the map is drawn at that
// density). The map is a column of region pictures (540 x 1920 design pixels, 20 levels each) stacked from
// region 0 at the bottom; the path winds up every picture along x = 270 + 140 sin(2π (1920 - y) / 960) in the
// picture's own pixels. Level spots sit on the path 88 pixels apart, leaving a wider gap at each region's
// edge where the region's gate stands. The map is cut into sections of 10 levels (half a region).
#include "engine/core/Math.h"

class MapLayout {
public:
    MapLayout() = delete;

    static constexpr int MAX_LEVEL = 20000;
    static constexpr int LEVELS_PER_REGION = 20;
    static constexpr int LEVELS_PER_SECTION = 10;
    static constexpr int REGION_COUNT = MAX_LEVEL / LEVELS_PER_REGION;
    static constexpr int SECTION_COUNT = MAX_LEVEL / LEVELS_PER_SECTION;

    /// Size of a region picture, design pixels, and the map's density.
    static constexpr float REGION_PIXELS_WIDE = 540.0f;
    static constexpr float REGION_PIXELS_HIGH = 1920.0f;
    static constexpr float PIXELS_PER_UNIT = 100.0f;
    static constexpr float MAP_WIDTH = REGION_PIXELS_WIDE / PIXELS_PER_UNIT;
    static constexpr float REGION_HEIGHT = REGION_PIXELS_HIGH / PIXELS_PER_UNIT;
    static constexpr float SECTION_HEIGHT = REGION_HEIGHT / 2.0f;
    /// World y of the bottom edge of region 0.
    static constexpr float MAP_BASE_Y = -3.6f;

    /// Distance of the first level spot above its region's bottom edge, and between spots (design pixels).
    static constexpr float FIRST_SPOT_PIXELS = 124.0f;
    static constexpr float SPOT_STEP_PIXELS = 88.0f;
    /// The path's sway and period in a region picture (design pixels).
    static constexpr float PATH_CENTRE_PIXELS = 270.0f;
    static constexpr float PATH_SWAY_PIXELS = 140.0f;
    static constexpr float PATH_PERIOD_PIXELS = 960.0f;

    /// 1 .. 20000 (other values are clamped).
    static int Clamp(int level);
    /// Region of a level: region r holds levels 20 r + 1 .. 20 r + 20.
    static int RegionOf(int level) { return (Clamp(level) - 1) / LEVELS_PER_REGION; }
    /// Section of a level: section k holds levels 10 k + 1 .. 10 k + 10.
    static int SectionOf(int level) { return (Clamp(level) - 1) / LEVELS_PER_SECTION; }
    static int SectionMinLevel(int section) { return section * LEVELS_PER_SECTION + 1; }
    static int SectionMaxLevel(int section) { return section * LEVELS_PER_SECTION + LEVELS_PER_SECTION; }

    /// World y of region r's bottom edge (the top edge of region r - 1, where gate r - 1 stands).
    static float RegionBottom(int region) { return MAP_BASE_Y + static_cast<float>(region) * REGION_HEIGHT; }
    /// World y of a section's middle: its position on the map.
    static float SectionCentreY(int section) {
        return MAP_BASE_Y + (static_cast<float>(section) + 0.5f) * SECTION_HEIGHT;
    }
    /// The path's world x at a height `pixelsAboveRegionBottom` of a region picture.
    static float PathX(float pixelsAboveRegionBottom);
    /// World position of a level's spot on the path.
    static engine::Vec2 LevelPosition(int level);
};
