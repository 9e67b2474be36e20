// A straight picture drawn at another size before it is baked is scaled for that one draw, only where the
// rectangle being drawn lets it show: each rectangle must still get the pixels its baked copy draws.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <random>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/gfx/TextureCache.h"

namespace engine {
namespace {

using testing_support::SoftwareTarget;

struct ScaledCase {
    const char* name;
    Rect dst;
    Color tint;
    IntRect area;
};

class ScaledPart : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledPart, AnAreaGetsWhatTheBakedCopyDraws) {
    const ScaledCase& c = GetParam();
    constexpr int kW = 80, kH = 60;
    SoftwareTarget target(kW, kH);
    TextureCache cache(target.Renderer());
    Bitmap picture(23, 17, Rgba8{0, 0, 0, 0});
    std::mt19937 random(11);
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 23; ++x) {
            const int pick = static_cast<int>(random() % 3);
            picture.Set(x, y, Rgba8{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), 90,
                                    static_cast<uint8_t>(pick == 0 ? 0 : pick == 1 ? 255 : 150)});
        }
    }
    const auto texture = cache.FromBitmap(picture);
    const auto backdrop = cache.FromBitmap(Bitmap(kW, kH, Rgba8{20, 140, 60, 255}));
    auto frameOf = [&](RenderQueue& queue) {
        ScreenQuadDraw under;
        under.texture = backdrop.get();
        under.dst = {0.0f, 0.0f, kW, kH};
        queue.SubmitQuad(under);
        ScreenQuadDraw quad;
        quad.texture = texture.get();
        quad.dst = c.dst;
        quad.color = c.tint;
        queue.SubmitQuad(quad);
        DrawList frame;
        queue.Record(frame);
        return frame;
    };
    SDL_Surface* surface = target.Surface();
    const auto* p = static_cast<const Uint32*>(surface->pixels);
    const int stride = surface->pitch / 4;
    // Drawn whole once it repeats, from the copy baked for it.
    RenderQueue baking;
    const DrawList reference = frameOf(baking);
    for (int frame = 0; frame < 3; ++frame) {
        baking.Draw(target.Renderer(), surface, reference);
        baking.EndFrame();
    }
    ASSERT_GT(baking.Baked().Bytes(), 0u);
    SDL_RenderFlush(target.Renderer());
    const std::vector<Uint32> whole(p, p + static_cast<size_t>(stride) * kH);
    // A fresh queue has baked nothing: the picture goes through the scratch copy, over stale pixels.
    RenderQueue queue;
    const DrawList frame = frameOf(queue);
    SDL_FillRect(surface, nullptr, 0xFFFF00FFu);
    queue.Draw(target.Renderer(), surface, frame, &c.area);
    SDL_RenderFlush(target.Renderer());
    for (int y = std::max(0, c.area.y); y < std::min(kH, c.area.y + c.area.h); ++y) {
        for (int x = std::max(0, c.area.x); x < std::min(kW, c.area.x + c.area.w); ++x) {
            ASSERT_EQ(p[y * stride + x], whole[static_cast<size_t>(y * stride + x)]) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    RenderQueue, ScaledPart,
    ::testing::Values(ScaledCase{"GrownThroughItsMiddle", {12.0f, 9.0f, 37.0f, 29.0f}, Color{}, {20, 15, 11, 9}},
                      ScaledCase{"ShrunkOverItsLeftEdge", {30.0f, 20.0f, 17.0f, 12.0f}, Color{}, {25, 18, 10, 20}},
                      ScaledCase{"OverTheScreensLeftAndTop", {-9.0f, -7.0f, 41.0f, 31.0f}, Color{}, {0, 0, 15, 12}},
                      ScaledCase{"OverTheScreensRightAndBottom", {60.0f, 45.0f, 35.0f, 26.0f}, Color{}, {55, 40, 25, 20}},
                      ScaledCase{"AnAreaBesideIt", {10.0f, 10.0f, 30.0f, 20.0f}, Color{}, {50, 30, 10, 10}},
                      ScaledCase{"Tinted", {12.0f, 9.0f, 37.0f, 29.0f}, Color{1.0f, 0.6f, 0.8f, 0.7f}, {20, 15, 11, 9}}),
    [](const ::testing::TestParamInfo<ScaledCase>& info) { return std::string(info.param.name); });

// The scratch copy grows to the largest picture scaled in it; once the last few seconds' draws needed a small
// part of it, it is let go, and the next large draw makes it again with the same pixels.
TEST(RenderQueueScratch, AScratchFarLargerThanRecentDrawsNeedIsLetGoAndMadeAgain) {
    constexpr int kSide = 600;
    SoftwareTarget target(kSide, kSide);
    TextureCache cache(target.Renderer());
    Bitmap picture(23, 17, Rgba8{0, 0, 0, 0});
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 23; ++x) picture.Set(x, y, Rgba8{static_cast<uint8_t>(x * 11), static_cast<uint8_t>(y * 15), 90, 255});
    }
    const auto texture = cache.FromBitmap(picture);
    RenderQueue queue;
    queue.SetBaking(false);  // every draw goes through the scratch copy
    SDL_Surface* surface = target.Surface();
    const auto* p = static_cast<const Uint32*>(surface->pixels);
    auto draw = [&](Rect dst) {
        ScreenQuadDraw quad;
        quad.texture = texture.get();
        quad.dst = dst;
        queue.SubmitQuad(quad);
        DrawList frame;
        queue.Record(frame);
        SDL_FillRect(surface, nullptr, 0xFF000000u);
        queue.Draw(target.Renderer(), surface, frame);
        SDL_RenderFlush(target.Renderer());
        queue.EndFrame();
    };
    auto screen = [&] { return std::vector<Uint32>(p, p + static_cast<size_t>(surface->pitch / 4) * kSide); };
    const Rect large{10.0f, 10.0f, 560.0f, 560.0f}, small{5.0f, 5.0f, 30.0f, 20.0f};

    draw(large);
    const std::vector<Uint32> first = screen();
    const size_t grown = queue.ScratchPixels();
    ASSERT_GE(grown, 560u * 560u);

    // Large draws within every window keep it.
    for (int frame = 0; frame < 2 * RenderQueue::SCRATCH_WINDOW_FRAMES; ++frame) {
        draw(frame % (RenderQueue::SCRATCH_WINDOW_FRAMES / 2) == 0 ? large : small);
    }
    EXPECT_EQ(queue.ScratchPixels(), grown);

    // A whole window of small ones lets it go.
    for (int frame = 0; frame < 2 * RenderQueue::SCRATCH_WINDOW_FRAMES; ++frame) draw(small);
    EXPECT_LE(queue.ScratchPixels(), RenderQueue::SCRATCH_KEPT_PIXELS);

    draw(large);
    EXPECT_GE(queue.ScratchPixels(), 560u * 560u);
    EXPECT_EQ(screen(), first);
}

}  // namespace
}  // namespace engine
