// Animators from JSON assets, the simple clip player, rigs, particles, path followers and UI move-in/out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CompTestSupport.h"
#include "engine/components/AnimationEventReceiver.h"
#include "engine/components/Animator.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/PathFollower.h"
#include "engine/components/SimpleAnimation.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/components/UIMoveInOut.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Host.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Collects the events an animator sends to receivers on its own object, each joined with its
// string parameter: Top with the string idle is kept as "Top/idle".
struct EventLog : engine::Component, engine::IAnimationEventReceiver {
    std::vector<std::string> names;
    void OnAnimationEvent(const engine::ClipEvent& e) override { names.push_back(e.name + "/" + e.stringParameter); }
};

class CompAnimation : public ::testing::Test {
protected:
    comp_test::CompAssetsHost assets;
    // Built from assets.options, so assets must stay declared above it: members are initialised in
    // declaration order.
    engine::testing::Host host{assets.options};
};

TEST_F(CompAnimation, AnAnimatorFromAnAssetPlaysItsStatesAndTransitions) {
    engine::GameObject* bird = engine::GameObject::Create("Bird");
    engine::GameObject::Create("Wing", bird->transform());
    auto* sprite = bird->AddComponent<engine::SpriteRenderer>();
    auto* log = bird->AddComponent<EventLog>();
    auto* animator = bird->AddComponent<engine::Animator>();
    ASSERT_TRUE(animator->LoadController("Animations/Bird"));
    std::vector<int> landed;
    // A second way to hear clip events, through a listener on the animator itself; this one keeps
    // the integer parameter, which EventLog drops.
    animator->onEvent.Add(this, [&](const engine::ClipEvent& e) {
        if (e.name == "Landed") landed.push_back(e.intParameter);
    });
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    host.Step(15);  // a quarter of the idle bob
    EXPECT_NEAR(bird->transform()->localPosition().y, 0.5f, 0.02f);
    // 31 frames in all, about 0.52 s at 60 frames a second. By then the event has been sent
    // exactly once.
    host.Step(16);
    EXPECT_EQ(log->names, std::vector<std::string>{"Top/idle"});

    // Setting the trigger does not change the state by itself; the machine takes the transition in
    // the next update, hence the single step.
    animator->SetTrigger("Fly");
    host.Step();
    EXPECT_EQ(animator->GetCurrentStateName(), "Fly");
    host.Step(16);  // past the first quarter second: the second frame of the sprite track
    EXPECT_EQ(sprite->sprite()->name(), "Test/Wing");
    EXPECT_LT(sprite->alpha(), 1.0f);
    EXPECT_GT(bird->transform()->Find("Wing")->localRotation(), 20.0f);
    // 36 frames, or 0.6 s, since the switch to Fly. The listener must have heard Landed once, so
    // the clip may not be replayed in that time.
    host.Step(20);  // the clip ended: its event, then back to idle by exit time
    EXPECT_EQ(landed, std::vector<int>{7});
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");

    // Any-state transition on a bool and an int.
    animator->SetBool("Hurt", true);
    // The transition needs both conditions. Hurt alone leaves the machine in Idle, and Dizzy
    // follows once Lives has dropped to 1 as well.
    host.Step();
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");  // lives are still 3
    animator->SetInteger("Lives", 1);
    host.Step();
    EXPECT_TRUE(animator->IsInState("Dizzy"));

    // Deactivating resets it to its default state.
    bird->SetActive(false);
    // The parameters go back along with the state: Lives was set to 1 and reads 3 again, without a
    // step in between.
    bird->SetActive(true);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_EQ(animator->GetInteger("Lives"), 3);
}

TEST_F(CompAnimation, AnUnscaledAnimatorRunsWhileTheGameIsPausedAndADisabledOneStandsStill) {
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    auto* real = a->AddComponent<engine::Animator>();
    auto* scaled = b->AddComponent<engine::Animator>();
    ASSERT_TRUE(real->LoadController("Animations/Bird"));
    ASSERT_TRUE(scaled->LoadController("Animations/Bird"));
    real->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // At scale 0 the game's time stands still, so b never leaves height 0, while a on unscaled
    // time gets through the same 0.25 s of its bob as in the test above.
    engine::Time::SetTimeScale(0.0f);
    host.Step(15);
    EXPECT_NEAR(a->transform()->localPosition().y, 0.5f, 0.02f);
    EXPECT_EQ(b->transform()->localPosition().y, 0.0f);
    // Ten more frames would carry the bob onwards. The unchanged height shows that disabling the
    // component freezes the pose, where deactivating the whole object resets the machine.
    real->SetEnabled(false);
    host.Step(10);
    EXPECT_NEAR(a->transform()->localPosition().y, 0.5f, 0.02f);
    EXPECT_FALSE(real->isActiveAndEnabled());
}

// "Rest" has no clip and leaves only on the "Go" trigger; "Pop" scales 1 to 2 over half a second and goes back.
engine::AnimatorController RestAndPop() {
    engine::AnimatorController c;
    auto pop = std::make_shared<engine::AnimationClip>();
    pop->name = "Pop";
    pop->Track("", engine::AnimProperty::ScaleX, engine::Curve::Linear(0.0f, 1.0f, 0.5f, 2.0f));
    c.AddState({"Rest", nullptr, 1.0f});
    c.AddState({"Pop", pop, 1.0f});
    c.AddParameter("Go", engine::AnimatorParameterType::Trigger);
    c.AddParameter("Big", engine::AnimatorParameterType::Bool);
    engine::AnimatorTransition go;
    go.from = "Rest";
    go.to = "Pop";
    go.conditions.push_back({"Go", engine::ConditionMode::If, 0.0f});
    c.AddTransition(go);
    engine::AnimatorTransition back;
    back.from = "Pop";
    back.to = "Rest";
    // It has no condition, so the end of the clip is what lets this transition fire.
    back.hasExitTime = true;
    c.AddTransition(back);
    // The from field stays empty, which makes this transition a candidate whatever the current
    // state is.
    engine::AnimatorTransition big;  // from any state, on a bool
    big.to = "Pop";
    big.conditions.push_back({"Big", engine::ConditionMode::If, 0.0f});
    c.AddTransition(big);
    return c;
}

TEST_F(CompAnimation, AnAnimatorAtRestIsNotCalledUntilItsMachineIsToldSomething) {
    engine::GameObject* bubble = engine::GameObject::Create("Bubble");
    auto* animator = bubble->AddComponent<engine::Animator>();
    animator->SetController(RestAndPop());
    host.Step(2);
    EXPECT_TRUE(animator->updateSleeping()) << "a state without a clip that nothing leaves";
    // Baseline taken while the animator sleeps, so that waking it must raise the count by exactly
    // one.
    const int runs = engine::World::UpdateRunCount();

    struct Poke {
        const char* name;
        std::function<void(engine::Animator&)> tell;
    };
    const Poke pokes[] = {
        {"trigger", [](engine::Animator& a) { a.SetTrigger("Go"); }},
        {"play", [](engine::Animator& a) { a.Play("Pop"); }},
        {"any-state bool", [](engine::Animator& a) { a.SetBool("Big", true); }},
    };
    for (const Poke& poke : pokes) {
        SCOPED_TRACE(poke.name);
        poke.tell(*animator);
        // Checked before any step: telling the machine something puts the animator back among the
        // updated components at once. The same baseline serves each round because the round ends
        // with the animator asleep again.
        EXPECT_EQ(engine::World::UpdateRunCount(), runs + 1);
        host.Step();
        EXPECT_TRUE(animator->IsInState("Pop"));
        host.Step(15);  // a quarter second into the clip, sampled as it goes
        // 0.25 s of a 0.5 s clip is half way from 1 to 2. One frame changes the scale by 1/30,
        // about 0.033, so the tolerance forgives an offset of one frame. In the last round it also
        // shows that the any-state transition, whose bool still holds, does not restart a clip
        // already playing.
        EXPECT_NEAR(bubble->transform()->localScale().x, 1.5f, 0.04f);
        // Has to be cleared before the clip ends. In the last round the bool would otherwise send
        // the machine from Rest straight back to Pop, and it would not come to rest.
        animator->SetBool("Big", false);
        host.Step(20);  // the clip ended: back at rest
        EXPECT_TRUE(animator->IsInState("Rest"));
        EXPECT_TRUE(animator->updateSleeping());
    }
    // A bool that already holds keeps the any-state transition firing: never at rest.
    animator->SetBool("Big", true);
    // 0.67 s is longer than the 0.5 s clip, so Pop has had time to end at least once and the
    // animator is still awake.
    host.Step(40);
    EXPECT_FALSE(animator->updateSleeping());
}

TEST_F(CompAnimation, ABrokenControllerAssetIsRefused) {
    auto* animator = engine::GameObject::Create("X")->AddComponent<engine::Animator>();
    // An asset that exists but is broken and one that does not exist give the same answer, false,
    // and neither leaves a controller behind.
    EXPECT_FALSE(animator->LoadController("Animations/Broken"));
    EXPECT_FALSE(animator->LoadController("Animations/NoSuchController"));
    EXPECT_FALSE(animator->hasController());
    host.Step();  // nothing to play, nothing breaks
}

TEST_F(CompAnimation, TheSimpleClipPlayerRunsNamedClipsToTheirEnd) {
    engine::GameObject* bubble = engine::GameObject::Create("Bubble");
    auto* player = bubble->AddComponent<engine::SimpleAnimation>();
    auto dropping = std::make_shared<engine::AnimationClip>();
    dropping->name = "Dropping";
    dropping->Track("", engine::AnimProperty::ScaleX, engine::Curve::Linear(0, 1, 0.5f, 0.2f));
    auto landing = std::make_shared<engine::AnimationClip>();
    landing->name = "Landing";
    landing->Track("", engine::AnimProperty::PositionY, engine::Curve::Linear(0, 0, 0.25f, -1));
    player->AddClip(dropping);
    player->AddClip(landing);
    // Nothing names a default here: the first clip added becomes it, and the later Play() without
    // a name runs it.
    EXPECT_EQ(player->defaultClip(), "Dropping");
    ASSERT_TRUE(player->Play("Landing"));
    EXPECT_TRUE(player->IsPlaying("Landing"));
    // 0.5 s, twice the length of the Landing clip. It plays once and stops by itself.
    host.Step(30);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(bubble->transform()->localPosition().y, -1.0f);  // the final pose stays
    bubble->transform()->SetLocalPosition(Vec3{0, 5, 0});
    host.Step();
    EXPECT_EQ(bubble->transform()->localPosition().y, 5.0f);  // a stopped clip no longer writes
    EXPECT_FALSE(player->Play("Flying"));
    ASSERT_TRUE(player->Play());
    // 0.67 s, past the 0.5 s of Dropping, so the scale has to sit exactly on the curve's last
    // value.
    host.Step(40);
    EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, 0.2f);
}

TEST_F(CompAnimation, ARigPlaysItsAnimationsAndDrawsItsParts) {
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->AddComponent<engine::Camera>();
    engine::GameObject* go = engine::GameObject::Create("Bird");
    auto* rig = go->AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(rig->SetRig("SampleBird"));
    EXPECT_TRUE(rig->HasAnimation("Idle"));
    EXPECT_FALSE(rig->HasAnimation("Dance"));
    // Setting a rig starts no animation; the name stays empty until SetAnimation succeeds.
    EXPECT_TRUE(rig->AnimationName().empty());
    rig->SetSortingLayerName("Animals");
    engine::RenderQueue queue;
    ASSERT_TRUE(rig->SetAnimation(0, "Idle", true));
    host.Step();
    // Submit returns how many parts it put in the queue, which is how the test counts visible
    // parts without looking at pixels.
    EXPECT_EQ(rig->Submit(queue, *cam->GetComponent<engine::Camera>()), 3);  // body, wing, eye; the tail is a bone
    ASSERT_TRUE(rig->SetAnimation(0, "Fly_Down", false));
    EXPECT_FALSE(rig->SetAnimation(1, "Idle", true));  // only track 0
    EXPECT_FALSE(rig->SetAnimation(0, "Dance", true));
    // The two refused calls before this must leave the running animation alone.
    EXPECT_EQ(rig->AnimationName(), "Fly_Down");
    std::vector<std::string> done, events;
    // Both listeners are added before the next step, so they are in place when Fly_Down sends its
    // event and completes.
    rig->onComplete.Add(this, [&](const std::string& name) { done.push_back(name); });
    rig->onEvent.Add(this, [&](const engine::ClipEvent& e) { events.push_back(e.name); });
    rig->SetTimeScale(2.0f);
    host.Step(16);  // 0.27 s at double speed: past the 0.5 s end
    EXPECT_EQ(done, std::vector<std::string>{"Fly_Down"});
    EXPECT_EQ(events, std::vector<std::string>{"Landed"});

    // Landed: the eye faded out and is not drawn.
    EXPECT_EQ(rig->Submit(queue, *cam->GetComponent<engine::Camera>()), 2);
    // Called on a bare component that belongs to no game object; an unknown rig name is reported
    // by false.
    EXPECT_FALSE(engine::SkeletonAnimation().SetRig("NoSuchRig"));
}

TEST_F(CompAnimation, ParticlesBurstLiveAndDie) {
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    engine::GameObject* go = engine::GameObject::Create("Sparks");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->SetPlayOnAwake(false);
    engine::ParticleEmitterSettings s;
    s.looping = false;
    s.duration = 0.5f;
    // With no steady rate and no looping, the burst of 20 at time 0 is the one source of
    // particles, which makes the counts below exact.
    s.rate = 0.0f;
    s.bursts = {engine::ParticleBurst{0.0f, 20, 1, 0.1f}};
    // Equal bounds give each particle the same life. After 2 + 40 frames, 0.7 s, the whole burst
    // is past its 0.5 s.
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    s.seed = 7;
    s.unscaledTime = true;
    ps->SetSettings(s);
    ps->Play();
    engine::Time::SetTimeScale(0.0f);  // real time: it runs anyway
    host.Step(2);
    EXPECT_EQ(ps->particleCount(), 20);
    EXPECT_EQ(ps->sortingLayerName(), "ParticleEffects");
    EXPECT_GT(engine::Presentation::Get()->lastRender().sprites, 0);
    host.Step(40);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    // Works on a system that has already run out, and the particles count at once, without a step.
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    go->SetActive(false);  // disabling clears it
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(CompAnimation, APathFollowerVisitsItsWaypoints) {
    engine::GameObject* go = engine::GameObject::Create("Walker");
    auto* path = go->AddComponent<engine::PathFollower>();
    // Two legs of 1 unit each: at 2 units/s the whole path takes 1 s, or 60 frames.
    path->SetWaypoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    path->SetSpeed(2.0f);
    path->SetOrientToPath(true);
    std::vector<int> reached;
    int finished = 0;
    path->onWaypoint.Add(this, [&](int i) { reached.push_back(i); });
    path->onFinished.Add(this, [&] { ++finished; });
    path->StartMoving();
    host.Step(15);  // 0.25 s at 2 units/s: half way along the first leg
    EXPECT_NEAR(go->transform()->position().x, 0.5f, 0.02f);
    EXPECT_NEAR(go->transform()->rotation(), 0.0f, 1e-3f);
    path->Pause();
    host.Step(10);
    EXPECT_NEAR(go->transform()->position().x, 0.5f, 0.02f);
    path->Resume();
    // 15 frames before the pause and 60 after it make 75, more than the 60 the path needs. The
    // surplus shows that the finish is reported once and that the walker stops exactly on the last
    // point.
    host.Step(60);
    // The starting point is reported too, as waypoint 0.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(go->transform()->position(), (Vec3{1, 1, 0}));
}

TEST_F(CompAnimation, UiElementsMoveInAndOutAtTheGlobalSpeed) {
    engine::Canvas* canvas = comp_test::MakeCanvas();
    engine::RectTransform* panel = comp_test::MakeRect("Panel", canvas->transform(), {270, 480}, {200, 200});
    auto* mover = panel->gameObject()->AddComponent<engine::UIMoveInOut>();
    mover->settings().hiddenOffset = {0, -1000};
    mover->settings().moveInTime = 0.5f;
    mover->settings().moveInEase = engine::Ease::Linear;
    mover->settings().fade = true;
    std::vector<bool> finished;
    mover->onFinished.Add(this, [&](bool in) { finished.push_back(in); });
    mover->SnapHidden();
    // The hidden place is the resting place plus the offset: 480 - 1000 = -520.
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{270, -520}));
    EXPECT_EQ(panel->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    // Shared by all movers, and it divides their times: 0.5 s at speed 2 gives 0.25 s, or 15
    // frames. So 8 frames land in mid-move and 18 are past the end.
    engine::UIMoveInOut::SetGlobalSpeed(2.0f);
    EXPECT_FLOAT_EQ(mover->Duration(true), 0.25f);
    mover->MoveIn();
    engine::Time::SetTimeScale(0.0f);  // menus move on real time
    host.Step(8);
    EXPECT_GT(panel->anchoredPosition().y, -520.0f);
    EXPECT_LT(panel->anchoredPosition().y, 480.0f);
    host.Step(10);
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{270, 480}));
    EXPECT_EQ(finished, std::vector<bool>{true});
    // The speed is static and outlives this test; left at 2 it would halve the move times of later
    // tests in the same process.
    engine::UIMoveInOut::SetGlobalSpeed(1.0f);
}

}  // namespace
