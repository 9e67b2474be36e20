// The two tests on the active scene.
#include <gtest/gtest.h>

#include "HostedTest.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

using Zorv::Constants;

namespace {

using ConstantsLevelsTest = foundation_test::HostedTest;

// No scene is loaded at first, so both answers must be false.
TEST_F(ConstantsLevelsTest, IsGameAndIsMapFollowTheActiveScene) {
    for (int index : {Constants::Levels::MENU, Constants::Levels::MAP, Constants::Levels::GAME}) {
        // A scene has to be registered before it can be loaded by index. The builder is empty
        // because only the index matters here.
        engine::SceneRegistry::Register(index, "Scene" + std::to_string(index), [] {});
    }
    EXPECT_FALSE(Constants::Levels::IsGame());
    EXPECT_FALSE(Constants::Levels::IsMap());
    struct Case {
        int scene;
        bool game;
        bool map;
    };
    // The game scene is followed by the map, so IsGame must also turn false again.
    const Case cases[] = {{Constants::Levels::MENU, false, false},
                          {Constants::Levels::GAME, true, false},
                          {Constants::Levels::MAP, false, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(c.scene));
        // One frame runs after the load before the active scene is judged.
        host.Step();
        EXPECT_EQ(Constants::Levels::IsGame(), c.game) << c.scene;
        EXPECT_EQ(Constants::Levels::IsMap(), c.map) << c.scene;
    }
}

}  // namespace
