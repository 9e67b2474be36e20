// Textures from SVG and PNG files, their cache, and the placeholder for images that fail to load.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/gfx/TextureCache.h"
#include "support/ProcessTempDir.h"

namespace engine {
namespace {

using testing_support::LogRecorder;
using testing_support::RenderData;
using testing_support::SoftwareTarget;

class TextureCacheTest : public ::testing::Test {
protected:
    // Declared before the cache, which takes its renderer. Members die in reverse order, so the
    // cache goes while that renderer still exists.
    SoftwareTarget target{64, 64};
    TextureCache cache{target.Renderer()};

    // The stream is a temporary that closes at the end of its statement, so the file is fully
    // written when its path is returned.
    std::string TempFile(const std::string& name, const std::string& content) {
        const auto dir = testsupport::ProcessTempDir("plinkory-texture-tests");
        const auto path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

TEST_F(TextureCacheTest, SvgIsRasterisedAtTheRequestedSizeAndCachedPerSize) {
    auto natural = cache.Load(RenderData("bubble.svg"));
    EXPECT_FALSE(natural->IsPlaceholder());
    EXPECT_EQ(natural->Width(), 64);
    // A height of 0 leaves that side to the picture's aspect: the square bubble asked for at 128
    // wide comes out 128 high.
    auto big = cache.Load(RenderData("bubble.svg"), 128, 0);
    EXPECT_EQ(big->Width(), 128);
    EXPECT_EQ(big->Height(), 128);
    // A box keeps the picture's aspect: 90×160 into 45 wide.
    auto background = cache.Load(RenderData("background.svg"), 45, 0);
    EXPECT_EQ(background->Height(), 80);
    const auto decoded = cache.DecodeCount();
    // The same name and size must give the very same texture, and the unchanged decode count shows
    // that the file was not read into pixels again.
    EXPECT_EQ(cache.Load(RenderData("bubble.svg"), 128, 0), big);
    EXPECT_EQ(cache.DecodeCount(), decoded);
}

TEST_F(TextureCacheTest, PngLoadsAtItsOwnSizeWhateverSizeIsAsked) {
    Bitmap image(7, 5, {10, 200, 30, 255});
    // Only the path matters here: SavePng then replaces the empty file with the real image.
    const std::string path = TempFile("small.png", "");
    ASSERT_TRUE(image.SavePng(path));
    auto texture = cache.Load(path, 100, 100);
    EXPECT_FALSE(texture->IsPlaceholder());
    EXPECT_EQ(texture->Width(), 7);
    EXPECT_EQ(texture->Height(), 5);
    // Asking without a size finds the texture loaded with 100 by 100, so for a PNG the requested
    // size does not make a separate entry.
    EXPECT_EQ(cache.Load(path), texture);
}

TEST_F(TextureCacheTest, FailedLoadsGiveThePlaceholderAndOneLogLinePerName) {
    LogRecorder log;
    const std::string empty = TempFile("empty.svg", "");
    const std::string garbage = TempFile("garbage.png", "this is not an image");
    const std::string cases[] = {RenderData("missing.svg"), RenderData("truncated.svg"), empty, garbage};
    for (const auto& path : cases) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            // Each attempt asks for another width (32, 33, 34), so a single log line proves that
            // failures are remembered by name and not by name and size.
            auto texture = cache.Load(path, 32 + attempt, 0);
            EXPECT_TRUE(texture->IsPlaceholder()) << path;
            EXPECT_EQ(texture->Width(), 8);
            EXPECT_EQ(texture->Height(), 8);
        }
        EXPECT_EQ(log.Count(path), 1) << path;
    }
    const Sprite sprite = cache.LoadSprite(RenderData("missing.svg"));
    EXPECT_TRUE(sprite.IsPlaceholder());
    EXPECT_EQ(sprite.region.w, 8);
}

TEST_F(TextureCacheTest, SpriteKeepsItsWorldSizeAtAnyRasterScale) {
    SpriteDef def;
    def.pixelsPerUnit = 64.0f;
    def.border = {10, 10, 10, 10};
    const Sprite normal = cache.LoadSprite(RenderData("bubble.svg"), def);
    def.rasterScale = 2.5f;
    const Sprite sharp = cache.LoadSprite(RenderData("bubble.svg"), def);
    // The 64-pixel design at scale 2.5 gives 64 × 2.5 = 160 pixels. World size stays 160 / (64 ×
    // 2.5) = 1, the border grows from 10 to 25, and the pivot is a fraction, so it does not scale.
    EXPECT_EQ(normal.region.w, 64);
    EXPECT_EQ(sharp.region.w, 160);
    EXPECT_FLOAT_EQ(normal.WorldSize().x, 1.0f);
    EXPECT_FLOAT_EQ(sharp.WorldSize().x, 1.0f);
    EXPECT_FLOAT_EQ(sharp.border.left, 25.0f);
    EXPECT_FLOAT_EQ(sharp.pivot.x, 0.5f);
}

// Width and height are settled separately: a plain or px number wins, while a missing or
// percentage value falls back to the viewBox. So width 16px with a 64 by 32 viewBox gives 16 by
// 32, not a scaled 16 by 8, and 12.5 becomes 13.
TEST_F(TextureCacheTest, SvgDesignSizeComesFromWidthHeightOrViewBox) {
    struct Case {
        const char* header;
        bool ok;
        int w, h;
    } cases[] = {
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\">", true, 30, 20},
        {"<svg viewBox=\"0 0 12.5 40\">", true, 13, 40},
        {"<svg width='100%' height='100%' viewBox='0,0,64,32'>", true, 64, 32},
        {"<svg width=\"16px\" viewBox=\"0 0 64 32\">", true, 16, 32},
        {"<svg>", false, 0, 0},
        {"not svg at all", false, 0, 0},
    };
    int i = 0;
    for (const auto& c : cases) {
        const std::string path = TempFile("size" + std::to_string(i++) + ".svg", std::string(c.header) + "</svg>");
        int w = 0, h = 0;
        EXPECT_EQ(TextureCache::SvgDesignSize(path, w, h), c.ok) << c.header;
        // The sizes are compared only on success; what a failed call leaves in w and h is not part
        // of the test.
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.header;
            EXPECT_EQ(h, c.h) << c.header;
        }
    }
}

TEST_F(TextureCacheTest, ReleaseUnusedKeepsTexturesStillHeld) {
    auto held = cache.Load(RenderData("star.svg"));
    // The returned pointer is dropped at once, so only the cache still holds this texture and
    // ReleaseUnused may let it go. `held` keeps the star alive, and loading it again gives the
    // same object.
    cache.Load(RenderData("row.svg"));
    EXPECT_EQ(cache.CachedCount(), 2u);
    cache.ReleaseUnused();
    EXPECT_EQ(cache.CachedCount(), 1u);
    EXPECT_EQ(cache.Load(RenderData("star.svg")), held);
}

}  // namespace
}  // namespace engine
