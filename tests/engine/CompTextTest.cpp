// Text labels: when they are rasterised (only on change), sizes, links, wrapping.
#include <gtest/gtest.h>

#include "CompTestSupport.h"
#include "engine/components/Tween.h"
#include "engine/render/Presentation.h"
#include "engine/testing/Host.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Text;

// One host, canvas and label serve each test. SetUp ends with a frame, so a test starts with
// "Level 12" at size 32 already drawn once in a 300 by 80 box.
class CompText : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = comp_test::MakeCanvas();
        rect = comp_test::MakeRect("Label", canvas->transform(), {270, 480}, {300, 80});
        label = rect->gameObject()->AddComponent<Text>();
        label->SetText("Level 12");
        label->SetFontSize(32);
        host.Step();
    }
    // This total comes from the shared text renderer, whereas label->rasterisationCount() counts
    // for the one label.
    uint64_t Rasterised() { return engine::Presentation::Get()->text().RasterisationCount(); }

    engine::testing::Host host;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* rect = nullptr;
    Text* label = nullptr;
};

// The first half makes changes that must leave the total alone; the second makes real changes one
// at a time and expects one more rasterisation for each.
TEST_F(CompText, OnlyAChangeOfTextSizeOrOpaqueColourRasterisesAgain) {
    EXPECT_EQ(label->rasterisationCount(), 1);
    const uint64_t before = Rasterised();
    host.Step(5);
    label->SetText("Level 12");  // the same text
    label->SetAlpha(0.5f);       // alpha is a tint of the same texture
    engine::Tween::Scale(label->gameObject(), {1.5f, 1.5f, 1}, 0.1f);  // so is an animated scale
    // The 0.1 s scale tween lasts 6 frames at 60 a second, so these 10 frames cover all of it.
    host.Step(10);
    EXPECT_EQ(Rasterised(), before);

    struct Change {
        const char* what;
        void (*apply)(Text*);
    };
    // The changes pile up on the same label, so each must differ from the state the earlier ones
    // left. The colour entry keeps the alpha of 0.5 set above, so that only its opaque part is
    // new.
    const Change changes[] = {
        {"text", [](Text* t) { t->SetText("Level 13"); }},
        {"size", [](Text* t) { t->SetFontSize(20); }},
        {"colour", [](Text* t) { t->SetColor(Color{1, 0, 0, 0.5f}); }},
        {"outline", [](Text* t) { t->SetOutline(2, Color::black()); }},
        {"alignment", [](Text* t) { t->SetAlignment(engine::TextAnchor::LowerRight); }},
    };
    int expected = label->rasterisationCount();
    for (const Change& c : changes) {
        c.apply(label);
        // Three frames pass but the count may rise by one only: a label that redrew every frame
        // would fail here.
        host.Step(3);
        EXPECT_EQ(label->rasterisationCount(), ++expected) << c.what;
    }
    // The rect's size is the box the text is laid into.
    rect->SetSizeDelta({200, 80});
    host.Step();
    EXPECT_EQ(label->rasterisationCount(), ++expected);
}

// The sizes are read straight after each setter with no frame between, so they must be measured on
// demand from the current text.
TEST_F(CompText, PreferredSizesGrowWithTheTextAndWrappingBreaksLines) {
    const float shortWidth = label->preferredWidth();
    const float oneLine = label->preferredHeight();
    label->SetText("Level 12 of the forest");
    EXPECT_GT(label->preferredWidth(), shortWidth * 2.0f);
    label->SetText("A long line of words that cannot fit in three hundred units of width");
    EXPECT_GT(label->preferredHeight(), oneLine * 1.5f);
    label->SetWordWrap(false);
    // With wrapping off the same long text is back to the height of one line, though it is wider
    // than the box.
    EXPECT_NEAR(label->preferredHeight(), oneLine, 1.0f);
}

// The long text must shrink below the upper bound of 40, while "Go" fits at 40 and takes it, above
// the label's own size of 32. Switching best fit off brings that 32 back.
TEST_F(CompText, BestFitChoosesWithinItsBoundsAndReportsTheSize) {
    label->SetText("A long line of words that cannot fit in three hundred units of width");
    label->SetBestFit(true, 10, 40);
    const int chosen = label->fontSizeUsedForBestFit();
    EXPECT_GE(chosen, 10);
    EXPECT_LT(chosen, 40);
    label->SetText("Go");
    EXPECT_EQ(label->fontSizeUsedForBestFit(), 40);
    label->SetBestFit(false);
    EXPECT_EQ(label->fontSizeUsedForBestFit(), 32);
}

TEST_F(CompText, ALinkIsFoundUnderItsScreenPoint) {
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    label->SetFontSize(24);  // one line in the box
    label->SetText("Read the <link=\"terms\">terms</link> here");
    host.Step();
    // The label's box runs from x = 120 to 420; the link sits after "Read the ".
    std::string found;
    // Walks the middle line of the box in 2 pixel steps and stops at the first link met, so the
    // test needs no exact glyph widths.
    for (int x = 120; x < 420 && found.empty(); x += 2) found = label->LinkAt({static_cast<float>(x), 480});
    EXPECT_EQ(found, "terms");
    EXPECT_EQ(label->LinkAt({125, 480}), "");
    // The box is 80 high around y = 480, so it ends at 520 and this point lies above it.
    EXPECT_EQ(label->LinkAt({270, 700}), "");
}

TEST_F(CompText, RichTextCanBeSwitchedOff) {
    label->SetText("<b>bold</b>");
    const float rich = label->preferredWidth();
    label->SetSupportRichText(false);
    EXPECT_GT(label->preferredWidth(), rich);  // the tags are drawn as they stand
}

}  // namespace
