// Sorting and drawing of the render queue, checked on the pixels of a software renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <random>
#include <utility>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/OrthoCamera.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/gfx/SortingLayers.h"
#include "engine/gfx/TextureCache.h"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::SoftwareTarget;

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

class RenderQueueTest : public ::testing::Test {
protected:
    SoftwareTarget target{100, 100};
    TextureCache cache{target.Renderer()};
    RenderQueue queue;

    void SetUp() override { target.Clear(0, 0, 0); }

    Sprite Solid(Rgba8 color, int w, int h, float ppu = 10.0f) {
        Sprite sprite;
        sprite.texture = cache.FromBitmap(Bitmap(w, h, color));
        sprite.region = {0, 0, w, h};
        sprite.pixelsPerUnit = ppu;
        return sprite;
    }
    OrthoCamera Camera() {
        OrthoCamera camera;
        camera.SetScreenSize(100, 100);
        camera.orthographicSize = 5.0f;  // 10 pixels per unit, world origin at the centre
        return camera;
    }
};

TEST_F(RenderQueueTest, SortsByLayerThenOrderThenSubmission) {
    const Sprite red = Solid(kRed, 20, 20), green = Solid(kGreen, 20, 20), blue = Solid(kBlue, 20, 20);
    const OrthoCamera camera = Camera();
    auto draw = [&](const Sprite& s, const char* layer, int order) {
        WorldSpriteDraw d;
        d.layer = SortingLayers::IndexOf(layer);
        d.order = order;
        queue.SubmitSprite(s, d, camera);
    };
    // Table of scenes: what was submitted, in order, and which colour must end on top.
    struct Scene {
        std::vector<std::tuple<const Sprite*, const char*, int>> draws;
        Rgba8 top;
    } scenes[] = {
        {{{&red, "UI", 0}, {&green, "Default", 50}, {&blue, "Background", 99}}, kRed},     // layer beats order
        {{{&red, "Default", 3}, {&green, "Default", 1}, {&blue, "Default", 2}}, kRed},     // order within a layer
        {{{&red, "Animals", 0}, {&green, "Animals", 0}, {&blue, "Animals", 0}}, kBlue},    // then submission
        {{{&red, "ZorvBlockableCanvas", -5}, {&green, "UI", 1000}}, kRed},
    };
    for (const auto& scene : scenes) {
        target.Clear(0, 0, 0);
        for (const auto& [sprite, layer, order] : scene.draws) draw(*sprite, layer, order);
        EXPECT_EQ(queue.Flush(target.Renderer()), static_cast<int>(scene.draws.size()));
        EXPECT_TRUE(Near(target.Pixel(50, 50), scene.top));
        EXPECT_EQ(queue.Size(), 0u);
    }
}

TEST_F(RenderQueueTest, RecordsInLayerOrderSubmissionOrderForEveryShapeOfBatch) {
    // Batches in drawing order already, wholly reversed, in a few ordered runs, random with many equal keys, and
    // one batch again after a batch of the same size: each must come out as a stable sort by (layer, order).
    std::mt19937 random(5);
    auto keysOf = [&](int shape, int n) {
        std::vector<std::pair<int, int>> keys;
        for (int i = 0; i < n; ++i) {
            switch (shape) {
                case 0: keys.push_back({1 + i / 10, i % 10}); break;
                case 1: keys.push_back({4 - i / 25, 30 - i % 25}); break;
                case 2: keys.push_back({i % 3, i / 3}); break;  // three runs interleaved in submission
                default: keys.push_back({static_cast<int>(random() % 3), static_cast<int>(random() % 4) - 2}); break;
            }
        }
        return keys;
    };
    const int shapes[] = {0, 1, 2, 3, 3, 2, 3, 0, 2};
    for (int shape : shapes) {
        SCOPED_TRACE(shape);
        const std::vector<std::pair<int, int>> keys = keysOf(shape, 60);
        for (size_t i = 0; i < keys.size(); ++i) {
            queue.SubmitRect({static_cast<float>(i), 0.0f, 1.0f, 1.0f}, Color{1, 1, 1, 1}, keys[i].first, keys[i].second);
        }
        std::vector<size_t> expected(keys.size());
        for (size_t i = 0; i < expected.size(); ++i) expected[i] = i;
        std::stable_sort(expected.begin(), expected.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
        DrawList list;
        queue.Record(list);
        ASSERT_EQ(list.Size(), keys.size());
        for (size_t k = 0; k < list.Size(); ++k) {
            ASSERT_EQ(static_cast<size_t>(list[k].dst.x), expected[k]) << "at " << k;
        }
    }
}

TEST_F(RenderQueueTest, SpritePivotSitsOnItsWorldPositionAndFlipMirrorsAboutIt) {
    // 20×10 pixels at 10 per unit: 2 × 1 units. Pivot at its left-bottom corner.
    Sprite sprite = Solid(kGreen, 20, 10);
    sprite.pivot = {0.0f, 0.0f};
    WorldSpriteDraw d;
    d.position = {1.0f, 1.0f};  // render pixel (60, 40)
    queue.SubmitSprite(sprite, d, Camera());
    queue.Flush(target.Renderer());
    EXPECT_TRUE(Near(target.Pixel(61, 38), kGreen));   // up and right of the pivot
    EXPECT_TRUE(Near(target.Pixel(79, 31), kGreen));
    EXPECT_TRUE(Near(target.Pixel(58, 38), kBlack));   // left of the pivot
    EXPECT_TRUE(Near(target.Pixel(61, 41), kBlack));   // below it

    target.Clear(0, 0, 0);
    d.flipX = true;
    queue.SubmitSprite(sprite, d, Camera());
    queue.Flush(target.Renderer());
    EXPECT_TRUE(Near(target.Pixel(58, 38), kGreen));   // now it extends to the left
    EXPECT_TRUE(Near(target.Pixel(61, 38), kBlack));

    target.Clear(0, 0, 0);
    d.flipX = false;
    d.scale = {2.0f, 1.0f};
    queue.SubmitSprite(sprite, d, Camera());
    queue.Flush(target.Renderer());
    EXPECT_TRUE(Near(target.Pixel(98, 35), kGreen));   // twice as wide
}

TEST_F(RenderQueueTest, RotationTurnsCounterClockwiseAboutThePivot) {
    Sprite bar = Solid(kRed, 30, 4);
    bar.pivot = {0.0f, 0.5f};
    WorldSpriteDraw d;
    d.rotation = 90.0f;  // pointing up from the centre
    queue.SubmitSprite(bar, d, Camera());
    queue.Flush(target.Renderer());
    EXPECT_TRUE(Near(target.Pixel(50, 30), kRed));
    EXPECT_TRUE(Near(target.Pixel(65, 50), kBlack));
    EXPECT_TRUE(Near(target.Pixel(50, 70), kBlack));
}

TEST_F(RenderQueueTest, TintAlphaAndClipApply) {
    const Sprite white = Solid({255, 255, 255, 255}, 100, 100);
    UiImageDraw image;
    image.rect = {0, 0, 100, 100};
    image.color = {1.0f, 0.0f, 0.0f, 0.5f};
    image.clip = Rect{0, 0, 50, 100};
    queue.SubmitImage(&white, image);
    queue.Flush(target.Renderer());
    const Rgba8 inside = target.Pixel(25, 50);
    EXPECT_NEAR(inside.r, 128, 2);
    EXPECT_EQ(inside.g, 0);
    EXPECT_TRUE(Near(target.Pixel(75, 50), kBlack));  // clipped away
    // The clip does not leak into later frames.
    queue.SubmitRect({0, 0, 100, 100}, Color{0, 0, 1, 1}, 4, 0);
    queue.Flush(target.Renderer());
    EXPECT_TRUE(Near(target.Pixel(75, 50), kBlue));
}

TEST_F(RenderQueueTest, FilledImageCoversOnlyItsFill) {
    const Sprite white = Solid({255, 255, 255, 255}, 10, 10);
    UiImageDraw image;
    image.rect = {0, 0, 100, 100};
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 0.3f;
    queue.SubmitImage(&white, image);
    image.rect = {0, 0, 100, 100};
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = 2;  // from the top, clockwise
    image.fillAmount = 0.25f;
    image.color = {0, 1, 0, 1};
    queue.SubmitImage(&white, image);
    queue.Flush(target.Renderer());
    EXPECT_TRUE(Near(target.Pixel(10, 80), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(target.Pixel(50, 80), kBlack));
    EXPECT_TRUE(Near(target.Pixel(80, 20), kGreen));    // the top-right quarter
    EXPECT_TRUE(Near(target.Pixel(80, 80), kBlack));
}

TEST_F(RenderQueueTest, SpritesOutsideTheViewAreCulled) {
    const Sprite red = Solid(kRed, 10, 10);
    WorldSpriteDraw d;
    d.position = {20.0f, 0.0f};
    queue.SubmitSprite(red, d, Camera());
    d.position = {0.0f, 0.0f};
    queue.SubmitSprite(red, d, Camera());
    EXPECT_EQ(queue.CulledCount(), 1);
    EXPECT_EQ(queue.Size(), 1u);
    queue.Discard();
    EXPECT_EQ(queue.Size(), 0u);
}

TEST_F(RenderQueueTest, SlicedImageStretchesOnlyTheMiddle) {
    // A 30×30 picture: a 10-pixel blue frame around a red middle.
    Bitmap picture(30, 30, {255, 0, 0, 255});
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            if (x < 10 || y < 10 || x >= 20 || y >= 20) picture.Set(x, y, {0, 0, 255, 255});
        }
    }
    Sprite sprite;
    sprite.texture = cache.FromBitmap(picture);
    sprite.region = {0, 0, 30, 30};
    sprite.border = {10, 10, 10, 10};
    UiImageDraw image;
    image.type = ImageType::Sliced;
    image.rect = {0, 0, 100, 60};
    queue.SubmitImage(&sprite, image);
    queue.Flush(target.Renderer());
    EXPECT_TRUE(Near(target.Pixel(5, 30), kBlue));    // the frame keeps its 10 pixels
    EXPECT_TRUE(Near(target.Pixel(12, 30), kRed));    // the middle starts right after it
    EXPECT_TRUE(Near(target.Pixel(88, 30), kRed));
    EXPECT_TRUE(Near(target.Pixel(95, 55), kBlue));
}

TEST_F(RenderQueueTest, PiecesThatMeetAtFractionalEdgesLeaveNoSeam) {
    const Sprite white = Solid({255, 255, 255, 255}, 10, 10);
    UiImageDraw image;
    // Where the pieces of a sliced frame or a row of tiles meet between pixels.
    for (const Rect& piece : {Rect{10.6f, 0.0f, 20.7f, 100.0f}, Rect{31.3f, 0.0f, 20.45f, 100.0f},
                              Rect{51.75f, 0.0f, 30.5f, 100.0f}}) {
        image.rect = piece;
        queue.SubmitImage(&white, image);
    }
    queue.Flush(target.Renderer());
    for (int x = 11; x < 82; ++x) EXPECT_TRUE(Near(target.Pixel(x, 50), {255, 255, 255, 255})) << "column " << x;
    EXPECT_TRUE(Near(target.Pixel(9, 50), kBlack));
    EXPECT_TRUE(Near(target.Pixel(83, 50), kBlack));
}

// An opaque black clear of the whole w x h screen, as a frame's list starts.
DrawCommand BlackScreen(int w, int h) {
    DrawCommand black;
    black.kind = DrawCommand::Kind::Clear;
    black.dst = {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
    black.rgba[0] = black.rgba[1] = black.rgba[2] = 0;
    return black;
}

TEST(RenderQueueAreaDraw, AFlippedOpaquePictureAtAFractionalPlaceHidesOnlyWhatItPaints) {
    // Mirrored, it is drawn from its truncated corner, a column short of its rounded edges on the right: drawn
    // again within a rectangle over stale pixels, that column must still come from what lies beneath.
    constexpr int kW = 48, kH = 24;
    SoftwareTarget target(kW, kH);
    TextureCache cache(target.Renderer());
    const auto texture = cache.FromBitmap(Bitmap(20, 10, Rgba8{200, 30, 30, 255}));
    for (bool flipX : {true, false}) {
        SCOPED_TRACE(flipX ? "mirrored" : "flipped");
        RenderQueue queue;
        DrawList frame;
        frame.Add(BlackScreen(kW, kH));
        ScreenQuadDraw quad;
        quad.texture = texture.get();
        quad.dst = {10.6f, 5.2f, 20.0f, 10.0f};
        quad.flipX = flipX;
        quad.flipY = !flipX;
        queue.SubmitQuad(quad);
        queue.Record(frame);
        SDL_Surface* surface = target.Surface();
        queue.Draw(target.Renderer(), surface, frame);
        SDL_RenderFlush(target.Renderer());
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        const int stride = surface->pitch / 4;
        const std::vector<Uint32> whole(p, p + static_cast<size_t>(stride) * kH);
        SDL_FillRect(surface, nullptr, 0xFF00FF00u);
        const IntRect area{11, 5, 20, 10};
        queue.Draw(target.Renderer(), surface, frame, &area);
        SDL_RenderFlush(target.Renderer());
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                ASSERT_EQ(p[y * stride + x], whole[static_cast<size_t>(y * stride + x)]) << x << "," << y;
            }
        }
    }
}

TEST(RenderQueueAreaDraw, SeveralAreasInOneDrawPaintWhatOneDrawPerAreaPaints) {
    // Straight, scaled, tinted, mirrored, turned and clipped pictures over an opaque backdrop that covers some
    // areas and not others: one draw over all the areas and one draw per area leave the same pixels everywhere.
    constexpr int kW = 120, kH = 90;
    SoftwareTarget target(kW, kH);
    TextureCache cache(target.Renderer());
    Bitmap picture(24, 18, Rgba8{0, 0, 0, 0});
    for (int y = 2; y < 16; ++y) {
        for (int x = 3; x < 21; ++x) {
            picture.Set(x, y, Rgba8{static_cast<uint8_t>(x * 11), static_cast<uint8_t>(y * 13), 90,
                                    static_cast<uint8_t>((x + y) % 3 == 0 ? 255 : 140)});
        }
    }
    const auto texture = cache.FromBitmap(picture);
    const auto backdrop = cache.FromBitmap(Bitmap(60, 40, Rgba8{20, 200, 40, 255}));
    DrawList frame;
    frame.Add(BlackScreen(kW, kH));
    RenderQueue queue;
    auto quad = [&](const Texture* t, Rect dst, float rotation, bool flipX, uint8_t alpha, std::optional<Rect> clip) {
        ScreenQuadDraw q;
        q.texture = t;
        q.dst = dst;
        q.rotation = rotation;
        q.flipX = flipX;
        q.color = Color{1.0f, 1.0f, 1.0f, alpha / 255.0f};
        q.clip = clip;
        queue.SubmitQuad(q);
    };
    quad(backdrop.get(), {50.0f, 40.0f, 60.0f, 40.0f}, 0.0f, false, 255, std::nullopt);
    quad(texture.get(), {10.4f, 8.0f, 24.0f, 18.0f}, 0.0f, false, 255, std::nullopt);
    quad(texture.get(), {30.0f, 30.0f, 40.0f, 30.0f}, 0.0f, false, 180, std::nullopt);
    quad(texture.get(), {60.0f, 10.0f, 24.0f, 18.0f}, 0.0f, true, 255, std::nullopt);
    quad(texture.get(), {70.0f, 45.0f, 24.0f, 18.0f}, 37.0f, false, 255, std::nullopt);
    quad(texture.get(), {20.0f, 55.0f, 30.0f, 20.0f}, -21.0f, true, 200, Rect{22.0f, 50.0f, 20.0f, 30.0f});
    queue.SubmitRect({5.0f, 60.0f, 100.0f, 6.0f}, Color{0.9f, 0.2f, 0.7f, 0.5f}, 1, 0);
    queue.Record(frame);
    const std::vector<IntRect> areas = {{0, 0, 30, 25}, {55, 42, 50, 30}, {15, 50, 40, 30}, {100, 0, 20, 20}};
    SDL_Surface* surface = target.Surface();
    const auto* p = static_cast<const Uint32*>(surface->pixels);
    const size_t count = static_cast<size_t>(surface->pitch / 4) * kH;
    // Stale pixels outside and inside the areas, which a missed area would show.
    SDL_FillRect(surface, nullptr, 0xFF00FFFFu);
    for (const IntRect& a : areas) queue.Draw(target.Renderer(), surface, frame, &a);
    SDL_RenderFlush(target.Renderer());
    const std::vector<Uint32> apart(p, p + count);
    SDL_FillRect(surface, nullptr, 0xFF00FFFFu);
    const int drawn = queue.Draw(target.Renderer(), surface, frame, std::span<const IntRect>(areas));
    SDL_RenderFlush(target.Renderer());
    EXPECT_GT(drawn, static_cast<int>(areas.size()));
    for (size_t i = 0; i < count; ++i) ASSERT_EQ(p[i], apart[i]) << "pixel " << i % (surface->pitch / 4) << "," << i / (surface->pitch / 4);
    EXPECT_EQ(queue.Draw(target.Renderer(), surface, frame, std::span<const IntRect>{}), 0);
}

// A red 20x10 picture and a camera over a 100x100 screen, for the kept commands' cases.
struct KeptFixture {
    KeptFixture() {
        sprite.texture = cache.FromBitmap(Bitmap(20, 10, Rgba8{200, 30, 30, 255}));
        sprite.region = {0, 0, 20, 10};
        sprite.pixelsPerUnit = 10.0f;
        camera.SetScreenSize(100, 100);
        camera.orthographicSize = 5.0f;
    }
    SoftwareTarget target{100, 100};
    TextureCache cache{target.Renderer()};
    Sprite sprite;
    OrthoCamera camera;
};

TEST(RenderQueueKept, ACommandQueuedAgainRecordsWhatItsSlotHoldsNow) {
    // A sprite's slot queued again, filled anew, and both in one frame: each recorded list equals the list a
    // fresh submit of the same draw records, down to what the list worked out for it.
    KeptFixture fixture;
    const Sprite& sprite = fixture.sprite;
    const OrthoCamera& camera = fixture.camera;
    RenderQueue queue;
    const uint32_t slot = RenderQueue::NewKeptSlot();
    auto at = [](float x, float rotation) {
        WorldSpriteDraw d;
        d.position = {x, 0.3f};
        d.rotation = rotation;
        return d;
    };
    auto fresh = [&](const WorldSpriteDraw& d) {
        DrawList list;
        queue.SubmitSprite(sprite, d, camera);
        queue.Record(list);
        return list;
    };
    auto expectSame = [&](const DrawList& got, const DrawList& want, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(got.Size(), want.Size());
        EXPECT_TRUE(got.Equals(want));
        const IntRect screen{0, 0, 100, 100};
        for (size_t i = 0; i < got.Size(); ++i) {
            const IntRect a = got.Bounds(i, screen), b = want.Bounds(i, screen);
            EXPECT_TRUE(a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h);
            const IntRect& ca = got.Cover(i);
            const IntRect& cb = want.Cover(i);
            EXPECT_TRUE(ca.x == cb.x && ca.y == cb.y && ca.w == cb.w && ca.h == cb.h);
        }
    };
    DrawList list;
    queue.SubmitSprite(sprite, at(0.35f, 0.0f), camera, slot);
    queue.Record(list);
    expectSame(list, fresh(at(0.35f, 0.0f)), "filled");
    for (int frame = 0; frame < 2; ++frame) {
        list.Clear();
        EXPECT_EQ(queue.SubmitKept(slot), 1);
        queue.Record(list);
        expectSame(list, fresh(at(0.35f, 0.0f)), "queued again");
    }
    list.Clear();
    queue.SubmitSprite(sprite, at(-1.2f, 30.0f), camera, slot);
    queue.Record(list);
    list.Clear();
    EXPECT_EQ(queue.SubmitKept(slot), 1);
    queue.Record(list);
    expectSame(list, fresh(at(-1.2f, 30.0f)), "filled anew");
    // Queued again and then filled anew before the list is recorded: the next frame queues the new filling.
    list.Clear();
    EXPECT_EQ(queue.SubmitKept(slot), 1);
    queue.SubmitSprite(sprite, at(2.0f, 0.0f), camera, slot);
    queue.Record(list);
    list.Clear();
    EXPECT_EQ(queue.SubmitKept(slot), 1);
    queue.Record(list);
    expectSame(list, fresh(at(2.0f, 0.0f)), "filled anew after being queued again");
    RenderQueue::FreeKeptSlot(slot);
}

TEST(RenderQueueKept, ACommandQueuedAgainSurvivesItsSlotChangingBeforeTheRecord) {
    // What was queued again from a slot is recorded as it was queued, whatever becomes of the slot before the
    // list is recorded: filled anew, let go of, or taken into a batch.
    KeptFixture fixture;
    const Sprite& sprite = fixture.sprite;
    const OrthoCamera& camera = fixture.camera;
    auto at = [](float x) {
        WorldSpriteDraw d;
        d.position = {x, 0.3f};
        return d;
    };
    enum class Change { FilledAnew, LetGo, TakenIntoABatch };
    struct Case {
        const char* name;
        Change change;
    };
    const Case cases[] = {{"filled anew", Change::FilledAnew}, {"let go", Change::LetGo},
                          {"taken into a batch", Change::TakenIntoABatch}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RenderQueue queue;
        uint32_t slot = RenderQueue::NewKeptSlot();
        DrawList list;
        queue.SubmitSprite(sprite, at(0.35f), camera, slot);
        queue.Record(list);
        list.Clear();
        queue.Record(list);  // a frame that queued nothing
        ASSERT_EQ(queue.SubmitKept(slot), 1);
        RenderQueue::KeptBatch batch;
        // The same draws submitted afresh, to another queue.
        RenderQueue freshQueue;
        DrawList want;
        freshQueue.SubmitSprite(sprite, at(0.35f), camera);
        switch (test.change) {
            case Change::FilledAnew:
                queue.SubmitSprite(sprite, at(-1.5f), camera, slot);
                queue.Record(list);
                freshQueue.SubmitSprite(sprite, at(-1.5f), camera);
                break;
            case Change::LetGo:
                RenderQueue::FreeKeptSlot(slot);
                slot = RenderQueue::NO_SLOT;
                queue.Record(list);
                break;
            case Change::TakenIntoABatch:
                queue.KeepSince(0, batch);
                queue.Record(list);
                break;
        }
        freshQueue.Record(want);
        ASSERT_EQ(list.Size(), want.Size());
        EXPECT_TRUE(list.Equals(want));
        for (size_t i = 0; i < list.Size(); ++i) {
            EXPECT_EQ(list[i].dst.x, want[i].dst.x);
            EXPECT_EQ(list[i].dst.y, want[i].dst.y);
        }
        if (test.change == Change::TakenIntoABatch) {
            // The batch keeps the command too.
            list.Clear();
            EXPECT_EQ(queue.SubmitBatch(batch), 1);
            queue.Record(list);
            ASSERT_EQ(list.Size(), 1u);
            EXPECT_TRUE(list.Same(0, want, 0));
        }
        if (slot != RenderQueue::NO_SLOT) RenderQueue::FreeKeptSlot(slot);
    }
}

}  // namespace
}  // namespace engine
