// A few real labels drawn headless in English, Russian, Japanese and Korean, saved for a look
// (build/text-labels-<code>.png) and checked for ink in every label's rect.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "TextFixture.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Lib/Localization/SetFont.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "engine/gfx/Bitmap.h"

namespace text_test {
namespace {

// Places labels at known rects on the canvas, switches the language, saves a screenshot and counts
// lit pixels where each label should be. Place records the rect of every label it builds in
// placed, and Ink later reads that rect back from the picture. This works because the canvas is
// laid out at scale 1, so one canvas unit is one pixel.
class TextScreenshotTest : public TextFixture {
protected:
    struct Placed {
        ZorvText* label;
        engine::Vec2 centre;  // canvas units from the top-left
        engine::Vec2 size;
    };

    // T must derive from ZorvText, since the label is recorded as one; further arguments go to its
    // constructor.
    template <class T, class... A>
    T* Place(const std::string& name, engine::Vec2 topLeft, engine::Vec2 size, int fontSize, A&&... args) {
        engine::GameObject* go = Label(name, size);
        auto* rect = engine::RectTransform::Of(go);
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        // Anchor and pivot are both the top-left corner and canvas y points up, so a distance down
        // is negative: topLeft {20, 110} becomes {20, -110}. The recorded centre keeps y pointing
        // down, as the picture does; with size {500, 50} it is {270, 135}.
        rect->SetAnchoredPosition({topLeft.x, -topLeft.y});
        engine::Text* text = go->GetComponent<engine::Text>();
        text->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        text->SetFontSize(fontSize);
        // Best fit off keeps the given font size.
        text->SetBestFit(false, 12, fontSize);
        auto* label = go->AddComponent<T>(std::forward<A>(args)...);
        placed.push_back({label, {topLeft.x + size.x / 2, topLeft.y + size.y / 2}, size});
        return label;
    }

    /// Pixels in the label's rect that are clearly lit.
    static int Ink(const engine::Bitmap& shot, const Placed& p) {
        int lit = 0;
        const int x0 = static_cast<int>(p.centre.x - p.size.x / 2);
        const int y0 = static_cast<int>(p.centre.y - p.size.y / 2);
        // The rect is clamped to the picture, so a label partly outside counts only its visible
        // pixels and At is never called out of range.
        for (int y = std::max(0, y0); y < std::min(shot.Height(), y0 + static_cast<int>(p.size.y)); ++y) {
            for (int x = std::max(0, x0); x < std::min(shot.Width(), x0 + static_cast<int>(p.size.x)); ++x) {
                const engine::Rgba8 px = shot.At(x, y);
                // All three channels must pass the middle value, so white text counts while dark
                // backgrounds and the faint edges of glyphs do not.
                lit += px.r > 128 && px.g > 128 && px.b > 128;
            }
        }
        return lit;
    }

    std::vector<Placed> placed;
};

TEST_F(TextScreenshotTest, LabelsInEnglishRussianJapaneseAndKoreanAreDrawn) {
    // Lookups answer empty until the runtime exists, so it is started before the labels.
    TextStrings* strings = Start();
    Place<TableText>("Title", {20, 20}, {500, 70}, 48, "ID_EARNED_STARS");
    Place<TableText>("Loading", {20, 110}, {500, 50}, 34, "ID_LOADING", "", "...");
    auto* stars = Place<UnicodeManualText>("Stars", {20, 180}, {500, 150}, 28);
    auto* countdown = Place<UnicodeManualText>("Countdown", {20, 350}, {500, 50}, 34);
    auto* house = Place<TableText>("House", {20, 420}, {500, 60}, 40, "ID_YES");
    house->gameObject()->AddComponent<SetFont>(SetFont::FontClass::PageTitle);
    Place<TableText>("Exit", {20, 500}, {500, 120}, 30, "ID_EXIT_DIALOG");

    for (const char* code : {"EN", "RU", "JA", "KO"}) {
        strings->Initialize(code);
        // These two labels get finished text rather than a row id, so the loop sets them again
        // after each switch.
        stars->SetUnicode(TextStrings::GetFmt(Id::ID_EARNED_STARS_TEXT, 120, 45));
        countdown->SetPlain(ZorvExtensions::ToZorvString(Zorv::TimeSpan(5, 2, 0, 0)));
        host.Step();
        const std::string path = std::string(PLINKORY_BINARY_DIR) + "/text-labels-" + code + ".png";
        ASSERT_TRUE(host.SaveScreenshot(path)) << path;
        // The picture is read back from disk, so the check covers the very file that is kept for a
        // look.
        const std::optional<engine::Bitmap> shot = engine::Bitmap::Load(path);
        ASSERT_TRUE(shot.has_value()) << path;
        // The smallest rect has 500 x 50 = 25000 pixels; more than 40 lit ones only shows that
        // something was drawn, not that it is right.
        for (const Placed& p : placed) EXPECT_GT(Ink(*shot, p), 40) << code << ": " << p.label->name() << " is blank";
    }
}

}  // namespace
}  // namespace text_test
