// The home screen and its panels drawn headless, saved for a look (build/screens/<name>.png, copied to
// docs/screens) and checked where it matters: the labels carry ink and the panels cover the screen beneath.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "HomeSceneFixture.h"
#include "Scripts/Help/HelpScreenUI.h"
#include "Scripts/LeastForms/ItemManager.h"
#include "Scripts/Language/LanguagePopup.h"

namespace screens_test {
namespace {

class ScreenshotTest : public HomeSceneTest {
protected:
    // The top bar shows the first-run stock, as in the game.
    ScreenshotTest() { ItemManager::Instance(); }

    /// Saves the frame as build/screens/<name>.png and loads it back as RGBA.
    SDL_Surface* Shot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(PLINKORY_BINARY_DIR) / "screens";
        std::filesystem::create_directories(dir);
        const std::string file = (dir / (name + ".png")).string();
        EXPECT_TRUE(host.SaveScreenshot(file));
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded == nullptr) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return rgba;
    }
    /// Pixels of the element's screen rectangle that are near white (label fill) and dark (outline).
    static void Ink(SDL_Surface* shot, const engine::GameObject* go, int& light, int& dark) {
        const engine::Rect r = engine::RectTransform::Of(go)->WorldRect();
        light = dark = 0;
        for (int y = static_cast<int>(shot->h - r.y - r.height); y < static_cast<int>(shot->h - r.y); ++y) {
            if (y < 0 || y >= shot->h) continue;
            const auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                if (x < 0 || x >= shot->w) continue;
                const Uint8* p = row + x * 4;
                light += p[0] > 235 && p[1] > 235 && p[2] > 235;
                dark += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2] < 110.0;
            }
        }
    }
    void ExpectInk(SDL_Surface* shot, const std::string& path) {
        int light = 0;
        int dark = 0;
        Ink(shot, Object(path), light, dark);
        EXPECT_GT(light, 40) << path;
        EXPECT_GT(dark, 40) << path;
    }
    static Uint8 Red(SDL_Surface* shot, int x, int y) {
        return static_cast<const Uint8*>(shot->pixels)[y * shot->pitch + x * 4];
    }
};

TEST_F(ScreenshotTest, TheHomeScreenInThreeLanguages) {
    for (const char* code : {"EN", "RU", "JA"}) {
        SCOPED_TRACE(code);
        TextStrings::Instance()->Initialize(code);
        LoadHome();
        host.Step(40);
        const std::string name = std::string("home") + (std::string(code) == "EN" ? "" : "-" + std::string(code));
        SDL_Surface* shot = Shot(name == "home-RU" ? "home-ru" : name == "home-JA" ? "home-ja" : name);
        ASSERT_NE(shot, nullptr);
        ExpectInk(shot, "HomeCanvas/PlayArea/PlayButton/Label");
        ExpectInk(shot, "HomeCanvas/PlayArea/SettingsCaption");
        ExpectInk(shot, "HomeCanvas/PlayArea/HelpCaption");
        ExpectInk(shot, "HomeCanvas/PlayArea/LanguageCaption");
        SDL_FreeSurface(shot);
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
    SDL_Surface* home = Shot("home-before-panels");
    ASSERT_NE(home, nullptr);
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.name);
        host.Step(70);  // past the tap guard of the last button
        Tap(Object(p.button));
        host.Step(40);
        SDL_Surface* shot = Shot(p.name);
        ASSERT_NE(shot, nullptr);
        ExpectInk(shot, p.title);
        // The backdrop dims the screen beneath: a corner is darker than on the bare home screen.
        EXPECT_LT(Red(shot, 5, 5), Red(home, 5, 5));
        SDL_FreeSurface(shot);
        if (std::string(p.name) == "help") {
            // The rules open over the help list.
            Tap(Object("HelpScreenContent/Window/FooterButton"));
            host.Step(40);
            SDL_Surface* rules = Shot("howtoplay");
            ASSERT_NE(rules, nullptr);
            ExpectInk(rules, "HowToPlayHelp/Window/Ribbon/Title");
            SDL_FreeSurface(rules);
        }
        engine::GameObject* root = engine::GameObject::Find(p.title)->transform()->parent()->parent()->parent()->gameObject();
        root->SetActive(false);
    }
    SDL_FreeSurface(home);
}

}  // namespace
}  // namespace screens_test
