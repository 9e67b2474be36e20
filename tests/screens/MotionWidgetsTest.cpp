// Motion and effect widgets: the end of spawned effects (rescheduled, not doubled), spawners, the chase that
// outlives its target, the pendulum and the turning background.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/UI/Motion/RotatePendulum.h"
#include "ZorvLib/Lib/UI/Motion/RotatingBackground.h"
#include "ZorvLib/Lib/UI/Particles/SelfDestroy.h"
#include "ZorvLib/Lib/UI/Particles/SetParticleSortingLayer.h"
#include "ZorvLib/Lib/UI/Particles/TemplateInitializer.h"
#include "ZorvLib/Lib/UI/Particles/TemplateSpawner.h"
#include "ZorvLib/Lib/UI/SceneHelpers/MoveChase.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"

namespace screens_test {
namespace {

using Zorv::SelfDestroy;

// Runs spawned effects, chases and turning objects frame by frame and checks when they end, where
// they stop and how often they report it. StepTo() goes to a point in time and StepFor() lets a
// span pass, and the tests pick moments just before and just after an expected end. Tests that
// freeze the time scale separate widgets on game time from those on real time. The fixture
// registers two small prefabs, Spark and Glow, that the spawner tests refer to by name, and clears
// the registry afterwards.
class MotionWidgetsTest : public ScreensTest {
protected:
    MotionWidgetsTest() {
        Zorv::ZorvUpdateManager::Instance();
        for (const char* name : {"Spark", "Glow"}) {
            // The name is captured by value because the factory runs long after this loop variable
            // is gone. The pointer it copies refers to a string literal, which lives as long as
            // the program.
            engine::Resources::RegisterPrefab(name, [name](engine::Transform* parent) {
                engine::GameObject* go = engine::GameObject::Create(name, parent);
                go->AddComponent<engine::SpriteRenderer>();
                return go;
            });
        }
    }
    // The prefab registry is not owned by the fixture, so the entries are removed here and do not
    // reach the next test.
    ~MotionWidgetsTest() override { engine::Resources::ClearPrefabs(); }
};

TEST_F(MotionWidgetsTest, AReusedEffectEndsOneLifeAfterItsLastEnablingNotEarlier) {
    engine::GameObject* go = engine::GameObject::Create("Effect", nullptr, false);
    go->AddComponent<SelfDestroy>()->Initialize(1.0f, SelfDestroy::KillType::DEACTIVATE);
    go->SetActive(true);
    StepTo(1.1);
    EXPECT_FALSE(go->activeSelf());

    go->SetActive(true);  // at 1.1: its end at 2.1
    StepTo(1.6);
    go->SetActive(false);
    go->SetActive(true);  // at 1.6: the end moves to 2.6
    // 2.3 lies between the old end at 2.1 and the new one at 2.6. An end left over from the
    // earlier enabling would already have switched the object off.
    StepTo(2.3);
    EXPECT_TRUE(go->activeSelf());
    StepTo(2.7);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(MotionWidgetsTest, ADestroyingEffectGoesAfterItsLifeOfGameTime) {
    engine::GameObject* go = engine::GameObject::Create("Effect", nullptr, false);
    go->AddComponent<SelfDestroy>()->Initialize(0.5f, SelfDestroy::KillType::DESTROY);
    go->SetActive(true);
    // The reference turns false once the object is destroyed, so it can be tested where a plain
    // pointer would dangle.
    engine::Ref<engine::GameObject> ref = go;
    engine::Time::SetTimeScale(0.0f);
    // A whole second of frames passes, twice the life of 0.5 s, but none of it counts as game
    // time. The 0.6 s after the scale is restored is what ends the effect.
    StepFor(1.0);
    EXPECT_TRUE(ref);  // game time stood still
    engine::Time::SetTimeScale(1.0f);
    StepFor(0.6);
    EXPECT_FALSE(ref);
}

TEST_F(MotionWidgetsTest, TwoTemplatesUnderThreePositionsMakeSixCopiesByTemplate) {
    engine::GameObject* spawnerGo = engine::GameObject::Create("Spawner", nullptr, false);
    std::vector<engine::Transform*> positions;
    for (int i = 0; i < 3; ++i) positions.push_back(engine::GameObject::Create("P" + std::to_string(i))->transform());
    auto* spawner = spawnerGo->AddComponent<TemplateSpawner>();
    spawner->templateToSpawn = {"Spark", "Glow"};
    for (auto* p : positions) spawner->spawnPositions.emplace_back(p);
    spawnerGo->SetActive(true);
    // Automatic spawning was not switched on, so enabling the spawner is not enough and Spawn() is
    // called by hand.
    spawner->Spawn();
    ASSERT_EQ(spawner->myObjs.size(), 6u);
    const char* names[] = {"Spark", "Spark", "Spark", "Glow", "Glow", "Glow"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spawner->myObjs[i]->name(), names[i]);
        // Copies are ordered by template first and by position within each template. Index 4, for
        // example, is Glow, and 4 % 3 = 1 puts it under P1.
        EXPECT_EQ(spawner->myObjs[i]->transform()->parent(), positions[i % 3]);
        // The registered prefabs have only a sprite renderer, so the SelfDestroy on each copy was
        // added by the spawner.
        EXPECT_NE(spawner->myObjs[i]->GetComponent<SelfDestroy>(), nullptr);
    }
    host.Step();
    // The sorting layer is checked after one frame, not directly after Spawn().
    EXPECT_EQ(spawner->myObjs[0]->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "ParticleEffects");
}

TEST_F(MotionWidgetsTest, DeactivatedCopiesAreReusedUntilOneOfThemIsGone) {
    engine::GameObject* spawnerGo = engine::GameObject::Create("Spawner", nullptr, false);
    auto* spawner = spawnerGo->AddComponent<TemplateSpawner>();
    spawner->templateToSpawn = {"Spark", "Glow"};
    spawner->killType = SelfDestroy::KillType::DEACTIVATE;
    spawner->maxLife = 1.0f;
    // Spawning is tied to enabling here, so SetActive(true) makes the copies and no call to
    // Spawn() is needed. No positions are given, and each template still yields one copy.
    spawner->autoSpawnStopWithEnable = true;
    spawnerGo->SetActive(true);
    ASSERT_EQ(spawner->myObjs.size(), 2u);
    const engine::Ref<engine::GameObject> first = spawner->myObjs[0];
    StepFor(1.2);
    EXPECT_FALSE(first->activeSelf());

    spawnerGo->SetActive(false);
    spawnerGo->SetActive(true);  // the same copies, for another second
    EXPECT_EQ(spawner->myObjs[0], first);
    EXPECT_TRUE(first->activeSelf());
    StepFor(0.8);
    // Reuse starts a full new life of 1 s: the copy is still active after 0.8 s and gone after 0.8
    // + 0.4 = 1.2 s.
    EXPECT_TRUE(first->activeSelf());
    StepFor(0.4);
    EXPECT_FALSE(first->activeSelf());

    engine::Object::Destroy(spawner->myObjs[1].get());
    // The frame lets the destruction take effect, so that Spawn() finds one of its copies gone.
    host.Step();
    spawner->Spawn();
    ASSERT_EQ(spawner->myObjs.size(), 2u);
    // One lost copy makes the whole set unfit for reuse. Spawn() makes two new copies, and the
    // surviving first one is destroyed as well, as the check after the next frame shows.
    EXPECT_NE(spawner->myObjs[0], first);
    host.Step();
    EXPECT_FALSE(first);
}

TEST_F(MotionWidgetsTest, WithAnimationsOffTheSpawnerGoesBeforeItSpawns) {
    Settings(true, true);
    UserSetting().animationOn = false;
    engine::GameObject* spawnerGo = engine::GameObject::Create("Spawner", nullptr, false);
    auto* spawner = spawnerGo->AddComponent<TemplateSpawner>();
    spawner->templateToSpawn = {"Spark"};
    spawner->destroyFromSetting = true;
    spawner->autoSpawnStopWithEnable = true;
    spawnerGo->SetActive(true);
    // The list is already empty directly after activation, so the setting has to be looked at
    // before the automatic spawn. The spawner itself is gone after the next frame.
    EXPECT_TRUE(spawner->myObjs.empty());
    engine::Ref<engine::GameObject> ref = spawnerGo;
    host.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::GameObject::Find("Spark"), nullptr);
    // The setting is put back so that it does not stay off for whatever runs next. The checks
    // above do not return early on failure, so this line is reached either way.
    UserSetting().animationOn = true;
}

TEST_F(MotionWidgetsTest, MissingTemplatesAreLogged) {
    // With no name and no parent there is nothing to put in front of the message, which is why the
    // expected text starts with a space.
    EXPECT_EQ(TemplateInitializer::SpawnTemplate("", nullptr), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, " Spawning null"), 1);
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* holder = engine::GameObject::Create("Holder", parent->transform(), false);
    holder->SetLayer(5);
    // The good name comes before the unknown one: Spark must still be made, and the failure is
    // logged with the names of the holder and its parent.
    holder->AddComponent<TemplateInitializer>()->templatesToInit = {"Spark", "NoSuchTemplate"};
    holder->SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Holder : Parent Spawning null"), 1);
    engine::Transform* spark = holder->transform()->Find("Spark");
    ASSERT_NE(spark, nullptr);
    // The prefab sets no layer of its own; the copy takes layer 5 from the object it is made
    // under.
    EXPECT_EQ(spark->gameObject()->layer(), 5);

    engine::GameObject* empty = engine::GameObject::Create("Empty", parent->transform(), false);
    // An initializer without a list of templates is logged with a different message from that of
    // an unknown name.
    empty->AddComponent<TemplateInitializer>();
    empty->SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Empty : Parent  null Reference..."), 1);
}

TEST_F(MotionWidgetsTest, AChaseLandsOnItsMovingTargetAndCompletesOnce) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition(engine::Vec3{10.0f, 0.0f, 5.0f});
    engine::GameObject* coin = engine::GameObject::Create("Coin");
    auto* chase = coin->AddComponent<MoveChase>();
    int completions = 0;
    chase->Chase(target, 1.0f, [&completions] { ++completions; });
    StepFor(0.5);
    const float halfway = coin->transform()->position().x;
    // Half the time over a distance of 10 would be 5 at constant speed. The range from 3 to 7
    // leaves room for an eased movement.
    EXPECT_GT(halfway, 3.0f);
    EXPECT_LT(halfway, 7.0f);
    // The target leaves for another place in mid-flight. A chase that had stored its goal at the
    // start would land at x = 10 instead of 0.
    target->transform()->SetPosition(engine::Vec3{0.0f, 8.0f, 5.0f});  // it moves away: followed
    // 0.5 + 0.6 = 1.1 s in total, just past the duration of 1 s, so the coin has landed.
    StepFor(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(coin->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(coin->transform()->position().y, 8.0f);
    // The target is at z = 5 but the coin ends at z = 0: the chase follows x and y and leaves the
    // depth of the moving object alone.
    EXPECT_FLOAT_EQ(coin->transform()->position().z, 0.0f);
    StepFor(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionWidgetsTest, AChaseWhoseTargetGoesEndsWhereItIs) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition(engine::Vec3{10.0f, 0.0f, 0.0f});
    engine::GameObject* coin = engine::GameObject::Create("Coin");
    auto* chase = coin->AddComponent<MoveChase>();
    int completions = 0;
    chase->Chase(target, 1.0f, [&completions] { ++completions; });
    StepFor(0.3);
    engine::Object::Destroy(target);
    StepFor(0.1);
    const engine::Vec3 stopped = coin->transform()->position();
    // The callback runs although the target was never reached, so a caller waiting for the end of
    // the flight is not left waiting. The running step has to stop as well.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(chase->RunningStepsCount(), 0);
    // This second takes the test past the original duration, when a chase still running would move
    // the coin or report its end again.
    StepFor(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(coin->transform()->position().x, stopped.x);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the target is gone"), 1);
}

TEST_F(MotionWidgetsTest, ThePendulumSwingsTenDegreesEachWayInTenSeconds) {
    engine::GameObject* go = engine::GameObject::Create("Sign");
    // The swing is centred on the starting rotation, so 30 degrees gives limits of 20 and 40 and
    // not -10 and 10.
    go->transform()->SetRotation(30.0f);
    go->AddComponent<RotatePendulum>();
    // Both start values lie far outside the swing, so the first measured angle replaces them.
    float low = 1000.0f;
    float high = -1000.0f;
    double reachedTop = -1.0;
    double reachedBottom = -1.0;
    // 26 s cover more than one whole swing: from the middle to the top at 5 s, to the bottom at 15
    // s and back to the top at 25 s.
    for (int frame = 0; frame < 60 * 26; ++frame) {
        host.Step();
        const float angle = go->transform()->rotation();
        low = std::min(low, angle);
        high = std::max(high, angle);
        // The limits sit 0.001 degrees inside the turning points to allow for rounding. The test
        // for a negative value keeps the first arrival and ignores later ones.
        if (reachedTop < 0.0 && angle >= 39.999f) reachedTop = Now();
        // The bottom is timed only after the top was reached, so the difference checked below is
        // one full swing of 10 s.
        if (reachedTop > 0.0 && reachedBottom < 0.0 && angle <= 20.001f) reachedBottom = Now();
    }
    EXPECT_NEAR(low, 20.0f, 0.01f);
    EXPECT_NEAR(high, 40.0f, 0.01f);
    EXPECT_NEAR(reachedTop, 5.0, 0.1);
    EXPECT_NEAR(reachedBottom - reachedTop, 10.0, 0.1);
}

TEST_F(MotionWidgetsTest, TheBackgroundTurnsAtRealSpeedWhileGameTimeStands) {
    engine::GameObject* go = engine::GameObject::Create("Rays");
    auto* rays = go->AddComponent<Zorv::RotatingBackground>();
    rays->rotationSpeed = 30.0f;
    engine::Time::SetTimeScale(0.0f);
    StepFor(1.0);
    engine::Time::SetTimeScale(1.0f);
    // One real second at 30 degrees per second gives 30; the tolerance of 1 degree allows for
    // about two frames more or less.
    EXPECT_NEAR(go->transform()->rotation(), 30.0f, 1.0f);
    // Another 12 s at 30 degrees per second add 360 degrees, about 390 in total, so the angle has
    // to pass the wrap once.
    StepFor(12.0);
    // Around and around: the angle wraps instead of growing without end.
    EXPECT_LT(rays->angleTilt, 360.0f);
}

}  // namespace
}  // namespace screens_test
