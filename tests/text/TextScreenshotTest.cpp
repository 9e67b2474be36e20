// A few real labels drawn headless in English, Russian, Japanese and Korean, saved for a look
// (build/text-labels-<code>.png) and checked for ink in every label's rect.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "TextFixture.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Lib/Localization/SetFont.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"

namespace text_test {
namespace {

class TextScreenshotTest : public TextFixture {
protected:
    struct Placed {
        ZorvText* label;
        engine::Vec2 centre;  // canvas units from the top-left
        engine::Vec2 size;
    };

    template <class T, class... A>
    T* Place(const std::string& name, engine::Vec2 topLeft, engine::Vec2 size, int fontSize, A&&... args) {
        engine::GameObject* go = Label(name, size);
        auto* rect = engine::RectTransform::Of(go);
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetAnchoredPosition({topLeft.x, -topLeft.y});
        engine::Text* text = go->GetComponent<engine::Text>();
        text->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        text->SetFontSize(fontSize);
        text->SetBestFit(false, 12, fontSize);
        auto* label = go->AddComponent<T>(std::forward<A>(args)...);
        placed.push_back({label, {topLeft.x + size.x / 2, topLeft.y + size.y / 2}, size});
        return label;
    }

    /// Pixels in the label's rect that are clearly lit.
    static int Ink(SDL_Surface* shot, const Placed& p) {
        int lit = 0;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
        const int x0 = static_cast<int>(p.centre.x - p.size.x / 2);
        const int y0 = static_cast<int>(p.centre.y - p.size.y / 2);
        for (int y = std::max(0, y0); y < std::min(rgba->h, y0 + static_cast<int>(p.size.y)); ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = std::max(0, x0); x < std::min(rgba->w, x0 + static_cast<int>(p.size.x)); ++x) {
                lit += row[x * 4] > 128 && row[x * 4 + 1] > 128 && row[x * 4 + 2] > 128;
            }
        }
        SDL_FreeSurface(rgba);
        return lit;
    }

    std::vector<Placed> placed;
};

TEST_F(TextScreenshotTest, LabelsInEnglishRussianJapaneseAndKoreanAreDrawn) {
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
        stars->SetUnicode(TextStrings::GetFmt(Id::ID_EARNED_STARS_TEXT, 120, 45));
        countdown->SetPlain(ZorvExtensions::ToZorvString(Zorv::TimeSpan(5, 2, 0, 0)));
        host.Step();
        const std::string path = std::string(PLINKORY_BINARY_DIR) + "/text-labels-" + code + ".png";
        ASSERT_TRUE(host.SaveScreenshot(path)) << path;
        SDL_Surface* shot = IMG_Load(path.c_str());
        ASSERT_NE(shot, nullptr) << path;
        for (const Placed& p : placed) EXPECT_GT(Ink(shot, p), 40) << code << ": " << p.label->name() << " is blank";
        SDL_FreeSurface(shot);
    }
}

}  // namespace
}  // namespace text_test
