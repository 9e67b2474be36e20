#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "Scenes/LoadingScreen.h"
#include "Scenes/SceneList.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/Host.h"
#include "engine/ui/Canvas.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* surface, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

}  // namespace

TEST(LoadingScreenTest, TheBootSceneShowsABackgroundAndAFillingProgressBar) {
    SceneList::RegisterAll();
    engine::testing::HostOptions options;
    options.initialScene = SceneList::BOOT;
    engine::testing::Host host(options);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Boot");
    auto* screen = engine::FindObjectOfType<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    host.Step(90);  // 1.5 s of a 3 s placeholder fill
    EXPECT_NEAR(screen->progress, 0.5f, 0.02f);

    const std::string file = (host.DataDir() / "boot.png").string();
    ASSERT_TRUE(host.SaveScreenshot(file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const Rgb corner = PixelAt(image, 5, 5);
    EXPECT_EQ(corner.r, 0x1B);
    EXPECT_EQ(corner.g, 0x2A);
    EXPECT_EQ(corner.b, 0x4A);
    const int barY = 960 * 3 / 5 + 10;
    const Rgb filled = PixelAt(image, 540 / 6 + 20, barY);
    EXPECT_EQ(filled.r, 0xFF);
    EXPECT_EQ(filled.g, 0xC8);
    const Rgb empty = PixelAt(image, 540 * 5 / 6 - 20, barY);
    EXPECT_EQ(empty.r, 0x0E);
    SDL_FreeSurface(image);

    // Leaving the boot scene takes the loading screen (and its render hook) away.
    engine::SceneManager::LoadScene(SceneList::HOME);
    host.Step();
    EXPECT_EQ(engine::FindObjectOfType<LoadingScreen>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<engine::Canvas>(), nullptr);
    engine::SceneRegistry::Clear();
}
