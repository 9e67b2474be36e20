// Stacked time stops, and the delay helpers of ZorvTween against real and scaled time.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "HostedTest.h"
#include "ZorvLib/Lib/Singletons/TimeScalor.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Steps.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::Time;
using Zorv::TimeScalor;
using Zorv::ZorvTween;

namespace {

// Stand-ins for the UI toolkit's types, with the members ZorvTween asks of them.
class FakeButton : public engine::Component {
public:
    bool interactable = true;
    void SetInteractable(bool on) { interactable = on; }
};

// Counts its writes, so a test can tell a fade that ran and set the same alpha again from one that
// did nothing.
class FakeGroup : public engine::Component {
public:
    float value = 1.0f;
    int writes = 0;
    float alpha() const { return value; }
    void SetAlpha(float a) {
        value = a;
        ++writes;
    }
};

struct FakeColor {
    // The colour channels differ from each other and from alpha, so a write that touched or
    // swapped one of them would show.
    float r = 0.2f, g = 0.4f, b = 0.6f, a = 1.0f;
};

// Records the fade it is asked for and runs none itself; the tests read the request back from
// fadeTarget and fadeSeconds.
class FakeGraphic : public engine::Component {
public:
    FakeColor c;
    // -1 lies outside the alpha range and marks a graphic on which CrossFadeAlpha was never
    // called.
    float fadeTarget = -1.0f;
    float fadeSeconds = -1.0f;
    FakeColor color() const { return c; }
    void SetColor(FakeColor value) { c = value; }
    void CrossFadeAlpha(float alpha, float seconds, bool) {
        fadeTarget = alpha;
        fadeSeconds = seconds;
    }
};

class Waiter : public engine::Component {
public:
    std::vector<uint64_t> done;
    // The steps run as a member coroutine and push to done after the wait, so the component has to
    // outlive them. Each entry is the frame in which a wait ended.
    engine::Steps WaitThenMark(float seconds) {
        co_await ZorvTween::WaitForRealSeconds(seconds);
        done.push_back(Time::frameCount());
    }
};

using TimeScalorTest = foundation_test::HostedTest;

// Works like a stack of remembered scales. From 0.5 the first stop remembers 0.5 and the second
// remembers 0, so the first start gives back 0 and the second 0.5. A start with nothing left to
// restore falls back to 1.
TEST_F(TimeScalorTest, StopsNestAndEachStartRestoresTheScaleItsStopFound) {
    TimeScalor* scalor = TimeScalor::Instance();
    EXPECT_TRUE(scalor->IsPaused()) << "true while nothing is stopped";
    Time::SetTimeScale(0.5f);
    scalor->StopTime();
    EXPECT_FALSE(scalor->IsPaused());
    scalor->StopTime();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    scalor->StartTime();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the second stop remembered 0";
    scalor->StartTime();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(scalor->IsPaused());
    scalor->StartTime();
    EXPECT_EQ(Time::timeScale(), 1.0f) << "a start without a stop";
}

TEST_F(TimeScalorTest, DelayOfZeroRunsBeforeReturningAndPositiveDelaysFollowRealTime) {
    ZorvTween* tween = ZorvTween::Instance();
    bool now = false;
    // The action captures a local by reference, which works here because it runs inside the call.
    tween->Delay(0.0f, [&] { now = true; });
    EXPECT_TRUE(now);
    // A negative delay counts as no delay; turning the flag back to false proves that this second
    // action ran too.
    tween->Delay(-1.0f, [&] { now = false; });
    EXPECT_FALSE(now);
    tween->Delay(0.0f, nullptr);  // no action: nothing to run

    // Time stopped: the real-time delay still completes on schedule.
    TimeScalor::Instance()->StopTime();
    uint64_t ranAt = 0;
    const uint64_t start = Time::frameCount();
    // A step lasts 1/60 second, so 0.5 seconds are 30 frames. The 40 steps leave ten to spare, and
    // ranAt would stay 0 if the action never ran.
    tween->Delay(0.5f, [&] { ranAt = Time::frameCount(); });
    host.Step(40);
    EXPECT_EQ(ranAt, start + 30) << "the first frame at or after 0.5 real seconds";
}

TEST_F(TimeScalorTest, WaitForRealSecondsEndsAtOnceForNothingAndOtherwiseAfterTheDelay) {
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartSteps(waiter->WaitThenMark(0.0f));
    // A wait of zero does not give up the frame: the mark is made while StartSteps is still
    // running, in frame 0.
    EXPECT_EQ(waiter->done, std::vector<uint64_t>{0});
    waiter->StartSteps(waiter->WaitThenMark(0.25f));
    host.Step(20);
    // 0.25 seconds at 60 frames a second are 15 frames, counted from frame 0 because nothing has
    // stepped the host yet.
    EXPECT_EQ(waiter->done, (std::vector<uint64_t>{0, 15}));
}

TEST_F(TimeScalorTest, FrameAndEndOfFrameDelays) {
    ZorvTween* tween = ZorvTween::Instance();
    std::vector<std::string> order;
    tween->DelayFrame([&] { order.push_back("frame " + std::to_string(Time::frameCount())); });
    tween->DelayEndFrame([&] { order.push_back("end " + std::to_string(Time::frameCount())); });
    tween->DelayFrame(nullptr);
    // Neither helper runs its action in the frame of the call, even though no time is asked for;
    // both wait for the next step.
    EXPECT_TRUE(order.empty());
    host.Step();
    // Both actions land in the same frame, the end-of-frame one after the other. The null action
    // given above adds no entry and breaks nothing.
    EXPECT_EQ(order, (std::vector<std::string>{"frame 1", "end 1"}));
}

TEST_F(TimeScalorTest, ButtonIsLockedForTheDelayAndOnlyUnlockedWhenItStillExists) {
    ZorvTween* tween = ZorvTween::Instance();
    auto* kept = GameObject::Create("Kept")->AddComponent<FakeButton>();
    auto* gone = GameObject::Create("Gone")->AddComponent<FakeButton>();
    // With game time at 0, only a delay counted in real time can unlock the button below.
    TimeScalor::Instance()->StopTime();
    tween->ButtonInteractable(kept, 0.5f);
    tween->ButtonInteractable(gone, 0.5f);
    // The cast gives the null a type, since a bare nullptr names no button type to deduce.
    tween->ButtonInteractable(static_cast<FakeButton*>(nullptr), 0.5f);
    EXPECT_FALSE(kept->interactable);
    // Taken before the destroy, because the raw pointer must not be read afterwards; the reference
    // turns false once its object is gone.
    engine::Ref<FakeButton> goneRef(gone);
    engine::Object::Destroy(gone->gameObject());
    // 29 frames are about 0.483 seconds, one frame short of the delay; the step after them reaches
    // 0.5.
    host.Step(29);
    EXPECT_FALSE(kept->interactable);
    host.Step();
    EXPECT_TRUE(kept->interactable) << "real time runs while game time is stopped";
    EXPECT_FALSE(goneRef);
}

TEST_F(TimeScalorTest, GroupFadeFollowsGameTimeStandsStillWhileStoppedAndEnds) {
    ZorvTween* tween = ZorvTween::Instance();
    auto* group = GameObject::Create("Group")->AddComponent<FakeGroup>();
    tween->CrossFadeAlpha(group, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "the starting alpha is set in the frame the fade starts";
    host.Step(15);
    // 15 of the fade's 30 frames have passed, so alpha is halfway from 1 to 0. The tolerance takes
    // up the rounding of summed frame times.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.01f);

    TimeScalor::Instance()->StopTime();
    // 30 frames would be enough to finish the whole fade if it ran on real time.
    host.Step(30);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.01f) << "a fade on game time stands still";
    TimeScalor::Instance()->StartTime();
    // 15 frames are left, and the 16th covers rounding in the summed time. The final value is
    // compared exactly, so the fade has to end on its target itself and not just near it.
    host.Step(16);
    EXPECT_EQ(group->alpha(), 0.0f);
    // The count is read one step after the target was reached, which gives the fade a frame to end
    // in.
    host.Step();
    EXPECT_EQ(tween->RunningFades(), 0);
}

TEST_F(TimeScalorTest, ANewFadeOnAGroupEndsItsRunningOneAndLeavesOtherGroupsAlone) {
    ZorvTween* tween = ZorvTween::Instance();
    auto* a = GameObject::Create("A")->AddComponent<FakeGroup>();
    auto* b = GameObject::Create("B")->AddComponent<FakeGroup>();
    tween->CrossFadeAlpha(a, 0.0f, 1.0f);
    tween->CrossFadeAlpha(b, 0.0f, 1.0f);
    host.Step(30);
    // A is at about 0.5 here and should climb to about 0.75 in the next 30 frames. Had the old
    // fade gone on as well, it would still be pulling A towards 0.
    tween->CrossFadeAlpha(a, 1.0f, 1.0f);
    // One fade for each group: the new one takes the place of A's old one instead of adding a
    // third.
    EXPECT_EQ(tween->RunningFades(), 2);
    host.Step(30);
    EXPECT_GT(a->alpha(), 0.5f) << "only the new fade moves A";
    EXPECT_NEAR(b->alpha(), 0.0f, 0.02f);

    // Already at its target: set to its own alpha once, and ended at the next step.
    auto* still = GameObject::Create("Still")->AddComponent<FakeGroup>();
    // A's second fade has half of its second left and would keep the count above 0 at the end of
    // the test.
    tween->Stop();
    tween->CrossFadeAlpha(still, 1.0f, 1.0f);
    EXPECT_EQ(still->writes, 1);
    host.Step();
    EXPECT_EQ(still->writes, 1);
    EXPECT_EQ(tween->RunningFades(), 0);
}

// Covers the ends of a fade that need no running time: a duration of zero, a group destroyed
// midway and no group at all.
TEST_F(TimeScalorTest, ZeroFadeTimeSetsTheTargetAtOnceAndADestroyedGroupEndsTheFade) {
    ZorvTween* tween = ZorvTween::Instance();
    auto* group = GameObject::Create("Group")->AddComponent<FakeGroup>();
    tween->CrossFadeAlpha(group, 0.25f, 0.0f);
    EXPECT_EQ(group->alpha(), 0.25f);
    tween->CrossFadeAlpha(group, 1.0f, 1.0f);
    engine::Object::Destroy(group->gameObject());
    // The fade has most of its second left, so the count can only drop because the group is gone.
    host.Step(3);
    EXPECT_EQ(tween->RunningFades(), 0);
    tween->CrossFadeAlpha(static_cast<FakeGroup*>(nullptr), 1.0f, 1.0f);
    EXPECT_EQ(tween->RunningFades(), 0);
}

TEST_F(TimeScalorTest, GraphicsOfAnObjectAndItsActiveDescendantsGetTheAlpha) {
    auto* root = GameObject::Create("Root");
    auto* top = root->AddComponent<FakeGraphic>();
    auto* child = GameObject::Create("Child", root->transform())->AddComponent<FakeGraphic>();
    auto* hiddenObject = GameObject::Create("Hidden", root->transform());
    auto* hidden = hiddenObject->AddComponent<FakeGraphic>();
    // Switched off before the calls below, so both of them have to pass over this graphic.
    hiddenObject->SetActive(false);

    ZorvTween::SetAlpha<FakeGraphic>(root, 0.3f);
    EXPECT_FLOAT_EQ(top->c.a, 0.3f);
    EXPECT_FLOAT_EQ(top->c.g, 0.4f) << "the colour stays";
    EXPECT_FLOAT_EQ(child->c.a, 0.3f);
    EXPECT_FLOAT_EQ(hidden->c.a, 1.0f);

    ZorvTween::CrossFadeAlpha<FakeGraphic>(root, 0.0f, 2.0f);
    EXPECT_FLOAT_EQ(child->fadeTarget, 0.0f);
    EXPECT_FLOAT_EQ(child->fadeSeconds, 2.0f);
    // Still the initial value: the inactive child was never asked to fade.
    EXPECT_FLOAT_EQ(hidden->fadeTarget, -1.0f);
    // No object means nothing to change; the call only has to return.
    ZorvTween::SetAlpha<FakeGraphic>(nullptr, 0.5f);
}

}  // namespace
