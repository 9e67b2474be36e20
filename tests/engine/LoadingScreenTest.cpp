/*
 * Runs the boot scene in a test host with a three-second fill, steps it to the half-way point, and
 * checks both the reported progress and the pixels of a saved screenshot.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Scenes/LoadingScreen.h"
#include "Scenes/SceneList.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Bitmap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/Host.h"
#include "engine/ui/Canvas.h"

TEST(LoadingScreenTest, TheBootSceneShowsABackgroundAndAFillingProgressBar) {
    // The screen alone: in the game the launch's overlay is drawn over it.
    engine::SceneRegistry::Register(SceneList::BOOT, "Boot", [] {
        engine::GameObject::Create("LoadingScreen")->AddComponent<LoadingScreen>()->fillSeconds = 3.0f;
    });
    engine::testing::HostOptions options;
    options.initialScene = SceneList::BOOT;
    engine::testing::Host host(options);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Boot");
    auto* screen = engine::FindObjectOfType<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    host.Step(90);  // 1.5 s of a 3 s placeholder fill
    // The tolerance of 0.02 is 0.06 s of a 3 s fill, between three and four steps at 60 a second.
    EXPECT_NEAR(screen->progress, 0.5f, 0.02f);

    const std::string file = (host.DataDir() / "boot.png").string();
    ASSERT_TRUE(host.SaveScreenshot(file));
    const std::optional<engine::Bitmap> image = engine::Bitmap::Load(file);
    ASSERT_TRUE(image.has_value());
    const engine::Rgba8 corner = image->At(5, 5);
    EXPECT_EQ(corner.r, 0x1B);
    EXPECT_EQ(corner.g, 0x2A);
    EXPECT_EQ(corner.b, 0x4A);
    // 960 * 3 / 5 is 576, so the row sampled is 586. On it x = 110 must be filled and x = 430
    // still empty, with the half-way edge between them.
    const int barY = 960 * 3 / 5 + 10;
    const engine::Rgba8 filled = image->At(540 / 6 + 20, barY);
    EXPECT_EQ(filled.r, 0xFF);
    EXPECT_EQ(filled.g, 0xC8);
    const engine::Rgba8 empty = image->At(540 * 5 / 6 - 20, barY);
    EXPECT_EQ(empty.r, 0x0E);

    engine::SceneRegistry::Clear();
}
