// A kept turn must draw exactly the pixels a fresh turn draws, and must never stand in for another picture or
// another turn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>

#include "RenderTestSupport.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/gfx/SoftwareBlitter.h"
#include "engine/gfx/TextureCache.h"
#include "engine/gfx/TurnCache.h"

namespace engine {
namespace {

using testing_support::SoftwareTarget;

// Random pixels (a quarter transparent, a quarter opaque) inside a transparent margin, as a rig's parts have.
SDL_Surface* MarginedPicture(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Uint32 v = random();
            const int pick = static_cast<int>(random() % 4);
            if (pick == 0) v &= 0x00FFFFFF;
            if (pick == 1) v |= 0xFF000000;
            if (x < w / 6 || x >= w - w / 5 || y < h / 7 || y >= h - h / 4) v &= 0x00FFFFFF;
            p[y * (s->pitch / 4) + x] = v;
        }
    }
    return s;
}

SDL_Surface* Backdrop(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < w * h; ++i) p[i] = 0xFF000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    return s;
}

int Differing(const SDL_Surface* a, const SDL_Surface* b) {
    int n = 0;
    for (int i = 0; i < a->w * a->h; ++i) {
        n += static_cast<const Uint32*>(a->pixels)[i] != static_cast<const Uint32*>(b->pixels)[i] ? 1 : 0;
    }
    return n;
}

struct Turn {
    const char* name;
    double angle;
    float centreX, centreY;
    bool flipX, flipY;
    int x, y;
    SDL_Rect clip;
    bool content;  // give the picture's content box
};

class TurnedPictureTest : public ::testing::TestWithParam<Turn> {};

TEST_P(TurnedPictureTest, BlendsWhatTurningAfreshBlends) {
    const Turn& c = GetParam();
    SDL_Surface* picture = MarginedPicture(37, 29, 21);
    const IntRect content{37 / 6, 29 / 7, 37 - 37 / 5 - 37 / 6, 29 - 29 / 4 - 29 / 7};
    const IntRect* box = c.content ? &content : nullptr;
    SDL_Surface* fresh = Backdrop(100, 80);
    SDL_Surface* kept = Backdrop(100, 80);
    ASSERT_TRUE(SoftwareBlitter::BlendTurned(picture, fresh, c.x, c.y, c.angle, c.centreX, c.centreY, c.flipX,
                                             c.flipY, c.clip.x, c.clip.y, c.clip.w, c.clip.h, box));
    TurnedPicture turned;
    ASSERT_TRUE(SoftwareBlitter::Turn(picture, c.angle, c.centreX, c.centreY, c.flipX, c.flipY, box, turned));
    ASSERT_TRUE(SoftwareBlitter::BlendTurned(turned, kept, c.x, c.y, c.clip.x, c.clip.y, c.clip.w, c.clip.h));
    EXPECT_EQ(Differing(fresh, kept), 0);
    // Kept once, drawn anywhere: the same turn moved elsewhere and clipped otherwise still matches.
    SDL_Surface* freshMoved = Backdrop(100, 80);
    SDL_Surface* keptMoved = Backdrop(100, 80);
    ASSERT_TRUE(SoftwareBlitter::BlendTurned(picture, freshMoved, c.x + 13, c.y - 9, c.angle, c.centreX, c.centreY,
                                             c.flipX, c.flipY, 20, 10, 60, 50, box));
    ASSERT_TRUE(SoftwareBlitter::BlendTurned(turned, keptMoved, c.x + 13, c.y - 9, 20, 10, 60, 50));
    EXPECT_EQ(Differing(freshMoved, keptMoved), 0);
    for (SDL_Surface* s : {picture, fresh, kept, freshMoved, keptMoved}) SDL_FreeSurface(s);
}

INSTANTIATE_TEST_SUITE_P(
    SoftwareBlitter, TurnedPictureTest,
    ::testing::Values(Turn{"Slight", 7.5, 18.5f, 14.5f, false, false, 30, 25, {0, 0, 100, 80}, true},
                      Turn{"AHair", 0.0004, 10.0f, 20.0f, false, false, 30, 25, {0, 0, 100, 80}, true},
                      Turn{"Steep", -61.3, 5.0f, 25.0f, false, false, 40, 30, {0, 0, 100, 80}, true},
                      Turn{"MirroredAcross", 133.0, 18.0f, 3.0f, true, false, 35, 20, {0, 0, 100, 80}, true},
                      Turn{"FlippedUpright", 200.5, 22.0f, 12.0f, false, true, 35, 30, {0, 0, 100, 80}, true},
                      Turn{"FlippedBoth", -15.0, 18.5f, 14.5f, true, true, 30, 30, {0, 0, 100, 80}, true},
                      Turn{"NoContentBox", 41.0, 18.5f, 14.5f, true, false, 30, 25, {0, 0, 100, 80}, false},
                      Turn{"TightClip", 23.0, 18.5f, 14.5f, false, false, 30, 25, {38, 31, 9, 6}, true},
                      Turn{"OffTheTopLeft", -33.0, 18.5f, 14.5f, false, false, -20, -15, {0, 0, 100, 80}, true},
                      Turn{"OverTheBottomRight", 77.0, 18.5f, 14.5f, false, true, 85, 65, {0, 0, 100, 80}, true},
                      Turn{"ClippedAway", 12.0, 18.5f, 14.5f, false, false, 30, 25, {0, 0, 10, 10}, true}),
    [](const ::testing::TestParamInfo<Turn>& info) { return std::string(info.param.name); });

TEST(TurnedPicture, QuarterTurnsAndBlankPicturesAreHandledAsBlendTurnedHandlesThem) {
    SDL_Surface* picture = MarginedPicture(20, 16, 4);
    TurnedPicture turned;
    EXPECT_FALSE(SoftwareBlitter::Turn(picture, 90.0, 10, 8, false, false, nullptr, turned));
    EXPECT_FALSE(SoftwareBlitter::Turn(picture, -180.0, 10, 8, false, false, nullptr, turned));
    const IntRect nothing{};
    ASSERT_TRUE(SoftwareBlitter::Turn(picture, 30.0, 10, 8, false, false, &nothing, turned));
    EXPECT_TRUE(turned.rows.empty());
    SDL_Surface* dst = Backdrop(40, 40);
    SDL_Surface* before = Backdrop(40, 40);
    EXPECT_TRUE(SoftwareBlitter::BlendTurned(turned, dst, 5, 5, 0, 0, 40, 40));
    EXPECT_EQ(Differing(dst, before), 0);
    for (SDL_Surface* s : {picture, dst, before}) SDL_FreeSurface(s);
}

// The same frames drawn with turns kept and with every turn gathered afresh.
class KeptTurns : public ::testing::Test {
protected:
    static constexpr int kW = 160, kH = 120;

    struct Frame {
        const Texture* texture;
        float rotation;
        Rect dst;
        bool flipX = false;
        bool flipY = false;
        std::optional<Rect> clip = std::nullopt;
    };

    // Draws `frames` in turn on a fresh target; returns each frame's picture.
    std::vector<Bitmap> Draw(const std::vector<std::vector<Frame>>& frames, bool keep, RenderQueue& queue) {
        SoftwareTarget target(kW, kH);
        queue.SetKeepingTurns(keep);
        std::vector<Bitmap> out;
        for (const auto& frame : frames) {
            target.Clear(30, 60, 90);
            for (const Frame& f : frame) {
                ScreenQuadDraw quad;
                quad.texture = f.texture;
                quad.dst = f.dst;
                quad.rotation = f.rotation;
                quad.pivot = {0.35f, 0.6f};
                quad.flipX = f.flipX;
                quad.flipY = f.flipY;
                quad.clip = f.clip;
                queue.SubmitQuad(quad);
            }
            queue.Flush(target.Renderer(), target.Surface());
            out.push_back(target.Capture());
        }
        return out;
    }

    void ExpectSame(const std::vector<Bitmap>& a, const std::vector<Bitmap>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(Bitmap::Compare(a[i], b[i], 0).pixelsOverTolerance, 0) << "frame " << i;
        }
    }
};

TEST_F(KeptTurns, DrawTheSamePixelsFrameAfterFrame) {
    SoftwareTarget owner(8, 8);
    TextureCache cache(owner.Renderer());
    SDL_Surface* a = MarginedPicture(40, 30, 1);
    SDL_Surface* b = MarginedPicture(26, 34, 2);
    auto ta = cache.FromSurface(a);
    auto tb = cache.FromSurface(b);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    // A part that holds, one that turns by a hair, one mirrored, one in a clip, one scaled (turned from its bake).
    const float hair = std::nextafter(23.0f, 24.0f);
    std::vector<std::vector<Frame>> frames;
    for (int i = 0; i < 6; ++i) {
        frames.push_back({
            {ta.get(), 23.0f, {20.0f, 20.0f, 40.0f, 30.0f}},
            {ta.get(), i % 2 ? hair : 23.0f, {90.0f, 20.0f, 40.0f, 30.0f}},
            {tb.get(), -140.0f, {30.0f + (i > 3 ? 1.0f : 0.0f), 60.0f, 26.0f, 34.0f}, i % 3 == 0, true},
            {tb.get(), 61.0f, {100.0f, 70.0f, 26.0f, 34.0f}, false, false, Rect{105.0f, 72.0f, 18.0f, 25.0f}},
            {ta.get(), 12.0f, {60.0f, 75.0f, 31.0f, 22.0f}},
        });
    }
    RenderQueue keeping, fresh;
    const auto kept = Draw(frames, true, keeping);
    EXPECT_GT(keeping.Turns().Count(), 0u);
    const auto plain = Draw(frames, false, fresh);
    EXPECT_EQ(fresh.Turns().Count(), 0u);
    ExpectSame(kept, plain);
}

TEST_F(KeptTurns, TellTurnsAHairApart) {
    SoftwareTarget owner(8, 8);
    TextureCache cache(owner.Renderer());
    SDL_Surface* s = MarginedPicture(60, 44, 9);
    auto texture = cache.FromSurface(s);
    SDL_FreeSurface(s);
    // Both turns kept, alternating frame by frame: each must be drawn from its own.
    std::vector<std::vector<Frame>> frames;
    for (int i = 0; i < 6; ++i) frames.push_back({{texture.get(), i % 2 ? 31.05f : 31.0f, {50.0f, 40.0f, 60.0f, 44.0f}}});
    RenderQueue keeping, fresh;
    const auto kept = Draw(frames, true, keeping);
    const auto plain = Draw(frames, false, fresh);
    ASSERT_GT(Bitmap::Compare(plain[0], plain[1], 0).pixelsOverTolerance, 0) << "the two turns draw alike";
    EXPECT_EQ(keeping.Turns().Count(), 2u);
    ExpectSame(kept, plain);
}

TEST_F(KeptTurns, NeverStandForAPictureLoadedInAnotherOnesPlace) {
    SoftwareTarget owner(8, 8);
    TextureCache cache(owner.Renderer());
    RenderQueue keeping, fresh;
    // The same turn of a picture that is dropped and replaced (a reload may well reuse its address).
    auto run = [&](RenderQueue& queue, bool keep) {
        std::vector<Bitmap> out;
        for (unsigned seed : {7u, 8u}) {
            SDL_Surface* s = MarginedPicture(40, 30, seed);
            auto texture = cache.FromSurface(s);
            SDL_FreeSurface(s);
            std::vector<std::vector<Frame>> frames(3, {{texture.get(), 33.0f, {40.0f, 30.0f, 40.0f, 30.0f}}});
            for (Bitmap& b : Draw(frames, keep, queue)) out.push_back(std::move(b));
        }
        return out;
    };
    ExpectSame(run(keeping, true), run(fresh, false));
}

class TurnCacheTest : public ::testing::Test {
protected:
    std::shared_ptr<Texture> Picture(unsigned seed, int side = 60) {
        SDL_Surface* s = MarginedPicture(side, side, seed);
        auto texture = cache_.FromSurface(s);
        SDL_FreeSurface(s);
        return texture;
    }
    // A draw of the whole picture, at least.
    static constexpr size_t kWhole = 1u << 20;
    SoftwareTarget owner_{8, 8};
    TextureCache cache_{owner_.Renderer()};
    TurnCache turns_;
};

TEST_F(TurnCacheTest, KeepsATurnDrawnWholeInTwoFramesAndTwoTurnsAPicture) {
    auto texture = Picture(3);
    // A new turn every frame: never kept.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(turns_.Find(*texture, 10.0f + frame, {30, 30}, false, false, kWhole), nullptr);
        EXPECT_EQ(turns_.Find(*texture, 10.0f + frame, {30, 30}, false, false, kWhole), nullptr) << "twice in one frame";
        turns_.EndFrame();
    }
    EXPECT_EQ(turns_.Count(), 0u);
    // The same picture at two turns every frame (a pair of mirrored parts): both kept from the second frame on.
    for (int frame = 0; frame < 3; ++frame) {
        const TurnedPicture* left = turns_.Find(*texture, 5.0f, {30, 30}, false, false, kWhole);
        const TurnedPicture* right = turns_.Find(*texture, 5.0f, {30, 30}, true, false, kWhole);
        EXPECT_EQ(left != nullptr, frame > 0);
        EXPECT_EQ(right != nullptr, frame > 0);
        EXPECT_NE(left == right, frame > 0);
        turns_.EndFrame();
    }
    EXPECT_EQ(turns_.Count(), 2u);
    // A third turn takes the place of the one drawn longest ago; the other stays.
    turns_.Find(*texture, 5.0f, {30, 30}, true, false, kWhole);
    turns_.Find(*texture, 6.0f, {30, 30}, false, false, kWhole);
    turns_.EndFrame();
    EXPECT_EQ(turns_.Count(), 1u);
    EXPECT_NE(turns_.Find(*texture, 5.0f, {30, 30}, true, false, kWhole), nullptr);
    EXPECT_NE(turns_.Find(*texture, 6.0f, {30, 30}, false, false, kWhole), nullptr);
    // Quarter turns are drawn by another rule and never kept.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(turns_.Find(*texture, 90.0f, {30, 30}, false, false, kWhole), nullptr);
        turns_.EndFrame();
    }
}

TEST_F(TurnCacheTest, StaysWithinItsBudgetDroppingThePicturesDrawnLongestAgo) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (unsigned i = 0; i < 40; ++i) pictures.push_back(Picture(100 + i, 120));
    for (size_t i = 1; i < pictures.size(); ++i) {
        // Each picture asked for in two frames running.
        turns_.Find(*pictures[i - 1], 17.0f, {60, 60}, false, false, kWhole);
        turns_.Find(*pictures[i], 17.0f, {60, 60}, false, false, kWhole);
        turns_.EndFrame();
        EXPECT_LE(turns_.Bytes(), TurnCache::BUDGET_BYTES);
    }
    EXPECT_GT(turns_.Count(), 4u);
    EXPECT_LT(turns_.Count(), 39u);
    EXPECT_NE(turns_.Find(*pictures.back(), 17.0f, {60, 60}, false, false, kWhole), nullptr);
    EXPECT_EQ(turns_.Find(*pictures[1], 17.0f, {60, 60}, false, false, kWhole), nullptr);  // the first kept
    // A picture too large for a quarter of the budget is drawn afresh every time.
    auto huge = Picture(5, 400);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(turns_.Find(*huge, 17.0f, {200, 200}, false, false, kWhole), nullptr);
        turns_.EndFrame();
    }
    EXPECT_LE(turns_.Bytes(), TurnCache::BUDGET_BYTES);
    turns_.Clear();
    EXPECT_EQ(turns_.Bytes(), 0u);
    EXPECT_EQ(turns_.Count(), 0u);
}

TEST_F(TurnCacheTest, KeepsATurnDrawnInSliversOnlyOnceTheSliversAddUpToThePicture) {
    auto texture = Picture(11);
    const IntRect& content = texture->ContentBounds();
    const size_t picture = static_cast<size_t>(content.w) * static_cast<size_t>(content.h);
    const size_t sliver = picture / 4 + 1;
    // Four slivers drawn in four frames pay for the picture: the fifth frame is drawn from a kept turn.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(turns_.Find(*texture, 21.0f, {30, 30}, false, false, sliver), nullptr) << "frame " << frame;
        turns_.EndFrame();
    }
    EXPECT_EQ(turns_.Count(), 0u);
    EXPECT_NE(turns_.Find(*texture, 21.0f, {30, 30}, false, false, sliver), nullptr);
    // What was drawn at one turn does not pay for another: a new turn starts its own count.
    turns_.EndFrame();
    EXPECT_EQ(turns_.Find(*texture, 22.0f, {30, 30}, true, false, sliver), nullptr);
    turns_.EndFrame();
    EXPECT_EQ(turns_.Find(*texture, 22.0f, {30, 30}, true, false, sliver), nullptr);
    // Nothing drawn (wholly clipped away) pays nothing.
    for (int frame = 0; frame < 5; ++frame) {
        turns_.EndFrame();
        EXPECT_EQ(turns_.Find(*texture, 23.0f, {30, 30}, false, true, 0), nullptr);
    }
}

}  // namespace
}  // namespace engine
