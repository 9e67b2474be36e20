// The gallery: one frame using every kind of draw the game makes, rendered headless and compared with the
// reference picture kept in tests/data/render. Regenerate the reference only on purpose:
//   PLINKORY_UPDATE_REFERENCE=1 ./build/engine_tests --gtest_filter='RenderGallery.*'
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestSupport.h"
#include "engine/gfx/OrthoCamera.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/gfx/SortingLayers.h"
#include "engine/gfx/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"

namespace engine {
namespace {

using testing_support::RenderData;
using testing_support::SoftwareTarget;

// Renders one fixed scene off screen and checks the pixels in two ways: against the stored
// reference, and against later frames of the same scene. Each section submits its draws to a
// shared queue, and the final flush puts them on the target in layer and order sequence, so the
// section calls decide stacking only between draws of equal layer and order. Positions are fixed
// numbers laid out for this screen size, so changing the size, a rectangle or an order changes the
// picture and calls for a new reference.
constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr int kTolerance = 8;             // per channel
constexpr double kMaxPixelsOff = 0.002;   // share of pixels allowed beyond the tolerance

struct GalleryText {
    const char* text;
    const char* font;
};

// The Latin line uses the default font; the Cyrillic, Chinese, Japanese and Korean lines use the
// Unicode font, so glyphs from both fonts reach the picture.
const GalleryText kTexts[] = {
    {"Free the baby birds!", FontLibrary::kDefaultFont},
    {"Освободи птенцов!", FontLibrary::kUnicodeFont},
    {"解救小鸟！", FontLibrary::kUnicodeFont},
    {"ひなを助けよう！", FontLibrary::kUnicodeFont},
    {"아기 새를 구해요!", FontLibrary::kUnicodeFont},
};

class Gallery {
public:
    // The camera gets its size here because Load divides by its pixels per unit, which must
    // already be 40 when the first sprite is loaded.
    Gallery() : cache_(target_.Renderer()), text_(target_.Renderer(), fonts_) {
        camera_.SetScreenSize(kWidth, kHeight);
        camera_.orthographicSize = 8.0f;  // 40 pixels per unit
    }

    Bitmap Draw() {
        target_.Clear(0, 0, 0);
        DrawWorld();
        DrawPanel();
        DrawList();
        DrawTexts();
        // Sorts and draws what the four sections queued. It must come before the capture, and it
        // leaves the queue empty, so the next call starts a new frame.
        queue_.Flush(target_.Renderer(), target_.Surface());
        return target_.Capture();
    }

private:
    Sprite Load(const char* name, float ppu) {
        SpriteDef def;
        def.pixelsPerUnit = ppu;
        // Rasterises the picture at the size it has on screen when the draw's scale is 1. The
        // bubble at 64 pixels per unit gets 40 / 64 = 0.625.
        def.rasterScale = camera_.PixelsPerUnit() / ppu;  // drawn 1:1 on this screen
        return cache_.LoadSprite(RenderData(name), def);
    }

    void DrawWorld() {
        // The sky fills the view from the bottom layer.
        SpriteDef sky;
        // 90 picture pixels span 9 units, the width of the view (360 / 40). With the raster scale
        // of 4 below, that gives 40 texture pixels per unit, again one to one with the screen.
        sky.pixelsPerUnit = 90.0f / 9.0f;
        sky.rasterScale = 4.0f;
        const Sprite background = cache_.LoadSprite(RenderData("background.svg"), sky);
        WorldSpriteDraw d;
        d.layer = SortingLayers::IndexOf("Background");
        queue_.SubmitSprite(background, d, camera_);

        // Overlapping bubbles whose sorting orders disagree with their submission order.
        const Sprite bubble = Load("bubble.svg", 64.0f);
        // Drawn by rising order, the bubbles come out as second, third, first, fourth. The tinted,
        // partly transparent one is therefore on top and blends over its neighbour.
        const int orders[] = {2, 0, 1, 3};
        for (int i = 0; i < 4; ++i) {
            WorldSpriteDraw b;
            b.position = {-2.4f + i * 0.7f, 5.8f - (i % 2) * 0.4f};
            b.order = orders[i];
            b.color = i == 3 ? Color{1.0f, 0.6f, 0.6f, 0.7f} : Color{};
            queue_.SubmitSprite(bubble, b, camera_);
        }
        const Sprite star = Load("star.svg", 48.0f);
        WorldSpriteDraw s;
        s.layer = SortingLayers::IndexOf("Animals");
        s.position = {2.3f, 5.5f};
        s.rotation = 20.0f;
        s.scale = {1.4f, 1.4f};
        queue_.SubmitSprite(star, s, camera_);
        // The same struct is used again, so the layer carries over, while rotation, flip and scale
        // are set anew. The two stars cover enlarging with a turn, and shrinking with a vertical
        // flip.
        s.position = {3.4f, 6.1f};
        s.rotation = 0.0f;
        s.flipY = true;
        s.scale = {0.8f, 0.8f};
        queue_.SubmitSprite(star, s, camera_);
    }

    void DrawPanel() {
        SpriteDef def;
        def.pixelsPerUnit = 100.0f;
        def.border = {16, 16, 16, 16};
        panel_ = cache_.LoadSprite(RenderData("panel.svg"), def);
        UiImageDraw image;
        image.type = ImageType::Sliced;
        image.rect = {16, 150, kWidth - 32, 292};
        image.layer = SortingLayers::IndexOf("UI");
        queue_.SubmitImage(&panel_, image);
        // A progress bar: a plain dark track and a filled, tinted sprite over it.
        UiImageDraw track;
        // 240 pixels wide, so it ends at x = 280 and leaves a gap before the timer at 290. Both
        // are centred on y = 416.
        track.rect = {40, 408, kWidth - 80 - 40, 16};
        track.layer = image.layer;
        track.order = 1;
        track.color = {0.25f, 0.2f, 0.15f, 1.0f};
        queue_.SubmitImage(nullptr, track);
        const Sprite row = cache_.LoadSprite(RenderData("row.svg"));
        // Copying the track keeps the bar on exactly the same rectangle and layer; only the higher
        // order puts it on top.
        UiImageDraw bar = track;
        bar.order = 2;
        bar.color = {0.5f, 1.0f, 0.4f, 1.0f};
        bar.type = ImageType::Filled;
        bar.fillAmount = 0.62f;
        queue_.SubmitImage(&row, bar);
        // A radial timer beside it, three quarters gone.
        const Sprite star = cache_.LoadSprite(RenderData("star.svg"));
        UiImageDraw timer;
        timer.rect = {kWidth - 70, 396, 40, 40};
        timer.layer = image.layer;
        timer.order = 2;
        timer.type = ImageType::Filled;
        timer.fillMethod = FillMethod::Radial360;
        // Origin 2 is the top and the sweep runs clockwise, so an amount of 0.75 paints everything
        // but the top-left quarter.
        timer.fillOrigin = 2;
        timer.fillAmount = 0.75f;
        queue_.SubmitImage(&star, timer);
    }

    void DrawList() {
        // A scrolled list inside a clip: the first and last rows are cut by the mask.
        const Rect mask{40, 460, kWidth - 80, 150};
        SpriteDef sliced;
        sliced.border = {10, 10, 10, 10};
        const Sprite row = cache_.LoadSprite(RenderData("row.svg"), sliced);
        // Works out to 64 pixels per unit and a raster scale of 0.625, which turns 48 picture
        // pixels into the 30 that the icon's rectangle below measures.
        const Sprite icon = Load("star.svg", 40.0f * 48.0f / 30.0f);
        TextSettings label;
        label.size = 16;
        label.color = {1, 1, 1, 1};
        label.alignment = TextAnchor::MiddleLeft;
        label.boxWidth = 200;
        label.boxHeight = 40;
        // Rows start at y = 437, 483, 529, 575 and 621, while the mask spans 460 to 610. The first
        // loses its top 23 pixels, the fourth its bottom 5, and the fifth lies wholly outside and
        // must leave no trace.
        const float scroll = 23.0f;
        for (int i = 0; i < 5; ++i) {
            UiImageDraw item;
            item.rect = {mask.x, mask.y - scroll + i * 46.0f, mask.width, 40};
            item.layer = SortingLayers::IndexOf("UI");
            item.order = 2;
            item.clip = mask;
            item.type = ImageType::Sliced;
            item.color = i % 2 ? Color{0.8f, 0.9f, 1.0f, 1.0f} : Color{};
            queue_.SubmitImage(&row, item);
            UiImageDraw mark;
            mark.rect = {item.rect.x + 10, item.rect.y + 5, 30, 30};
            mark.layer = item.layer;
            mark.order = 3;
            mark.clip = mask;
            queue_.SubmitImage(&icon, mark);
            auto rendered = text_.Render("Level " + std::to_string(i + 1), label);
            // The label starts 10 pixels after the icon, and its box is as tall as the row, so it
            // is centred vertically. It needs the mask as well, since each draw carries its own
            // clip.
            TextRenderer::Submit(queue_, *rendered, label, {item.rect.x + 50, item.rect.y}, 1.0f, item.layer, 3, mask);
        }
    }

    void DrawTexts() {
        // Five boxes 40 high, 46 apart, run from 166 to 390: inside the panel, which starts at
        // 150, and above the progress bar at 408.
        float y = 166;
        for (const auto& t : kTexts) {
            TextSettings s;
            s.font = t.font;
            s.color = {0.2f, 0.1f, 0.05f, 1.0f};
            s.outlineWidth = 2;
            s.outlineColor = {1.0f, 1.0f, 1.0f, 1.0f};
            s.alignment = TextAnchor::MiddleCenter;
            // The size is picked between the two limits to fit the 280 by 40 box, so lines of
            // different length and script can end up at different sizes.
            s.bestFit = true;
            s.minSize = 10;
            s.maxSize = 40;
            s.boxWidth = kWidth - 80;
            s.boxHeight = 40;
            auto rendered = text_.Render(t.text, s);
            TextRenderer::Submit(queue_, *rendered, s, {40, y}, 1.0f, SortingLayers::IndexOf("UI"), 5);
            y += 46;
        }
        TextSettings rich;
        rich.size = 18;
        rich.color = {1, 1, 1, 1};
        rich.underlayColor = {0, 0, 0, 0.6f};
        rich.alignment = TextAnchor::UpperCenter;
        rich.boxWidth = kWidth - 40;
        rich.boxHeight = 60;
        auto rendered = text_.Render("<b>3</b> stars · <color=#FFD700>gold</color> <u>rewards</u>", rich);
        TextRenderer::Submit(queue_, *rendered, rich, {20, 12}, 1.0f, SortingLayers::IndexOf("UI"), 5);
    }

    // Members are built in this order and destroyed in reverse. The target must come before the
    // cache and the text renderer, which take its renderer, and the fonts before the text renderer
    // that is given them.
    SoftwareTarget target_{kWidth, kHeight};
    TextureCache cache_;
    FontLibrary fonts_;
    TextRenderer text_;
    OrthoCamera camera_;
    RenderQueue queue_;
    Sprite panel_;
};

TEST(RenderGallery, MatchesTheReferencePicture) {
    Gallery gallery;
    const Bitmap actual = gallery.Draw();
    ASSERT_EQ(actual.Width(), kWidth);
    const std::string reference = RenderData("gallery.png");
    const char* update = std::getenv("PLINKORY_UPDATE_REFERENCE");
    // Only the exact value 1 rewrites the reference; with any other value the comparison runs as
    // usual.
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(actual.SavePng(reference));
        // Skipping ends the test here, so a run that has just written the reference is not
        // reported as a match with itself.
        GTEST_SKIP() << "reference written to " << reference;
    }
    const auto expected = Bitmap::Load(reference);
    // Must stop the test, because the comparison below dereferences the optional.
    ASSERT_TRUE(expected.has_value()) << "no reference picture at " << reference;
    const ImageDiff diff = Bitmap::Compare(actual, *expected, kTolerance);
    const std::string saved = std::string(PLINKORY_BINARY_DIR) + "/gallery-actual.png";
    // The limit is 0.002 * 360 * 640 = 460.8, so 460 differing pixels pass and 461 fail. Pictures
    // of different size are never close.
    const bool close = diff.sameSize && diff.pixelsOverTolerance <= kMaxPixelsOff * kWidth * kHeight;
    // Saved before the checks below, whose failure message gives this path.
    if (!close) actual.SavePng(saved);
    EXPECT_TRUE(diff.sameSize);
    EXPECT_TRUE(close) << diff.pixelsOverTolerance << " pixels differ by more than " << kTolerance
                       << " (largest " << diff.maxChannelDiff << "); this run's picture: " << saved;
}

TEST(RenderGallery, LaterFramesMatchTheFirst) {
    // From the second frame on, the software renderer draws repeated scaled and tinted quads from baked
    // copies: the picture must stay the same within rounding.
    Gallery gallery;
    // All frames must come from one Gallery: a new one would bring a new renderer and new caches,
    // and so would draw a first frame each time.
    const Bitmap first = gallery.Draw();
    for (int frame = 0; frame < 3; ++frame) {
        // Allows a difference of 2 per channel for rounding, but not one pixel beyond it, which is
        // much stricter than the reference check.
        const ImageDiff diff = Bitmap::Compare(first, gallery.Draw(), 2);
        // The loop's frame 0 is the second picture drawn, hence the 2 added in the message.
        EXPECT_LE(diff.pixelsOverTolerance, 0) << "frame " << frame + 2 << ", largest " << diff.maxChannelDiff;
    }
}

}  // namespace
}  // namespace engine
