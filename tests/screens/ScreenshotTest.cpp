// The home screen and its panels drawn headless, saved for a look (build/screens/<name>.png, copied to
// docs/screens) and checked where it matters: the labels carry ink and the panels cover the screen beneath.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "HomeSceneFixture.h"
#include "Scripts/Help/HelpScreenUI.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "Scripts/Language/LanguagePopup.h"
#include "engine/gfx/Bitmap.h"
#include "engine/ui/Text.h"
#include "support/ArtifactDir.h"

namespace screens_test {
namespace {

class ScreenshotTest : public HomeSceneTest {
protected:
    // The top bar shows the first-run stock, as in the game.
    ScreenshotTest() { ItemManager::Instance(); }

    /// Saves the frame as build/screens/<name>.png and loads it back.
    std::optional<engine::Bitmap> Shot(const std::string& name) {
        const std::string file = (testsupport::ArtifactDir("screens") / (name + ".png")).string();
        EXPECT_TRUE(host.SaveScreenshot(file));
        return engine::Bitmap::Load(file);
    }
    /// Pixels of the element's screen rectangle that are near white (label fill) and dark (outline).
    static void Ink(const engine::Bitmap& shot, const engine::GameObject* go, int& light, int& dark) {
        const engine::Rect r = engine::RectTransform::Of(go)->WorldRect();
        light = dark = 0;
        for (int y = static_cast<int>(shot.Height() - r.y - r.height); y < static_cast<int>(shot.Height() - r.y); ++y) {
            if (y < 0 || y >= shot.Height()) continue;
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                if (x < 0 || x >= shot.Width()) continue;
                const engine::Rgba8 p = shot.At(x, y);
                light += p.r > 235 && p.g > 235 && p.b > 235;
                dark += 0.299 * p.r + 0.587 * p.g + 0.114 * p.b < 110.0;
            }
        }
    }
    void ExpectInk(const engine::Bitmap& shot, const std::string& path) {
        int light = 0;
        int dark = 0;
        Ink(shot, Object(path), light, dark);
        EXPECT_GT(light, 40) << path;
        EXPECT_GT(dark, 40) << path;
    }
    static uint8_t Red(const engine::Bitmap& shot, int x, int y) { return shot.At(x, y).r; }
};

TEST_F(ScreenshotTest, TheHomeScreenInThreeLanguages) {
    for (const char* code : {"EN", "RU", "JA"}) {
        SCOPED_TRACE(code);
        TextStrings::Instance()->Initialize(code);
        LoadHome();
        host.Step(40);
        const std::string name = std::string("home") + (std::string(code) == "EN" ? "" : "-" + std::string(code));
        const auto shot = Shot(name == "home-RU" ? "home-ru" : name == "home-JA" ? "home-ja" : name);
        ASSERT_TRUE(shot.has_value());
        ExpectInk(*shot, "HomeCanvas/PlayArea/PlayButton/Label");
        ExpectInk(*shot, "HomeCanvas/PlayArea/SettingsCaption");
        ExpectInk(*shot, "HomeCanvas/PlayArea/HelpCaption");
        ExpectInk(*shot, "HomeCanvas/PlayArea/LanguageCaption");
        ExpectInk(*shot, "HomeCanvas/LoginArea/SocialLoginButton/Caption");
        ExpectInk(*shot, "HomeCanvas/LoginArea/AchievementsButton/Caption");
        ExpectInk(*shot, "HomeCanvas/LoginArea/LeaderboardButton/Caption");
    }
}

TEST_F(ScreenshotTest, TheSettingsLanguageAndHelpPanels) {
    LoadHome();
    struct Panel {
        const char* name;
        const char* button;
        const char* title;
    };
    const Panel panels[] = {
        {"settings", "HomeCanvas/PlayArea/SettingsButton", "SettingsPanel/Window/Ribbon/Title"},
        {"language", "HomeCanvas/PlayArea/LanguageButton", "LanguageUIContent/Window/Ribbon/Title"},
        {"help", "HomeCanvas/PlayArea/HelpButton", "HelpScreenContent/Window/Ribbon/Title"},
    };
    const std::optional<engine::Bitmap> home = Shot("home-before-panels");
    ASSERT_TRUE(home.has_value());
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.name);
        host.Step(70);  // past the tap guard of the last button
        Tap(Object(p.button));
        host.Step(40);
        const std::optional<engine::Bitmap> shot = Shot(p.name);
        ASSERT_TRUE(shot.has_value());
        ExpectInk(*shot, p.title);
        // The backdrop dims the screen beneath: a corner is darker than on the bare home screen.
        EXPECT_LT(Red(*shot, 5, 5), Red(*home, 5, 5));
        if (std::string(p.name) == "help") {
            // The rules open over the help list.
            Tap(Object("HelpScreenContent/Window/FooterButton"));
            host.Step(40);
            const std::optional<engine::Bitmap> rules = Shot("howtoplay");
            ASSERT_TRUE(rules.has_value());
            ExpectInk(*rules, "HowToPlayHelp/Window/Ribbon/Title");
        }
        engine::GameObject* root = engine::GameObject::Find(p.title)->transform()->parent()->parent()->parent()->gameObject();
        root->SetActive(false);
    }
}

TEST_F(ScreenshotTest, TheHelpAndHowToPlayScreensStayReadableInEveryLanguage) {
    // Best fit wraps a long translation before it shrinks it, and never below the readable size.
    LoadHome();
    // Opens a panel with `button`, saves it as <shot>-<code>.png and checks every best-fit label on it.
    auto openAndRead = [this](const std::string& button, const std::string& panel, const std::string& shot) {
        Tap(Object(button));
        host.Step(40);
        engine::GameObject* root = Object(panel);
        if (root == nullptr) return root;
        EXPECT_TRUE(Shot(shot).has_value());
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false)) {
            if (text->text().empty() || !text->bestFit()) continue;
            EXPECT_GE(text->fontSizeUsedForBestFit(), UiBuilder::READABLE_TEXT_SIZE) << text->text();
        }
        return root;
    };
    for (std::string_view column : LocalizationRow::CODES) {
        const std::string code(column);
        SCOPED_TRACE(code);
        TextStrings::Instance()->Initialize(code);
        host.Step(70);
        engine::GameObject* help = openAndRead("HomeCanvas/PlayArea/HelpButton", "HelpScreenContent", "help-" + code);
        ASSERT_NE(help, nullptr);
        engine::GameObject* rules =
            openAndRead("HelpScreenContent/Window/FooterButton", "HowToPlayHelp", "howtoplay-" + code);
        ASSERT_NE(rules, nullptr);
        rules->SetActive(false);
        help->SetActive(false);
    }
}

}  // namespace
}  // namespace screens_test
