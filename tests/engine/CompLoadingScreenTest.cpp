// The boot scene's loading screen answers a tap on a bubble.
#include <gtest/gtest.h>

#include "Scenes/LoadingScreen.h"
#include "Scenes/SceneList.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/Host.h"
#include "engine/testing/InputDriver.h"

TEST(CompLoadingScreen, ATapOnABubbleMakesItBounce) {
    SceneList::RegisterAll();
    engine::testing::HostOptions options;
    options.initialScene = SceneList::BOOT;
    engine::testing::Host host(options);
    engine::testing::InputDriver input(host);
    host.Step();
    auto* screen = engine::FindObjectOfType<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    engine::GameObject* red = engine::GameObject::Find("LoadingScreen/RedBubble");
    ASSERT_NE(red, nullptr);
    // The red bubble sits 90 left of the centre and 60 above it.
    input.Tap({270 - 90, 480 + 60});
    EXPECT_EQ(screen->taps(), 1);
    host.Step(3);
    EXPECT_GT(red->transform()->localScale().x, 1.05f);
    host.Step(30);
    EXPECT_FLOAT_EQ(red->transform()->localScale().x, 1.0f);
    input.Tap({20, 20});  // the background is not a bubble
    EXPECT_EQ(screen->taps(), 1);
    engine::SceneRegistry::Clear();
}
