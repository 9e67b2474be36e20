// Rasterised labels and their cache: an unchanged label is never drawn into a texture again.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"

namespace engine {
namespace {

using testing_support::SoftwareTarget;

// The order of the members matters: the text renderer is built from the target's renderer and the
// font library, so both must be declared before it, and they are destroyed after it.
class TextRendererTest : public ::testing::Test {
protected:
    SoftwareTarget target{200, 100};
    FontLibrary fonts;
    TextRenderer text{target.Renderer(), fonts};

    // The box is as large as the target, so text centred in the box is also centred in the picture
    // that gets scanned.
    TextSettings Label() {
        TextSettings s;
        s.size = 24;
        s.color = {1, 1, 1, 1};
        s.boxWidth = 200;
        s.boxHeight = 100;
        return s;
    }
};

TEST_F(TextRendererTest, UnchangedLabelsAreServedFromTheCache) {
    const TextSettings s = Label();
    auto first = text.Render("Level 12", s);
    ASSERT_TRUE(first->texture);
    EXPECT_EQ(text.RasterisationCount(), 1u);
    // The returned handles themselves are compared: the cache gives back the same label object,
    // not an equal new one.
    for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(text.Render("Level 12", s), first);
    EXPECT_EQ(text.RasterisationCount(), 1u);
}

// Each variant differs from the cached base label in one property. Alpha is left out of what
// identifies a label because it is applied as a tint when drawing, so a fade needs no new texture.
TEST_F(TextRendererTest, TextSizeAndColourChangesRenderAgainButAlphaDoesNot) {
    const TextSettings base = Label();
    text.Render("Score", base);
    struct Case {
        const char* what;
        std::string label;
        TextSettings settings;
        bool rerenders;
    };
    TextSettings faded = base;
    faded.color.a = 0.25f;
    TextSettings bigger = base;
    bigger.size = 30;
    TextSettings red = base;
    red.color = {1, 0, 0, 1};
    TextSettings outlined = base;
    outlined.outlineWidth = 2;
    const Case cases[] = {
        {"alpha", "Score", faded, false},
        {"text", "Score!", base, true},
        {"size", "Score", bigger, true},
        {"colour", "Score", red, true},
        {"outline", "Score", outlined, true},
    };
    for (const auto& c : cases) {
        // The counter keeps growing over all cases, so each one is judged by its own difference.
        const uint64_t before = text.RasterisationCount();
        text.Render(c.label, c.settings);
        EXPECT_EQ(text.RasterisationCount() - before, c.rerenders ? 1u : 0u) << c.what;
    }
}

// The result is still a valid label object, only without a texture, so callers must test the
// texture before drawing. Mark-up with nothing inside counts as empty too.
TEST_F(TextRendererTest, EmptyOrBlankLabelsHaveNoTexture) {
    EXPECT_FALSE(text.Render("", Label())->texture);
    EXPECT_FALSE(text.Render("   ", Label())->texture);
    EXPECT_FALSE(text.Render("<b></b>", Label())->texture);
    EXPECT_EQ(text.RasterisationCount(), 0u);
}

TEST_F(TextRendererTest, LeastRecentlyUsedLabelsAreDroppedPastTheCapacity) {
    text.SetCapacity(10);
    const TextSettings s = Label();
    auto keep = text.Render("keep", s);
    for (int i = 0; i < 30; ++i) {
        // Thirty different labels compete for ten places, so older ones have to go; "keep" is
        // touched after each of them and so is never the least recently used.
        text.Render("label " + std::to_string(i), s);
        text.Render("keep", s);  // used every time: never the oldest
    }
    EXPECT_LE(text.CachedCount(), 10u);
    const uint64_t before = text.RasterisationCount();
    EXPECT_EQ(text.Render("keep", s), keep);
    // A dropped label would have been drawn again here and raised the counter.
    EXPECT_EQ(text.RasterisationCount(), before);
}

TEST_F(TextRendererTest, DrawsGlyphsWithTheirOutlineAndFadesByTint) {
    TextSettings s = Label();
    s.size = 40;
    s.color = {1, 1, 1, 1};
    s.outlineWidth = 3;
    s.outlineColor = {1, 0, 0, 1};
    s.alignment = TextAnchor::MiddleCenter;
    auto label = text.Render("I", s);
    ASSERT_TRUE(label->texture);
    RenderQueue queue;
    target.Clear(0, 0, 0);
    // Submit only queues the label; pixels appear in the target when the queue is flushed.
    TextRenderer::Submit(queue, *label, s, {0, 0}, 1.0f, 4, 0);
    queue.Flush(target.Renderer());
    // Scan the middle row: white fill with red outline on both sides, black beyond.
    int white = 0, red = 0;
    for (int x = 0; x < 200; ++x) {
        const Rgba8 p = target.Pixel(x, 50);
        // The fill is white and the outline pure red, so green tells them apart; blended edge
        // pixels may count as neither.
        if (p.r > 220 && p.g > 220) ++white;
        if (p.r > 200 && p.g < 60) ++red;
    }
    EXPECT_GT(white, 1);
    // An outline of 3 on both sides gives about 6 red pixels in the row; asking for 4 leaves room
    // for blended edges.
    EXPECT_GE(red, 4);

    // Half alpha through the tint: no new texture, dimmer pixels.
    target.Clear(0, 0, 0);
    TextRenderer::Submit(queue, *label, s, {0, 0}, 0.5f, 4, 0);
    queue.Flush(target.Renderer());
    int brightest = 0;
    // The red outline has no green, so the brightest green value measures the fill alone: 255 at
    // half alpha is about 128.
    for (int x = 0; x < 200; ++x) brightest = std::max<int>(brightest, target.Pixel(x, 50).g);
    EXPECT_NEAR(brightest, 128, 8);
}

TEST_F(TextRendererTest, BestFitSizeIsReported) {
    TextSettings s = Label();
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 80;
    s.boxHeight = 40;
    auto label = text.Render("Fit me", s);
    EXPECT_GT(label->fontSize, 10);
    EXPECT_LT(label->fontSize, 80);
    // Layout gives the size without drawing anything and has to agree with what was rendered, or
    // measured and drawn text would differ.
    EXPECT_EQ(text.Layout("Fit me", s).fontSize, label->fontSize);
    // The extra 1 allows for rounding to whole pixels.
    EXPECT_LE(label->bounds.height, 40.0f + 1.0f);
}

}  // namespace
}  // namespace engine
