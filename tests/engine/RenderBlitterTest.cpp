// The software renderer's direct blending must give the pixels SDL's own blitter gives.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/gfx/QuadCache.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/gfx/SoftwareBlitter.h"
#include "engine/gfx/TextureCache.h"

namespace engine {
namespace {

using testing_support::SoftwareTarget;

// Compares, pixel by pixel, what SoftwareBlitter, RenderQueue and QuadCache draw with a reference
// picture, mostly one drawn by SDL. The blitter tests give two equal copies of a random
// destination the same draw, one through each path, and count the pixels that differ. The queue
// tests build a fresh target, cache and queue for each path and draw three frames, so that copies
// kept after the first frame are used as well. Seeds are fixed, so both sides start from the same
// pixels and a failure repeats. Random pictures mix transparent, opaque and partly transparent
// pixels, since blending may treat these differently.
SDL_Surface* RandomSurface(int w, int h, std::mt19937& random) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < w * h; ++i) {
        Uint32 v = random();
        const int pick = static_cast<int>(random() % 4);
        if (pick == 0) v &= 0x00FFFFFF;  // fully transparent
        if (pick == 1) v |= 0xFF000000;  // opaque
        p[i] = v;
    }
    return s;
}

// A texture of random pixels (see RandomSurface), made by `cache` for its renderer.
std::shared_ptr<Texture> RandomTexture(TextureCache& cache, int w, int h, unsigned seed) {
    // The picture depends only on the seed and the size, so two caches asked with the same
    // arguments start from identical textures.
    std::mt19937 random(seed);
    SDL_Surface* picture = RandomSurface(w, h, random);
    auto texture = cache.FromSurface(picture);
    // The picture is freed before the texture is ever drawn, so the texture must not rely on its
    // pixels.
    SDL_FreeSurface(picture);
    return texture;
}

TEST(SoftwareBlitter, MatchesSdlsBlendPixelForPixel) {
    std::mt19937 random(12345);
    // Widths below four, exact multiples of four and eight, and widths that leave a remainder: 13
    // is one group of eight and five over, or three groups of four and one over.
    for (int width : {1, 3, 4, 5, 8, 13, 64}) {
        SDL_Surface* src = RandomSurface(width, 7, random);
        SDL_Surface* ours = RandomSurface(80, 20, random);
        // Converting to the format it already has still makes a separate surface, so both
        // destinations hold the same pixels before either blend.
        SDL_Surface* sdls = SDL_ConvertSurfaceFormat(ours, SDL_PIXELFORMAT_ARGB8888, 0);
        // SDL takes the blend mode from the source surface; it has to be set before the blit for
        // SDL to blend by alpha.
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
        SDL_Rect at{5, 6, width, 7};
        SDL_BlitSurface(src, nullptr, sdls, &at);
        ASSERT_TRUE(SoftwareBlitter::Blend(src, 0, 0, width, 7, ours, 5, 6, 0, 0, 80, 20));
        int differing = 0;
        // The whole destination is compared, not just the drawn block, so a pixel written outside
        // that block counts as a difference too.
        for (int i = 0; i < 80 * 20; ++i) {
            if (static_cast<Uint32*>(ours->pixels)[i] != static_cast<Uint32*>(sdls->pixels)[i]) ++differing;
        }
        EXPECT_EQ(differing, 0) << "width " << width;
        SDL_FreeSurface(src);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
}

// Opaque white is drawn on opaque black, so a pixel shows by its colour alone whether it was
// written.
TEST(SoftwareBlitter, StaysInsideTheClipAndTheSurface) {
    std::mt19937 random(7);
    SDL_Surface* src = RandomSurface(10, 10, random);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(dst, nullptr, 0xFF000000);
    // Replaces the random pixels: with full alpha the source covers the destination exactly, and
    // the expected values need no blending arithmetic.
    for (int i = 0; i < 100; ++i) static_cast<Uint32*>(src->pixels)[i] = 0xFFFFFFFF;
    // Half off the left edge, clipped to rows 0..4.
    ASSERT_TRUE(SoftwareBlitter::Blend(src, 0, 0, 10, 10, dst, -5, 0, 0, 0, 20, 5));
    // Indexes by width rather than by pitch, which holds because rows of 32-bit pixels carry no
    // padding here.
    auto at = [&](int x, int y) { return static_cast<Uint32*>(dst->pixels)[y * 20 + x]; };
    // Ten columns from x = -5 leave columns 0 to 4 on the surface, and the clip keeps rows 0 to 4.
    // So (4, 4) is the last pixel drawn, while (5, 0) and (0, 5) are the first ones past it on
    // either side.
    EXPECT_EQ(at(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(at(4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(at(5, 0), 0xFF000000u);
    EXPECT_EQ(at(0, 5), 0xFF000000u);
    // Other formats are refused.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    // A destination of 24 bits a pixel must give false, which tells the caller that the blend was
    // not done.
    EXPECT_FALSE(SoftwareBlitter::Blend(src, 0, 0, 4, 4, rgb, 0, 0, 0, 0, 4, 4));
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// A surface over a buffer of exactly its rows, so that a read or write past its last pixel is caught (under
// the address sanitizer) rather than landing in padding.
struct ExactSurface {
    // Fills the buffer with the same mix as RandomSurface, then wraps it. The row length passed to
    // SDL is exactly w * 4 bytes, so the last pixel of the last row is also the end of the
    // vector's contents.
    ExactSurface(int w, int h, std::mt19937& random) : pixels(static_cast<size_t>(w) * h) {
        for (Uint32& p : pixels) {
            p = random();
            const int pick = static_cast<int>(random() % 4);
            if (pick == 0) p &= 0x00FFFFFF;
            if (pick == 1) p |= 0xFF000000;
        }
        surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    }
    // SDL does not own a buffer it was handed, so this frees just the surface; the vector releases
    // the pixels afterwards, when the members are destroyed.
    ~ExactSurface() { SDL_FreeSurface(surface); }
    // A copy would hold the same surface pointer, and both destructors would free it.
    ExactSurface(const ExactSurface&) = delete;
    ExactSurface& operator=(const ExactSurface&) = delete;
    // The surface points into this storage, so the vector must not be resized or reassigned while
    // the surface is in use.
    std::vector<Uint32> pixels;
    SDL_Surface* surface = nullptr;
};

// One blend, made by SDL and by SoftwareBlitter. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct BlendCase {
    const char* name;
    int srcW, srcH;     // the source surface
    SDL_Rect from;      // the part of it drawn
    int x, y;           // where its corner lands
    // In pixels of the destination. SDL gets it as the surface's clip rectangle, Blend as its last
    // four arguments.
    SDL_Rect clip;
};

class BlendCaseTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendCaseTest, BlendsWhatSdlBlends) {
    const BlendCase& c = GetParam();
    constexpr int kW = 61, kH = 47;  // odd sizes: rows end off any group of four or eight
    std::mt19937 random(31);
    ExactSurface src(c.srcW, c.srcH, random);
    ExactSurface ours(kW, kH, random);
    // Must be taken before either blend, while `ours` still holds its starting pixels.
    SDL_Surface* sdls = SDL_ConvertSurfaceFormat(ours.surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_SetSurfaceBlendMode(src.surface, SDL_BLENDMODE_BLEND);
    SDL_SetClipRect(sdls, &c.clip);
    // SDL writes the clipped rectangle back into `at`, so it gets a local copy and the case's own
    // numbers stay as they are for Blend.
    SDL_Rect from = c.from, at{c.x, c.y, c.from.w, c.from.h};
    SDL_BlitSurface(src.surface, &from, sdls, &at);
    // True is expected even when the clip leaves nothing to draw, as in ClippedAway: false stands
    // for a refusal, not for an empty result.
    ASSERT_TRUE(SoftwareBlitter::Blend(src.surface, c.from.x, c.from.y, c.from.w, c.from.h, ours.surface, c.x, c.y,
                                       c.clip.x, c.clip.y, c.clip.w, c.clip.h));
    int differing = 0;
    for (int i = 0; i < kW * kH; ++i) differing += ours.pixels[static_cast<size_t>(i)] != static_cast<Uint32*>(sdls->pixels)[i];
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(sdls);
}

// The numbers are chosen to end on or cross an edge of the 61 by 47 destination or of the source.
// IntoTheLastPixel starts at (50, 40), so 11 of its 25 columns and 7 of its 19 rows fit.
// FromTheSourcesLastRows ends at 23 + 17 = 40 and 26 + 4 = 30, exactly the source's size.
// ClippedAway covers columns 3 to 42, and its clip begins at column 50.
INSTANTIATE_TEST_SUITE_P(
    SoftwareBlitter, BlendCaseTest,
    ::testing::Values(BlendCase{"Inside", 20, 15, {0, 0, 20, 15}, 9, 8, {0, 0, 61, 47}},
                      BlendCase{"OneColumn", 20, 15, {3, 2, 1, 13}, 30, 20, {0, 0, 61, 47}},
                      BlendCase{"OneRow", 20, 15, {2, 14, 17, 1}, 30, 20, {0, 0, 61, 47}},
                      BlendCase{"OddWidthPartOfTheSource", 33, 21, {5, 3, 19, 17}, 11, 12, {0, 0, 61, 47}},
                      BlendCase{"OverTheLeftAndTop", 25, 19, {0, 0, 25, 19}, -7, -4, {0, 0, 61, 47}},
                      BlendCase{"OverTheRightEdge", 25, 19, {0, 0, 25, 19}, 47, 10, {0, 0, 61, 47}},
                      BlendCase{"IntoTheLastRows", 25, 19, {0, 0, 25, 19}, 20, 36, {0, 0, 61, 47}},
                      BlendCase{"IntoTheLastPixel", 25, 19, {0, 0, 25, 19}, 50, 40, {0, 0, 61, 47}},
                      BlendCase{"FromTheSourcesLastRows", 40, 30, {23, 26, 17, 4}, 5, 5, {0, 0, 61, 47}},
                      BlendCase{"WholeRowsOfAScreenWideSource", 61, 47, {0, 0, 61, 47}, 0, 0, {0, 0, 61, 47}},
                      BlendCase{"ScreenWideSourceToTheBottom", 61, 47, {0, 20, 61, 27}, 0, 20, {0, 0, 61, 47}},
                      BlendCase{"InATightClip", 40, 30, {0, 0, 40, 30}, 3, 4, {10, 11, 7, 5}},
                      BlendCase{"ClipAtTheBottomRight", 40, 30, {0, 0, 40, 30}, 30, 25, {45, 40, 16, 7}},
                      BlendCase{"ClippedAway", 40, 30, {0, 0, 40, 30}, 3, 4, {50, 40, 5, 5}}),
    [](const ::testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

TEST(SoftwareBlitter, TurnsAtTheEdgesOfExactBuffersAsAKeptTurnDoes) {
    // Turned over every edge of a surface with no room past its last row, from a picture with none either: the
    // gather and the kept blend must agree and stay inside both buffers.
    struct Place {
        int x, y;
        double angle;
        bool flipX, flipY;
    };
    // The picture is 19 by 13 before it is turned. At (48, 36) it would reach 67 and 49, past the
    // right and bottom edges; at (-9, -7) it hangs over the left and top.
    const Place places[] = {{-9, -7, 33.0, false, false}, {40, 30, -21.5, true, false}, {48, 36, 151.0, false, true},
                            {-5, 38, 200.0, true, true}, {50, -6, 7.25, false, false}};
    for (const Place& p : places) {
        std::mt19937 random(3);
        ExactSurface picture(19, 13, random);
        ExactSurface fresh(61, 47, random);
        // Keeps the starting pixels, and later serves as the destination of the kept blend.
        std::vector<Uint32> before = fresh.pixels;
        ASSERT_TRUE(SoftwareBlitter::BlendTurned(picture.surface, fresh.surface, p.x, p.y, p.angle, 9.5f, 6.0f,
                                                 p.flipX, p.flipY, 0, 0, 61, 47));
        // Without this the final comparison would also pass if neither way drew anything.
        EXPECT_NE(fresh.pixels, before) << "nothing drawn at " << p.x << "," << p.y;
        TurnedPicture turned;
        // Turn is given no position: it makes the turned picture once, and the blend below it
        // supplies the place and the clip.
        ASSERT_TRUE(SoftwareBlitter::Turn(picture.surface, p.angle, 9.5f, 6.0f, p.flipX, p.flipY, nullptr, turned));
        // This surface uses the memory of `before` directly, so the blend changes the vector
        // itself. From then on it holds the kept turn's result, ready to compare with `fresh`.
        SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormatFrom(before.data(), 61, 47, 32, 61 * 4,
                                                               SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(SoftwareBlitter::BlendTurned(turned, kept, p.x, p.y, 0, 0, 61, 47));
        SDL_FreeSurface(kept);
        EXPECT_EQ(fresh.pixels, before) << "at " << p.x << "," << p.y;
    }
}

TEST(SoftwareBlitter, DirectFlushDrawsWhatTheRendererDraws) {
    // The same queue drawn through SDL and straight into the surface: the same picture.
    auto draw = [](bool direct) {
        SoftwareTarget target(120, 80);
        TextureCache cache(target.Renderer());
        auto texture = RandomTexture(cache, 16, 16, 99);
        Sprite sprite;
        sprite.texture = texture;
        sprite.region = {0, 0, 16, 16};
        // Lives outside the frame loop, because copies baked in one frame can serve the next only
        // if the queue survives.
        RenderQueue queue;
        Bitmap result;
        for (int frame = 0; frame < 3; ++frame) {  // later frames use the baked copies
            target.Clear(20, 40, 60);
            for (int i = 0; i < 12; ++i) {
                UiImageDraw image;
                // The first image starts at x = -3 and the last spans 96 to 126 on a target 120
                // wide, so both side edges are crossed. Widths go 16, 23, 30 in turn: the
                // texture's own width and two stretched ones.
                image.rect = {static_cast<float>(i * 9) - 3.0f, static_cast<float>(i * 5), 16.0f + (i % 3) * 7, 16};
                image.color = i % 4 == 0 ? Color{1, 0.5f, 0.5f, 0.7f} : Color{};
                // Orders run from 12 down to 1, against the order of submission, while
                // neighbouring images overlap.
                image.order = 12 - i;
                // The sixth image spans x 42 to 72 and y 25 to 41, so this clip cuts it down to x
                // 42 to 70 and y 25 to 30.
                if (i == 5) image.clip = Rect{40, 20, 30, 10};
                queue.SubmitImage(&sprite, image);
            }
            queue.SubmitRect({50, 50, 30, 30}, Color{0, 1, 0, 0.5f}, 4, 20);
            // The second argument chooses the path: with a surface the queue may write pixels
            // itself, with null it goes through the SDL renderer.
            queue.Flush(target.Renderer(), direct ? target.Surface() : nullptr);
            // Overwritten in each frame, so the comparison sees just the third, when baked copies
            // are in use.
            result = target.Capture();
        }
        return result;
    };
    const Bitmap viaSdl = draw(false);
    const Bitmap direct = draw(true);
    EXPECT_EQ(Bitmap::Compare(viaSdl, direct, 0).pixelsOverTolerance, 0);
}

struct TurnedQuad {
    const char* name;
    Rect src;  // empty: the whole texture
    Rect dst;
    // In degrees, as the quarter turn's 90 shows.
    float rotation;
    bool flipX;
    bool flipY;
};

class TurnedQuadTest : public ::testing::TestWithParam<TurnedQuad> {};

TEST_P(TurnedQuadTest, DrawnFromItsBakedScaleGivesSdlsOwnPixels) {
    const TurnedQuad& c = GetParam();
    auto draw = [&c](bool baking) {
        SoftwareTarget target(120, 100);
        TextureCache cache(target.Renderer());
        auto texture = RandomTexture(cache, 40, 30, 5);
        RenderQueue queue;
        // The only difference between the two runs: both hand the target's surface to Flush, so a
        // mismatch comes from baking.
        queue.SetBaking(baking);
        Bitmap result;
        for (int frame = 0; frame < 3; ++frame) {  // from the second frame on the quad is baked
            target.Clear(20, 40, 60);
            ScreenQuadDraw quad;
            // The quad holds a bare pointer; the shared pointer outside the loop keeps the texture
            // alive through all three frames.
            quad.texture = texture.get();
            quad.src = c.src;
            quad.dst = c.dst;
            quad.rotation = c.rotation;
            quad.pivot = {0.3f, 0.6f};
            quad.flipX = c.flipX;
            quad.flipY = c.flipY;
            queue.SubmitQuad(quad);
            queue.Flush(target.Renderer(), target.Surface());
            result = target.Capture();
        }
        return std::make_pair(result, queue.Baked().Count());
    };
    const auto [viaSdl, none] = draw(false);
    const auto [baked, count] = draw(true);
    // The counts prove that the two runs took different paths. None baked makes the first a true
    // reference, and exactly one shows that three frames of the same quad share a single copy.
    EXPECT_EQ(none, 0u);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(Bitmap::Compare(viaSdl, baked, 0).pixelsOverTolerance, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SoftwareBlitter, TurnedQuadTest,
    ::testing::Values(TurnedQuad{"ShrunkAndTurned", {}, {30.4f, 20.7f, 17.9f, 13.2f}, 12.5f, false, false},
                      TurnedQuad{"GrownAndTurnedBack", {}, {10.0f, 15.0f, 70.6f, 52.3f}, -33.3f, false, false},
                      TurnedQuad{"CutOutAndTurned", {8, 4, 20, 18}, {40.5f, 30.5f, 20.0f, 18.0f}, 3.1f, false, false},
                      TurnedQuad{"ShrunkAndMirrored", {}, {20.0f, 20.0f, 27.0f, 21.0f}, 0.0f, true, false},
                      TurnedQuad{"ShrunkTurnedAndFlippedBothWays", {}, {50.2f, 40.9f, 31.5f, 22.5f}, 171.0f, true,
                                 true},
                      TurnedQuad{"QuarterTurn", {}, {35.0f, 35.0f, 20.0f, 15.0f}, 90.0f, false, false},
                      TurnedQuad{"HalfOffTheLeftAndTop", {}, {-9.6f, -7.2f, 30.0f, 24.0f}, -47.0f, false, false},
                      TurnedQuad{"OverTheRightAndBottom", {}, {101.3f, 88.8f, 33.0f, 25.0f}, 200.0f, true, false},
                      TurnedQuad{"AHairTurned", {}, {60.0f, 10.0f, 39.0f, 29.0f}, 0.02f, false, false},
                      TurnedQuad{"TooSlightToStepSideways", {}, {61.0f, 11.0f, 33.0f, 27.0f}, 0.0004f, true, false},
                      TurnedQuad{"AlmostAFullTurn", {}, {20.0f, 50.0f, 44.0f, 33.0f}, -359.9f, false, true},
                      TurnedQuad{"GrownThreefold", {}, {5.5f, 5.5f, 120.0f, 90.0f}, 61.0f, false, false}),
    [](const ::testing::TestParamInfo<TurnedQuad>& info) { return std::string(info.param.name); });

// Quads SDL draws through copies it makes on every draw (tinted mirrors, tinted turns, turns at a size that
// changes every frame), drawn straight into the surface instead, against SDL drawing them.
struct ScratchQuad {
    const char* name;
    Rect dst;
    float rotation;
    bool flipX;
    bool flipY;
    Color color;
    std::optional<Rect> clip;
};

class ScratchQuadTest : public ::testing::TestWithParam<ScratchQuad> {};

TEST_P(ScratchQuadTest, DrawsSdlsOwnPixels) {
    const ScratchQuad& c = GetParam();
    // `direct` chooses who draws, and `grows` decides whether the quad keeps its size from frame
    // to frame.
    auto draw = [&c](bool direct, bool grows) {
        SoftwareTarget target(120, 100);
        TextureCache cache(target.Renderer());
        auto texture = RandomTexture(cache, 40, 30, 23);
        RenderQueue queue;
        // Every frame is kept, since a steady quad is drawn differently in its first frame than in
        // later ones, and each must match.
        std::vector<Bitmap> frames;
        for (int frame = 0; frame < 3; ++frame) {
            target.Clear(20, 40, 60);
            ScreenQuadDraw quad;
            quad.texture = texture.get();
            quad.dst = c.dst;
            // Adds 0, 1.5 and 3 to the width, so one of 24.6 becomes 26.1 and then 27.6.
            if (grows) quad.dst.width += static_cast<float>(frame) * 1.5f;  // a new size each frame: never baked
            quad.rotation = c.rotation;
            quad.pivot = {0.35f, 0.6f};
            quad.flipX = c.flipX;
            quad.flipY = c.flipY;
            quad.color = c.color;
            quad.clip = c.clip;
            queue.SubmitQuad(quad);
            queue.Flush(target.Renderer(), direct ? target.Surface() : nullptr);
            frames.push_back(target.Capture());
        }
        return frames;
    };
    for (bool grows : {true, false}) {  // made afresh each frame, or baked from the second frame on
        const std::vector<Bitmap> viaSdl = draw(false, grows);
        const std::vector<Bitmap> direct = draw(true, grows);
        for (size_t i = 0; i < viaSdl.size(); ++i) {
            EXPECT_EQ(Bitmap::Compare(viaSdl[i], direct[i], 0).pixelsOverTolerance, 0)
                << (grows ? "growing, " : "steady, ") << "frame " << i;
        }
    }
}

// Every case runs both growing and steady, whatever its name says. The clip in
// TintedMirrorInAClipOverTheEdge reaches down to 115 on a target 100 high, so the clip and the
// target's edge both cut the quad.
INSTANTIATE_TEST_SUITE_P(
    SoftwareBlitter, ScratchQuadTest,
    ::testing::Values(
        ScratchQuad{"TintedMirrorShrunk", {20.3f, 10.6f, 24.6f, 62.8f}, 0.0f, true, false, Color{0.61f, 0.8f, 1, 1},
                    std::nullopt},
        ScratchQuad{"TintedUpsideDownGrown", {10.0f, 5.0f, 70.2f, 52.7f}, 0.0f, false, true,
                    Color{1, 0.5f, 0.25f, 0.7f}, std::nullopt},
        ScratchQuad{"FadedMirrorBothWaysOwnSize", {30.0f, 20.0f, 40.0f, 30.0f}, 0.0f, true, true,
                    Color{1, 1, 1, 0.4f}, std::nullopt},
        ScratchQuad{"TintedMirrorInAClipOverTheEdge", {95.5f, 80.2f, 33.0f, 27.0f}, 0.0f, true, false,
                    Color{0.2f, 0.9f, 0.4f, 1}, Rect{100.0f, 85.0f, 15.0f, 30.0f}},
        ScratchQuad{"GrowingAndTurned", {30.4f, 20.7f, 27.9f, 21.2f}, 12.5f, false, false, Color{}, std::nullopt},
        ScratchQuad{"GrowingTurnedAndMirrored", {40.0f, 30.0f, 37.0f, 55.0f}, -101.0f, true, false, Color{},
                    std::nullopt},
        ScratchQuad{"GrowingTurnedOffTheTopInAClip", {50.0f, -10.0f, 45.0f, 33.0f}, 33.0f, false, true, Color{},
                    Rect{40.0f, 0.0f, 40.0f, 20.0f}},
        ScratchQuad{"FadingAndTurned", {30.4f, 20.7f, 15.3f, 20.2f}, 3.2f, false, false, Color{1, 1, 1, 0.16f},
                    std::nullopt},
        ScratchQuad{"TintedTurnedAndMirrored", {40.0f, 30.0f, 40.0f, 30.0f}, -47.0f, true, false,
                    Color{0.61f, 0.8f, 1, 0.9f}, Rect{45.0f, 25.0f, 30.0f, 40.0f}},
        // A clip across the turned box's first and last rows and its left corner, where a row's stretch is a
        // pixel or two long.
        ScratchQuad{"TintedTurnedCutAtItsTopRows", {40.0f, 30.0f, 40.0f, 30.0f}, 21.0f, false, false,
                    Color{0.9f, 0.3f, 0.7f, 0.8f}, Rect{30.0f, 18.0f, 70.0f, 6.0f}},
        ScratchQuad{"TintedTurnedCutAtItsBottomRows", {40.0f, 30.0f, 40.0f, 30.0f}, -33.0f, false, true,
                    Color{0.5f, 1, 0.2f, 1}, Rect{30.0f, 64.0f, 70.0f, 20.0f}},
        ScratchQuad{"GrowingTurnedCutAtItsLeftCorner", {40.0f, 30.0f, 33.0f, 24.0f}, 38.0f, false, false, Color{},
                    Rect{25.0f, 20.0f, 14.0f, 60.0f}}),
    [](const ::testing::TestParamInfo<ScratchQuad>& info) { return std::string(info.param.name); });

TEST(QuadCache, ScalesAPartAsItScalesTheWhole) {
    // Part of a scaled picture, made on its own, against the same part of the whole: shrunk, grown, one side
    // only, from a cut of the texture, and parts at every edge.
    struct Scale {
        // `from` is in texture pixels, `w` and `h` are the size the whole cut is scaled to, and
        // `part` is measured in pixels of that scaled picture.
        SDL_Rect from;
        int w, h;
        IntRect part;
    };
    // Parts must lie within the scaled size, and that size within the 128 by 96 surfaces below.
    // Several end exactly on an edge: {32, 0, 1, 30} is the last column of a picture 33 wide, and
    // {2, 80, 5, 10} ends at 7 and 90.
    const Scale scales[] = {{{0, 0, 40, 30}, 27, 19, {0, 0, 27, 19}},   {{0, 0, 40, 30}, 61, 47, {13, 5, 30, 20}},
                            {{0, 0, 40, 30}, 40, 23, {0, 17, 40, 6}},   {{0, 0, 40, 30}, 33, 30, {32, 0, 1, 30}},
                            {{5, 3, 29, 21}, 50, 11, {20, 0, 30, 11}},  {{0, 0, 40, 30}, 7, 90, {2, 80, 5, 10}},
                            {{0, 0, 40, 30}, 119, 3, {100, 1, 19, 2}}, {{9, 7, 1, 1}, 16, 12, {3, 3, 9, 6}}};
    SoftwareTarget target(8, 8);
    TextureCache cache(target.Renderer());
    auto texture = RandomTexture(cache, 40, 30, 31);
    // ScalePartInto takes no colour, so the whole is made with full value in all four channels to
    // be comparable.
    const uint8_t plain[4] = {255, 255, 255, 255};
    for (const Scale& c : scales) {
        SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 128, 96, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, 128, 96, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(QuadCache::ScaleInto(*texture, c.from, c.w, c.h, plain, whole));
        // A marker value: wherever it is still found afterwards, ScalePartInto has written
        // nothing.
        SDL_FillRect(part, nullptr, 0x12345678);
        // The part lands at its own offset within the scaled picture, not at the surface's corner,
        // so both surfaces can be compared at the same x and y.
        ASSERT_TRUE(QuadCache::ScalePartInto(*texture, c.from, c.w, c.h, c.part, part));
        int differing = 0, outside = 0;
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 128; ++x) {
                // The pitch is in bytes; divided by four it gives the row length in pixels.
                const Uint32 a = static_cast<Uint32*>(whole->pixels)[y * (whole->pitch / 4) + x];
                const Uint32 b = static_cast<Uint32*>(part->pixels)[y * (part->pitch / 4) + x];
                const bool in = x >= c.part.x && x < c.part.x + c.part.w && y >= c.part.y && y < c.part.y + c.part.h;
                // Two separate faults are counted: a wrong pixel within the part, and a write that
                // strays outside it.
                if (in && a != b) ++differing;
                if (!in && b != 0x12345678) ++outside;
            }
        }
        EXPECT_EQ(differing, 0) << c.from.w << "x" << c.from.h << " to " << c.w << "x" << c.h;
        EXPECT_EQ(outside, 0) << c.from.w << "x" << c.from.h << " to " << c.w << "x" << c.h;
        SDL_FreeSurface(whole);
        SDL_FreeSurface(part);
    }
}

// Turned pictures with a transparent margin all round (as a rig's parts have), drawn straight into the surface
// (at their own size, or from a baked scale) against SDL turning them itself.
struct MarginedTurn {
    const char* name;
    Rect dst;
    float rotation;
    bool flipX;
    bool flipY;
    std::optional<Rect> clip;
    bool blank;  // a picture with nothing visible in it
};

class MarginedTurnTest : public ::testing::TestWithParam<MarginedTurn> {};

TEST_P(MarginedTurnTest, DrawsSdlsOwnPixels) {
    const MarginedTurn& c = GetParam();
    auto draw = [&c](bool direct) {
        SoftwareTarget target(120, 100);
        TextureCache cache(target.Renderer());
        std::mt19937 random(11);
        SDL_Surface* picture = RandomSurface(40, 30, random);
        auto* p = static_cast<Uint32*>(picture->pixels);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                // Leaves columns 7 to 28 and rows 5 to 21 as they were. The margins are uneven, 7
                // left and 11 right, 5 above and 8 below, so bounds not mirrored along with a
                // flipped picture would cut into it. Only alpha is cleared: the colours stay, and
                // transparent pixels are not zero.
                if (c.blank || x < 7 || x >= 29 || y < 5 || y >= 22) p[y * 40 + x] &= 0x00FFFFFF;
            }
        }
        auto texture = cache.FromSurface(picture);
        SDL_FreeSurface(picture);
        RenderQueue queue;
        // The SDL run does without baking, so that its frames are SDL's own scaling and turning
        // and can serve as the reference.
        queue.SetBaking(direct);
        Bitmap result;
        for (int frame = 0; frame < 3; ++frame) {  // from the second frame on a scaled quad is baked
            target.Clear(20, 40, 60);
            ScreenQuadDraw quad;
            quad.texture = texture.get();
            quad.dst = c.dst;
            quad.rotation = c.rotation;
            quad.pivot = {0.4f, 0.55f};
            quad.flipX = c.flipX;
            quad.flipY = c.flipY;
            quad.clip = c.clip;
            queue.SubmitQuad(quad);
            queue.Flush(target.Renderer(), direct ? target.Surface() : nullptr);
            result = target.Capture();
        }
        return result;
    };
    const Bitmap viaSdl = draw(false);
    const Bitmap direct = draw(true);
    EXPECT_EQ(Bitmap::Compare(viaSdl, direct, 0).pixelsOverTolerance, 0);
}

// The texture is 40 by 30, so the OwnSize cases need no scaling and the Shrunk and Grown ones do.
// In NothingVisible all alpha is zero, and both paths must still agree when there is no visible
// area to draw.
INSTANTIATE_TEST_SUITE_P(
    SoftwareBlitter, MarginedTurnTest,
    ::testing::Values(
        MarginedTurn{"OwnSizeTurned", {30.0f, 20.0f, 40.0f, 30.0f}, 23.0f, false, false, std::nullopt, false},
        MarginedTurn{"OwnSizeAtAFraction", {30.7f, 20.2f, 40.0f, 30.0f}, -71.4f, false, false, std::nullopt, false},
        MarginedTurn{"OwnSizeMirroredAndTurned", {40.0f, 30.0f, 40.0f, 30.0f}, 135.0f, true, false, std::nullopt,
                     false},
        MarginedTurn{"OwnSizeFlippedBothWays", {35.0f, 25.0f, 40.0f, 30.0f}, -200.5f, true, true, std::nullopt,
                     false},
        MarginedTurn{"OwnSizeHalfOffTheTop", {50.0f, -14.0f, 40.0f, 30.0f}, 33.0f, false, true, std::nullopt, false},
        MarginedTurn{"OwnSizeInAClip", {30.0f, 20.0f, 40.0f, 30.0f}, 17.0f, false, false,
                     Rect{38.0f, 31.0f, 19.0f, 12.0f}, false},
        MarginedTurn{"OwnSizeUpsideDown", {30.0f, 20.0f, 40.0f, 30.0f}, 180.0f, false, false, std::nullopt, false},
        MarginedTurn{"ShrunkAndTurned", {30.4f, 20.7f, 27.9f, 21.2f}, 12.5f, true, false, std::nullopt, false},
        MarginedTurn{"GrownInAClip", {10.0f, 15.0f, 70.6f, 52.3f}, -33.3f, false, true,
                     Rect{30.0f, 20.0f, 40.0f, 35.0f}, false},
        MarginedTurn{"NothingVisible", {30.0f, 20.0f, 40.0f, 30.0f}, 41.0f, false, false, std::nullopt, true}),
    [](const ::testing::TestParamInfo<MarginedTurn>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
