/*
 * Pins down the order in which component hooks run as objects are created, activated, reparented,
 * paused and destroyed. Tests attach Recorder components, whose hooks write lines such as
 * "A:Awake" to the shared Journal, then step the host frame by frame and compare the lines in
 * exact order. The Journal is static and outlives a single test, so it is cleared at the start and
 * again between phases. Lambdas such as onUpdate and onAwake let a test act from inside a hook.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Host.h"

using engine::GameObject;
using enginetest::Journal;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

class ObjectLifecycleTest : public ::testing::Test {
protected:
    // The host member is destroyed at the end of each test and its teardown writes lines too, so
    // the Journal is emptied before the next test begins.
    void SetUp() override { Journal::Clear(); }
    engine::testing::Host host;
};

TEST_F(ObjectLifecycleTest, ObjectCreatedActiveRunsAwakeEnableAtOnceThenStartBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("A");
    EXPECT_EQ(Journal::Lines(), (Lines{"A:Awake", "A:OnEnable"}));
    host.Step(2);
    // Two steps give two Update and LateUpdate pairs but a single Start.
    EXPECT_EQ(Journal::Lines(), (Lines{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate", "A:Update",
                                       "A:LateUpdate"}));
}

TEST_F(ObjectLifecycleTest, ObjectCreatedInactiveWakesOnFirstActivationOnly) {
    GameObject* go = GameObject::Create("B", nullptr, false);
    go->AddComponent<Recorder>("B");
    host.Step();
    EXPECT_TRUE(Journal::Lines().empty());

    go->SetActive(true);
    EXPECT_EQ(Journal::Lines(), (Lines{"B:Awake", "B:OnEnable"}));
    host.Step();
    // Switching off and on between frames repeats OnDisable and OnEnable at once, but Awake and
    // Start are not run a second time.
    go->SetActive(false);
    go->SetActive(true);
    host.Step();
    EXPECT_EQ(Journal::Lines(), (Lines{"B:Awake", "B:OnEnable", "B:Start", "B:Update", "B:LateUpdate", "B:OnDisable",
                                       "B:OnEnable", "B:Update", "B:LateUpdate"}));
}

TEST_F(ObjectLifecycleTest, DisablingStopsUpdatesAndStartWaitsForTheFirstEnable) {
    GameObject* go = GameObject::Create("C");
    auto* c = go->AddComponent<Recorder>("C");
    // Awake and OnEnable already ran inside AddComponent, so disabling here adds OnDisable. Start
    // was still waiting for a frame and stays pending until the component is enabled again.
    c->SetEnabled(false);
    host.Step();
    EXPECT_EQ(Journal::Lines(), (Lines{"C:Awake", "C:OnEnable", "C:OnDisable"}));

    Journal::Clear();
    c->SetEnabled(true);
    host.Step();
    c->SetEnabled(false);
    host.Step();
    c->SetEnabled(true);
    host.Step();
    EXPECT_EQ(Journal::Lines(), (Lines{"C:OnEnable", "C:Start", "C:Update", "C:LateUpdate", "C:OnDisable",
                                       "C:OnEnable", "C:Update", "C:LateUpdate"}));
}

TEST_F(ObjectLifecycleTest, DisabledComponentOnActiveObjectIsStillAwoken) {
    GameObject* go = GameObject::Create("D", nullptr, false);
    auto* d = go->AddComponent<Recorder>("D");
    d->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(Journal::Lines(), (Lines{"D:Awake"}));
}

TEST_F(ObjectLifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* victim = GameObject::Create("V");
    victim->AddComponent<Recorder>("V");
    auto* killer = GameObject::Create("K")->AddComponent<Recorder>("K");
    host.Step();
    Journal::Clear();
    // The hook runs again in the last Step, after the victim is gone, so it holds a Ref and not a
    // raw pointer that could dangle.
    killer->onUpdate = [victim = engine::Ref<GameObject>(victim)](Recorder&) { engine::Object::Destroy(victim.get()); };
    host.Step();
    // The victim still updates in the frame of the Destroy call; its teardown comes after LateUpdate.
    EXPECT_EQ(Journal::Lines(), (Lines{"V:Update", "K:Update", "V:LateUpdate", "K:LateUpdate", "V:OnDisable",
                                       "V:OnDestroy"}));
    Journal::Clear();
    host.Step();
    EXPECT_EQ(Journal::Lines(), (Lines{"K:Update", "K:LateUpdate"}));
}

TEST_F(ObjectLifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* a = GameObject::Create("A")->AddComponent<Recorder>("A");
    host.Step();
    Journal::Clear();
    a->onUpdate = [](Recorder& self) {
        GameObject::Create("N")->AddComponent<Recorder>("N");
        // Clears the hook from within, so that the next frame does not create another object.
        self.onUpdate = nullptr;
    };
    host.Step();
    EXPECT_EQ(Journal::Lines(), (Lines{"A:Update", "N:Awake", "N:OnEnable", "A:LateUpdate"}));
    Journal::Clear();
    host.Step();
    // N:Start comes ahead of A:Update although A is the older object: waiting Starts run before
    // the frame's Updates.
    EXPECT_EQ(Journal::Lines(), (Lines{"N:Start", "A:Update", "N:Update", "A:LateUpdate", "N:LateUpdate"}));
}

TEST_F(ObjectLifecycleTest, ParentActivationPropagatesButRespectsTheChildsOwnFlag) {
    GameObject* parent = GameObject::Create("P");
    GameObject* on = GameObject::Create("On", parent->transform());
    GameObject* off = GameObject::Create("Off", parent->transform(), false);
    on->AddComponent<Recorder>("On");
    off->AddComponent<Recorder>("Off");
    EXPECT_TRUE(on->activeInHierarchy());
    EXPECT_FALSE(off->activeInHierarchy());

    parent->SetActive(false);
    EXPECT_FALSE(on->activeInHierarchy());
    EXPECT_TRUE(on->activeSelf());
    parent->SetActive(true);
    // The Off object has no lines at all. Its own flag kept it inactive while the parent was
    // toggled, so it was not even awoken.
    EXPECT_EQ(Journal::Lines(), (Lines{"On:Awake", "On:OnEnable", "On:OnDisable", "On:OnEnable"}));

    // Reparenting under an inactive object deactivates too.
    GameObject* hidden = GameObject::Create("H", nullptr, false);
    Journal::Clear();
    on->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(on->activeInHierarchy());
    EXPECT_EQ(Journal::Lines(), (Lines{"On:OnDisable"}));
}

TEST_F(ObjectLifecycleTest, BuildScopeDefersAwakeUntilTheBuilderIsDone) {
    {
        engine::BuildScope scope;
        GameObject* go = GameObject::Create("S");
        auto* r = go->AddComponent<Recorder>("S");
        // The hook and the value below are set after AddComponent, which works only because the
        // scope holds Awake back. Outside a scope Awake would already have run within
        // AddComponent.
        r->onAwake = [](Recorder& self) { Journal::Write("S:saw " + std::to_string(self.setBeforeAwake)); };
        r->setBeforeAwake = 7;
        GameObject* child = GameObject::Create("S2", go->transform());
        child->AddComponent<Recorder>("S2");
        EXPECT_TRUE(Journal::Lines().empty());
    }
    // Leaving the scope wakes the parent before the child, and each object gets its OnEnable
    // before the next one's Awake.
    EXPECT_EQ(Journal::Lines(), (Lines{"S:Awake", "S:saw 7", "S:OnEnable", "S2:Awake", "S2:OnEnable"}));
}

TEST_F(ObjectLifecycleTest, AwakeThatDeactivatesItsObjectHoldsBackItsSiblings) {
    GameObject* go = GameObject::Create("X", nullptr, false);
    auto* first = go->AddComponent<Recorder>("X1");
    go->AddComponent<Recorder>("X2");
    // The object goes inactive during the first Awake, so X1 misses its OnEnable and X2 is not
    // awoken. The second activation resumes there: X1 gets just OnEnable, X2 gets both.
    first->onAwake = [](Recorder& self) { self.gameObject()->SetActive(false); };
    go->SetActive(true);
    EXPECT_EQ(Journal::Lines(), (Lines{"X1:Awake"}));
    first->onAwake = nullptr;
    go->SetActive(true);
    EXPECT_EQ(Journal::Lines(), (Lines{"X1:Awake", "X1:OnEnable", "X2:Awake", "X2:OnEnable"}));
}

TEST_F(ObjectLifecycleTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    enginetest::LogCapture log(engine::LogLevel::Error);
    auto* bad = GameObject::Create("Bad")->AddComponent<Recorder>("Bad");
    GameObject::Create("Good")->AddComponent<Recorder>("Good");
    bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    host.Step(2);
    EXPECT_EQ(Journal::Of("Good"), (Lines{"Good:Awake", "Good:OnEnable", "Good:Start", "Good:Update",
                                          "Good:LateUpdate", "Good:Update", "Good:LateUpdate"}));
    // One line for each of the two frames: the throwing component stays enabled and its Update is
    // tried again.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("Update failed in 'Bad'"), std::string::npos);
    EXPECT_NE(log.lines[0].find("boom"), std::string::npos);
}

TEST_F(ObjectLifecycleTest, PauseReachesAwokenComponentsOfActiveObjectsAndFreezesTheFrames) {
    GameObject::Create("A")->AddComponent<Recorder>("A");
    GameObject::Create("I", nullptr, false)->AddComponent<Recorder>("I");
    auto* off = GameObject::Create("Off")->AddComponent<Recorder>("Off");
    off->SetEnabled(false);
    host.Step();
    Journal::Clear();
    const auto frames = engine::Time::frameCount();

    host.FocusLost();
    host.Step(3);
    EXPECT_TRUE(host.app().paused());
    EXPECT_EQ(engine::Time::frameCount(), frames);
    // The inactive object was never awoken and hears nothing, while the disabled but awoken
    // component does. Three steps under pause add no frames.
    EXPECT_EQ(Journal::Lines(), (Lines{"A:Pause(true)", "Off:Pause(true)"}));

    Journal::Clear();
    host.FocusGained();
    host.Step();
    EXPECT_EQ(Journal::Lines(), (Lines{"A:Pause(false)", "Off:Pause(false)", "A:Update", "A:LateUpdate"}));
}

TEST(ObjectLifecycleQuitTest, QuitNotifiesThenTearsTheWorldDown) {
    Journal::Clear();
    {
        engine::testing::Host host;
        GameObject::Create("Q")->AddComponent<Recorder>("Q");
        host.Step();
        // Drops the lines of the ordinary frame, so what remains comes from the host's destruction
        // at the end of this block.
        Journal::Clear();
    }
    EXPECT_EQ(Journal::Lines(), (Lines{"Q:Quit", "Q:OnDisable", "Q:OnDestroy"}));
}
