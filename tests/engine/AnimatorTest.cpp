// The animation state machine: states, parameters, transitions, clip events, stop, enable and rebind.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace engine {
namespace {

// Steps an AnimatorController built in code through its states and checks where it stands. The
// fixture adds states, parameters and transitions; a test then sets parameters and runs frames.
// Setting a parameter moves nothing by itself, as transitions are taken in Update, while Play and
// Rebind act at once. Time passes in steps of 1/60 s, so the expected state times follow from the
// number of frames.
constexpr float kFrame = 1.0f / 60.0f;

// The clip has no keys to take a length from, so it is set by hand. The pointer is shared and not
// const, which lets SetUp add events to Jump before handing it over.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->loop = loop;
    clip->SetLength(length);
    return clip;
}

// Idle ⇄ Walk on the bool "Show", Jump on the trigger "Jump" from anywhere and back to Idle at its end,
// Hurt while "Lives" < 1.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorController animator;
    void SetUp() override {
        auto jump = Clip("Jump", 0.5f, false);
        // Events at the very start, in the middle and at the very end: the two outer ones are
        // easily lost when a state is entered or left.
        jump->Event(0.0f, "TakeOff").Event(0.25f, "Apex").Event(0.5f, "Land");
        // The first state added is the one the machine starts in.
        animator.AddState({"Idle", Clip("Idle", 1.0f, true)});
        animator.AddState({"Walk", Clip("Walk", 0.8f, true)});
        animator.AddState({"Jump", jump, 1.0f});
        // A state may have no clip.
        animator.AddState({"Hurt", nullptr});
        animator.AddParameter("Show", AnimatorParameterType::Bool);
        animator.AddParameter("Jump", AnimatorParameterType::Trigger);
        // Starting at 3 keeps the Hurt transition shut until a test lowers the value.
        animator.AddParameter("Lives", AnimatorParameterType::Int, 3);
        animator.AddTransition({"Idle", "Walk", {{"Show", ConditionMode::If}}});
        animator.AddTransition({"Walk", "Idle", {{"Show", ConditionMode::IfNot}}});
        // An empty source name lets the transition leave from any state.
        animator.AddTransition({"", "Jump", {{"Jump", ConditionMode::If}}});
        // With no condition, it waits for the clip instead. The 1.0 is a share of the clip's
        // length, not seconds: Jump ends after 0.5 s, or 30 frames.
        animator.AddTransition({"Jump", "Idle", {}, true, 1.0f});
        animator.AddTransition({"", "Hurt", {{"Lives", ConditionMode::Less, 1}}});
    }
    void Run(int frames, std::vector<AnimatorEvent>* events = nullptr) {
        for (int i = 0; i < frames; ++i) animator.Update(kFrame, events);
    }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndFollowsBools) {
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    Run(10);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetBool("Show", true);
    EXPECT_TRUE(animator.GetBool("Show"));
    Run(1);
    EXPECT_TRUE(animator.IsInState("Walk"));
    // The frame that takes a transition does not also advance the new state, whose time starts on
    // the next Update.
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
    // 100 frames are about 1.67 s, more than two rounds of the 0.8 s clip.
    Run(100);
    EXPECT_TRUE(animator.IsInState("Walk"));  // a looping state stays
    animator.SetBool("Show", false);
    Run(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, TriggersFireOnceAndClipEndTransitionsReturn) {
    std::vector<AnimatorEvent> events;
    animator.SetTrigger("Jump");
    Run(1, &events);
    EXPECT_TRUE(animator.IsInState("Jump"));
    Run(1, &events);
    EXPECT_TRUE(animator.IsInState("Jump"));  // the trigger was used up: no re-entry
    // The first frame entered Jump at time 0; the second and these 29 add 30/60 = 0.5 s, just the
    // clip's length.
    Run(29, &events);
    EXPECT_TRUE(animator.IsInState("Idle"));  // back when the clip ended
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.event->name);
    // Each event comes once and in time order: the one at 0 is not skipped on entry, and the one
    // at the end fires although the state is left in that same frame.
    EXPECT_EQ(names, (std::vector<std::string>{"TakeOff", "Apex", "Land"}));
    EXPECT_EQ(events.front().state, "Jump");
    // A trigger set while no transition can take it waits for one.
    animator.ResetTrigger("Jump");
    Run(5);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, IntegerConditionsAndAnyStateTransitions) {
    // Going to Walk first shows that Hurt is reached from a state with no transition of its own to
    // it.
    animator.SetBool("Show", true);
    Run(1);
    animator.SetInteger("Lives", 0);
    EXPECT_EQ(animator.GetInteger("Lives"), 0);
    Run(1);
    EXPECT_TRUE(animator.IsInState("Hurt"));
    Run(10);
    EXPECT_TRUE(animator.IsInState("Hurt"));  // an any-state transition does not re-enter its own target
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtOnce) {
    animator.Play("Walk", 0.5f);
    EXPECT_TRUE(animator.IsInState("Walk"));
    // The second argument of Play is a share of the clip: 0.5 of 0.8 s is 0.4 s. No Update is
    // needed for it to show.
    EXPECT_NEAR(animator.StateTime(), 0.4f, 1e-5f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-5f);
    animator.Play("Nowhere");  // logged, ignored
    EXPECT_TRUE(animator.IsInState("Walk"));
    EXPECT_EQ(animator.CurrentClip()->name, "Walk");
}

TEST_F(AnimatorTest, StoppedOrDisabledMachinesStandStillAndRebindResets) {
    animator.SetBool("Show", true);
    // A disabled machine takes no transitions and passes no time, but it keeps its parameters: the
    // first frame after enabling acts on Show.
    animator.SetEnabled(false);
    Run(10);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
    animator.SetEnabled(true);
    Run(1);
    EXPECT_TRUE(animator.IsInState("Walk"));
    animator.Stop();
    Run(10);
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
    // After Stop, Play sets the machine going again.
    animator.Play("Walk");
    Run(1);
    EXPECT_GT(animator.StateTime(), 0.0f);
    // Rebind returns to the first state and gives the parameters their defaults, so Show is false
    // again.
    animator.Rebind();
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.GetBool("Show"));
    EXPECT_EQ(animator.GetInteger("Lives"), 3);
}

TEST_F(AnimatorTest, UnknownParametersAreIgnored) {
    animator.SetBool("Nope", true);
    animator.SetInteger("Show", 4);  // wrong type
    EXPECT_FALSE(animator.GetBool("Nope"));
    EXPECT_FALSE(animator.GetBool("Show"));
    AnimatorController broken;
    broken.AddState({"A", Clip("A", 1, true)});
    broken.AddState({"B", nullptr});
    // A condition on an undeclared parameter counts as unmet. If it were passed over, this
    // transition would have no condition left to hold it back.
    broken.AddTransition({"A", "B", {{"Missing", ConditionMode::If}}});
    broken.Update(kFrame);
    EXPECT_TRUE(broken.IsInState("A"));
    // A machine without states can be updated and reports an empty state name.
    AnimatorController empty;
    empty.Update(kFrame);
    EXPECT_EQ(empty.CurrentStateName(), "");
}

TEST_F(AnimatorTest, CopiesPlayOnTheirOwnAndOneBuiltOnLeavesTheOthersAlone) {
    // Copies taken before any frame ran: state and parameter values belong to each copy, so Show
    // set on one leaves the other in Idle.
    AnimatorController walker = animator;
    AnimatorController other = animator;
    walker.SetBool("Show", true);
    walker.Update(kFrame);
    other.Update(kFrame);
    EXPECT_TRUE(walker.IsInState("Walk"));
    EXPECT_TRUE(other.IsInState("Idle"));
    EXPECT_FALSE(other.GetBool("Show"));
    // A copy that gains a state, a parameter and a transition after it played keeps them to itself.
    other.AddState({"Wave", Clip("Wave", 1.0f, true)});
    other.AddParameter("Hello", AnimatorParameterType::Trigger);
    other.AddTransition({"Idle", "Wave", {{"Hello", ConditionMode::If}}});
    other.SetTrigger("Hello");
    other.Update(kFrame);
    EXPECT_TRUE(other.IsInState("Wave"));
    EXPECT_FALSE(animator.HasState("Wave"));
    animator.SetTrigger("Hello");  // logged: the original has no such parameter
    animator.Update(kFrame);
    EXPECT_TRUE(animator.IsInState("Idle"));
    // A parameter added again takes its new default.
    AnimatorController again = animator;
    // The new default of 0 is below 1, so the next frame goes to Hurt, while the original still
    // has its 3.
    again.AddParameter("Lives", AnimatorParameterType::Int, 0);
    again.Update(kFrame);
    EXPECT_TRUE(again.IsInState("Hurt"));
    EXPECT_EQ(animator.GetInteger("Lives"), 3);
}

TEST_F(AnimatorTest, TransitionsAddedAfterPlayingTakePartAndAnyStateOnesComeFirst) {
    // The machine runs once before it is extended, so anything it worked out on the first frame
    // must take in the later additions.
    Run(1);
    animator.AddState({"Sit", nullptr});
    animator.AddTransition({"Idle", "Sit", {{"Lives", ConditionMode::Equals, 2}}});
    // Both conditions hold at 2, and Idle's own transition was added first, so the order of adding
    // is not what decides.
    animator.AddTransition({"", "Walk", {{"Lives", ConditionMode::Equals, 2}}});
    animator.SetInteger("Lives", 2);
    Run(1);
    EXPECT_TRUE(animator.IsInState("Walk"));  // the any-state transition wins over the state's own
}

TEST_F(AnimatorTest, SpeedScalesTime) {
    animator.SetSpeed(2.0f);
    Run(30);
    // 30 frames of 2/60 s make 1.0 s, one full round of Idle; the state time reads 1 there and
    // does not fall back to 0.
    EXPECT_NEAR(animator.StateTime(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
