// The beach's level background: the island on the horizon slopes down into the sea instead of ending in a
// straight cut standing in the water.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Scripts/Art/ContactSheet.h"
#include "engine/gfx/Bitmap.h"

namespace {

bool IslandGreen(engine::Rgba8 p) { return p.a > 200 && p.g > p.b + 15 && p.g > p.r + 40; }

TEST(BeachIslandTest, TheIslandTapersIntoTheSeaWithoutAStraightCut) {
    SDL_Surface* surface =
        ContactSheet::Rasterise(std::string(PLINKORY_ASSETS_DIR) + "/Sprites/upper-beach.svg", 540, 960);
    ASSERT_NE(surface, nullptr);
    const engine::Bitmap picture = engine::Bitmap::FromSurface(surface);
    SDL_FreeSurface(surface);
    ASSERT_EQ(picture.Width(), 540);

    // How much of each column the island covers around the horizon; neighbouring columns differ a little only.
    auto cover = [&](int x) {
        int count = 0;
        for (int y = 480; y < 680; ++y) count += IslandGreen(picture.At(x, y)) ? 1 : 0;
        return count;
    };
    int islandColumns = 0;
    for (int x = 0; x + 1 < 400; ++x) {
        const int here = cover(x);
        islandColumns += here > 0 ? 1 : 0;
        EXPECT_LE(std::abs(here - cover(x + 1)), 6) << "a cut in the island between columns " << x << " and " << x + 1;
    }
    EXPECT_GT(islandColumns, 150) << "the island stands on the horizon";
}

}  // namespace
