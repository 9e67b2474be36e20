// The game scene's small widgets: delayed showing, the two-state toggle, the weather switch, the launcher's and
// the stretch's adjustments for screen shape, the decorations carried across scenes, the dropping creature.
#include <gtest/gtest.h>

#include "Orbline/Scripts/Gameplay/Scene/GameSceneLoader.h"
#include "Scripts/Special/CustomToggle.h"
#include "Scripts/Special/DelayedEnable.h"
#include "Scripts/Special/EnvironmentEffects.h"
#include "Scripts/Special/LittleSquirrelController.h"
#include "Scripts/Special/MultiResolution.h"
#include "Scripts/Special/SetSquirrelPositionOffset.h"
#include "engine/anim/AnimatorController.h"
#include "engine/components/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/Host.h"

namespace {

// Same arrangement as for the scene parts: a fresh host per test, and the shared console switch
// turned back on at the end.
class SmallWidgetsTest : public ::testing::Test {
protected:
    SmallWidgetsTest() { engine::Log::SetConsole(false); }
    ~SmallWidgetsTest() override { engine::Log::SetConsole(true); }
    engine::testing::Host host;
};

// The delay is 0.5 s, or 30 steps. The first try is cut off after 20. The second is still hidden
// after 25 and shown after 35, so the first 20 do not count: 20 + 25 would already have been
// enough.
TEST_F(SmallWidgetsTest, DelayedEnableShowsAfterItsDelayAndNotAtAllWhenDisabledFirst) {
    engine::GameObject* shown = engine::GameObject::Create("Shown");
    // Created inactive so that the delay and the list are filled in before the component is
    // enabled for the first time.
    engine::GameObject* go = engine::GameObject::Create("Delayed", nullptr, false);
    auto* delayed = go->AddComponent<DelayedEnable>();
    delayed->delay = 0.5f;
    // The null entry checks that an empty slot in the list is passed over.
    delayed->toEnable = {shown, nullptr};
    go->SetActive(true);
    // The object was active until now: enabling the component hides it first, and the delay starts
    // from there.
    EXPECT_FALSE(shown->activeSelf());
    host.Step(20);
    go->SetActive(false);
    host.Step(30);
    EXPECT_FALSE(shown->activeSelf()) << "disabled before its delay: never shown";
    go->SetActive(true);
    host.Step(25);
    EXPECT_FALSE(shown->activeSelf()) << "the full delay again";
    host.Step(10);
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(SmallWidgetsTest, CustomToggleShowsItsGroupsAndRaisesItsEventOnlyWhenAsked) {
    engine::GameObject* on = engine::GameObject::Create("On");
    engine::GameObject* off = engine::GameObject::Create("Off");
    auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<CustomToggle>();
    toggle->OnGroup = on;
    toggle->OffGroup = off;
    int raised = 0;
    // The toggle is also passed as the key under which the handler is registered.
    toggle->toggleDelegate.Add(toggle, [&](bool) { ++raised; });
    // The second argument asks for no event, so the groups change while the count stays at 0.
    toggle->SetToggle(true, false);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_EQ(raised, 0);
    // A plain toggle flips the state from true to false and does raise the event.
    toggle->Toggle();
    EXPECT_FALSE(toggle->toggleState);
    EXPECT_TRUE(off->activeSelf());
    EXPECT_EQ(raised, 1);
}

TEST_F(SmallWidgetsTest, EnvironmentEffectsShowOnlyTheNamedOnes) {
    auto* weather = engine::GameObject::Create("Weather")->AddComponent<EnvironmentEffects>();
    engine::GameObject* rain = engine::GameObject::Create("Rain");
    engine::GameObject* snow = engine::GameObject::Create("Snow");
    using N = EnvironmentEffects::EffectName;
    // One name may have several entries, and an entry may have no object; showing snow has to get
    // past the null one.
    weather->effects = {{N::RAIN, rain}, {N::SNOW, snow}, {N::SNOW, nullptr}};
    weather->ShowEffect(N::SNOW);
    EXPECT_FALSE(rain->activeSelf());
    EXPECT_TRUE(snow->activeSelf());
    // No entry carries this name, so it switches everything off.
    weather->ShowEffect(N::NONE);
    EXPECT_FALSE(snow->activeSelf());
}

// Between height-to-width ratios of 4:3 and 5:3 the offset runs in a straight line from -0.28 to
// -0.5, and beyond them it stays at the nearer end. At 1.5, half way, it is -0.28 - 0.11 = -0.39.
TEST(ScreenShapeWidgetsTest, TheLauncherHeightAndTheStretchFollowTheScreen) {
    SetSquirrelPositionOffset offset;
    EXPECT_FLOAT_EQ(offset.OffsetFor(1.2f), -0.28f);
    EXPECT_NEAR(offset.OffsetFor(4.0f / 3.0f), -0.28f, 1e-4f);
    EXPECT_NEAR(offset.OffsetFor(1.5f), -0.39f, 1e-3f);
    EXPECT_NEAR(offset.OffsetFor(5.0f / 3.0f), -0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(offset.OffsetFor(2.2f), -0.5f);
    EXPECT_FLOAT_EQ(MultiResolution::ScaleFor(480.0f, 800.0f), 1.0f);
    // The width-to-height ratio here is 0.45, three quarters of the 0.6 that gives a scale of 1
    // above.
    EXPECT_FLOAT_EQ(MultiResolution::ScaleFor(1080.0f, 2400.0f), 0.75f);
}

TEST_F(SmallWidgetsTest, DecorationsShowOnlyOnTheMapAndInTheGameOnceForTheLaterOfTwoLoads) {
    // The scenes have empty builders: the loader needs their numbers, not their contents.
    for (int i = 3; i <= 5; ++i) engine::SceneRegistry::Register(i, "Scene" + std::to_string(i), [] {});
    // The decorations hang under the loader, which keeps itself across scenes.
    engine::GameObject* root = engine::GameObject::Create("Decorations", nullptr, false);
    engine::GameObject* bird = engine::GameObject::Create("Bird", root->transform());
    auto* loader = root->AddComponent<GameSceneLoader>();
    loader->birds = {bird, nullptr};
    root->SetActive(true);
    EXPECT_FALSE(bird->activeSelf());
    engine::SceneManager::LoadScene(3);
    // Longer than the 15 frames after which the bird shows in scene 5, so it is the scene that
    // keeps it hidden and not too short a wait.
    host.Step(20);
    EXPECT_FALSE(bird->activeSelf()) << "the home screen keeps them hidden";
    engine::SceneManager::LoadScene(4);
    host.Step(3);
    // Scene 5 arrives three frames after scene 4, while the bird is still waiting to appear. Three
    // frames later it is still hidden, and after 15 it shows.
    engine::SceneManager::LoadScene(5);
    host.Step(3);
    EXPECT_FALSE(bird->activeSelf());
    host.Step(12);
    EXPECT_TRUE(bird->activeSelf());
    EXPECT_EQ(loader->transform()->position(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
}

TEST_F(SmallWidgetsTest, TheLittleCreatureDropsInAndLands) {
    engine::GameObject* go = engine::GameObject::Create("Creature");
    go->transform()->SetPosition(engine::Vec3{0.0f, 4.0f, 0.0f});
    auto* animator = go->AddComponent<engine::Animator>();
    engine::AnimatorController states;
    // The names must match the ones the creature's controller plays. The states are in the
    // animator before that controller is added.
    states.AddState({"Dropping", nullptr, 1.0f});
    states.AddState({"Landing", nullptr, 1.0f});
    animator->SetController(states);
    go->AddComponent<LittleSquirrelController>();
    host.Step(2);
    EXPECT_FALSE(LittleSquirrelController::noSquirrelFlying);
    EXPECT_EQ(animator->GetCurrentStateName(), "Dropping");
    // 192 steps in all, 3.2 s, are enough for the fall from y = 4 to end.
    host.Step(190);
    // The flag is static, so other code can ask whether a creature is in the air without holding
    // one.
    EXPECT_TRUE(LittleSquirrelController::noSquirrelFlying);
    EXPECT_EQ(animator->GetCurrentStateName(), "Landing");
    EXPECT_FLOAT_EQ(go->transform()->position().y, LittleSquirrelController::LANDING_Y);
}

}  // namespace
