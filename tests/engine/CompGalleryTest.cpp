// The component gallery: a scene built only here (sprites at several sorting orders under a camera, a sliced
// panel, a radial fill, a scroll list clipped by its mask, labels in five scripts with outline and best fit),
// rendered headless and compared with the reference in tests/data/render-comp. Regenerate it only on purpose:
//   PLINKORY_UPDATE_REFERENCE=1 ./build/engine_tests --gtest_filter='CompGallery.*'
#include <gtest/gtest.h>

#include <cstdlib>

#include "CompPictures.h"
#include "CompTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Host.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using comp_test::CompData;
using comp_test::MakeCanvas;
using comp_test::MakeImage;
using comp_test::MakeRect;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

// The largest difference in a colour channel that still counts as equal.
constexpr int kTolerance = 10;            // per channel
// The two limits work together: in a picture of 100,000 pixels, 300 may differ by more than the
// tolerance, by any amount. Small shifts along glyph edges pass, a missing element does not.
constexpr double kMaxPixelsOff = 0.003;   // share of pixels allowed beyond the tolerance

struct GalleryText {
    const char* text;
    const char* font;
};

// All five ask for DejaVuSans, which has no Chinese, Japanese or Korean glyphs, so the last three
// depend on the font library finding another font for them. The first also carries a colour tag.
const GalleryText kTexts[] = {
    {"Free the <color=#FFD700>baby birds</color>!", "DejaVuSans"},
    {"Освободи птенцов!", "DejaVuSans"},
    {"解救小鸟！", "DejaVuSans"},
    {"ひなを助けよう！", "DejaVuSans"},
    {"아기 새를 구해요!", "DejaVuSans"},
};

class CompGallery : public ::testing::Test {
protected:
    comp_test::CompAssetsHost assets;
    // Takes its options from assets, which therefore has to be declared first.
    engine::testing::Host host{assets.options};

    // Called by the tests that need the scene, not by the fixture, since the glyph test works on
    // the strings alone. Changing anything here changes the picture and calls for a new reference.
    void Build() {
        // World: a camera showing 9.6 units of height (100 pixels per unit), the sky, four bubbles whose
        // sorting orders disagree with their creation order.
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        auto* camera = cam->AddComponent<engine::Camera>();
        // Half the visible height: 2 * 4.8 = 9.6 units.
        camera->SetOrthographicSize(4.8f);
        camera->SetBackgroundColor(Color::FromBytes(20, 24, 40));
        auto* sky = engine::GameObject::Create("Sky")->AddComponent<engine::SpriteRenderer>();
        sky->SetSprite("background");
        sky->SetSortingLayerName("Background");
        // Indexed by creation: the second bubble is drawn first, then the third, the first and the
        // fourth. Drawing them as created would give a different picture where they overlap.
        const int orders[] = {2, 0, 1, 3};
        const Color tints[] = {Color::white(), Color{1, 0.6f, 0.6f, 1}, Color{0.6f, 1, 0.6f, 1},
                               Color{1, 1, 1, 0.6f}};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* b = engine::GameObject::Create("Bubble" + std::to_string(i));
            b->transform()->SetPosition(Vec3{-1.2f + i * 0.55f, -3.4f + (i % 2) * 0.3f, 0});
            auto* r = b->AddComponent<engine::SpriteRenderer>();
            r->SetSprite("bubble");
            r->SetSortingOrder(orders[i]);
            r->SetColor(tints[i]);
        }
        // One sprite that combines scale, rotation and a flip, so a mistake in the order of these
        // shows in the picture.
        engine::GameObject* big = engine::GameObject::Create("Big");
        big->transform()->SetPosition(Vec3{1.6f, -3.2f, 0});
        big->transform()->SetLocalScale(Vec3{1.6f, 1.6f, 1});
        big->transform()->SetLocalRotation(20.0f);
        auto* bigRenderer = big->AddComponent<engine::SpriteRenderer>();
        bigRenderer->SetSprite("star");
        bigRenderer->SetFlipX(true);

        // UI: a sliced panel with the labels, a radial fill and a masked scroll list.
        engine::Canvas* canvas = MakeCanvas();
        engine::Image* panel = MakeImage("Panel", canvas->transform(), {270, 730}, {500, 400});
        panel->SetSprite("panel");
        panel->SetType(engine::ImageType::Sliced);
        // The labels stand 66 apart, from 350 down to 350 - 4 * 66 = 86. At 58 high they leave a
        // gap of 8.
        for (int i = 0; i < 5; ++i) {
            engine::RectTransform* rt = MakeRect(("Label" + std::to_string(i)).c_str(), panel->transform(),
                                                 {250, 350 - 66.0f * i}, {440, 58});
            auto* text = rt->gameObject()->AddComponent<engine::Text>();
            text->SetText(kTexts[i].text);
            text->SetFont(kTexts[i].font);
            text->SetFontSize(60);
            // The size of 60 lies above the largest best-fit size, so the size drawn is the one
            // found between 12 and 44.
            text->SetBestFit(true, 12, 44);
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
            text->SetColor(Color::white());
            text->SetOutline(2.0f, Color::FromBytes(60, 30, 90));
            labels.push_back(text);
        }
        engine::Image* ring = MakeImage("Ring", canvas->transform(), {90, 430}, {120, 120}, Color{1, 0.8f, 0.2f, 1});
        ring->SetSprite("bubble");
        ring->SetType(engine::ImageType::Filled);
        ring->SetFillMethod(engine::FillMethod::Radial360);
        // Neither empty nor full, so the cut edge of the radial fill is part of the picture.
        ring->SetFillAmount(0.6f);

        engine::Image* view = MakeImage("List", canvas->transform(), {330, 400}, {360, 220},
                                        Color::FromBytes(40, 40, 70));
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->MakeViewportMask();
        scroll->SetHorizontal(false);
        engine::RectTransform* content = MakeRect("Content", view->transform(), {0, 0}, {0, 600});
        // Anchored along the whole top edge of the list with its pivot at the top, so a positive y
        // position scrolls the content up. The size and position are set again afterwards because
        // they are relative to the anchors.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 600});
        content->SetAnchoredPosition({0, 35});  // scrolled so that rows are cut at both edges
        scroll->SetContent(content);
        for (int i = 0; i < 6; ++i) {
            engine::Image* row = MakeImage(("Row" + std::to_string(i)).c_str(), content, {0, 0}, {320, 80});
            auto* rt = engine::RectTransform::Of(row);
            rt->SetAnchors({0.5f, 1}, {0.5f, 1});
            // With y as its centre, row i reaches from 100i + 10 to 100i + 90 below the content's
            // top, and the scroll of 35 lifts that to 100i - 25 up to 100i + 55. In a view 220
            // high, row 0 loses its top 25, row 1 is whole, row 2 (175 to 255) is cut at the
            // bottom and the rest are hidden.
            rt->SetAnchoredPosition({0, -50.0f - 100.0f * i});
            row->SetSprite("row");
            row->SetType(engine::ImageType::Sliced);
        }
    }

    // Filled by Build in the order of kTexts, so labels[0] is the English line. The pointers are
    // borrowed; the components belong to their game objects.
    std::vector<engine::Text*> labels;
};

TEST_F(CompGallery, TheSceneMatchesItsReferencePicture) {
    Build();
    host.Step(2);
    // Written to the host's data folder, so an ordinary run leaves the reference untouched.
    const std::string shot = (host.DataDir() / "gallery.png").string();
    ASSERT_TRUE(host.SaveScreenshot(shot));
    const std::string reference = CompData("gallery.png");
    // It is enough that the variable is set, whatever its value. The run then ends as skipped
    // rather than passed, because a picture compared with its own copy would prove nothing.
    if (std::getenv("PLINKORY_UPDATE_REFERENCE") != nullptr) {
        ASSERT_TRUE(comp_test::CopyPicture(shot, reference));
        GTEST_SKIP() << "reference written to " << reference;
    }
    const comp_test::PictureDiff diff = comp_test::ComparePictures(shot, reference, kTolerance);
    // Loading and size are asserted first, since the share of differing pixels means nothing
    // without two pictures of the same size.
    ASSERT_TRUE(diff.loaded) << "missing reference " << reference;
    ASSERT_TRUE(diff.sameSize);
    EXPECT_LE(diff.shareOverTolerance, kMaxPixelsOff) << "max channel difference " << diff.maxChannelDiff;
}

TEST_F(CompGallery, EveryGlyphOfTheLabelsComesFromAFontThatHasIt) {
    engine::FontLibrary& fonts = engine::Presentation::Get()->fonts();
    for (const GalleryText& t : kTexts) {
        // Works on code points, not bytes: a Chinese character takes three bytes in UTF-8 but
        // needs one glyph. The letters and digits inside the colour tag are checked along with the
        // rest.
        for (char32_t c : engine::Utf8::Decode(t.text)) {
            if (c == U' ' || c == U'<' || c == U'>') continue;
            const std::string& font = fonts.FontFor(t.font, c);
            // Asks the chosen font itself, so a fallback that merely returns some font without the
            // glyph fails here.
            EXPECT_TRUE(fonts.HasGlyph(font, c)) << "U+" << std::hex << static_cast<uint32_t>(c) << " in " << t.text;
        }
    }
}

TEST_F(CompGallery, BestFitShrinksLongLabelsAndNothingIsRasterisedTwice) {
    Build();
    host.Step(2);
    for (engine::Text* text : labels) {
        const int size = text->fontSizeUsedForBestFit();
        EXPECT_GE(size, 12);
        EXPECT_LE(size, 44);
    }
    // The English line is the longest: best fit took it below the maximum.
    EXPECT_LT(labels[0]->fontSizeUsedForBestFit(), 44);
    // Counted after the first two frames, when the labels have been drawn. Ten more frames with
    // unchanged text must add nothing, which would fail if a label were rasterised anew for each
    // frame.
    std::vector<int> counts;
    for (engine::Text* text : labels) counts.push_back(text->rasterisationCount());
    host.Step(10);
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->rasterisationCount(), counts[i]);
}

}  // namespace
