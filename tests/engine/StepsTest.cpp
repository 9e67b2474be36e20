/*
 * Runs coroutine sequences on a test component and proves when each part executes by comparing a
 * list of short text markers. The coroutines append a marker around each wait, a test starts them
 * with StartSteps, and host.Step(n) plays n frames before the list is compared with the expected
 * one. Everything a sequence logs before its first wait is there as soon as StartSteps returns.
 * Flags raised by a destructor inside the coroutine frame show that a stopped sequence is also
 * freed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StepScheduler.h"
#include "engine/core/Steps.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Host.h"

using engine::GameObject;
using engine::Steps;
using Lines = std::vector<std::string>;

namespace {

// Sets a flag when the frame that holds it is destroyed, to prove frames are freed.
struct FrameGuard {
    // Points at a bool in the test body, outside the coroutine frame, so it can still be read once
    // the frame is gone.
    bool* freed;
    explicit FrameGuard(bool* f) : freed(f) {}
    ~FrameGuard() { *freed = true; }
};

class Stepper : public engine::Component {
public:
    Lines* log = nullptr;  // owned by the test, so it outlives a destroyed component
    // Read by the Until and While conditions below; a test flips it between frames to release
    // them.
    bool flag = false;
    int frames = 0;

    Steps WaitOneFrame() {
        log->push_back("a");
        co_await engine::NextFrame{};
        log->push_back("b");
    }
    // The co_return is what makes this a coroutine: without any co_ keyword it would be an
    // ordinary function that returns no Steps.
    Steps NoWait() {
        log->push_back("only");
        co_return;
    }
    Steps ScaledWait(double s) {
        co_await engine::Seconds{s};
        log->push_back("scaled");
    }
    Steps RealWait(double s) {
        co_await engine::RealSeconds{s};
        log->push_back("real");
    }
    // Never ends by itself, so the sequence lives until something stops it or the world is torn
    // down.
    Steps CountFrames() {
        for (;;) {
            co_await engine::NextFrame{};
            ++frames;
        }
    }
    // The tag is taken by value because a coroutine copies its parameters into its frame; a
    // reference to the caller's temporary string would dangle after the wait.
    Steps Child(std::string tag) {
        log->push_back(tag + "1");
        co_await engine::NextFrame{};
        log->push_back(tag + "2");
    }
    // Ends without waiting, so MiddleChild carries on to its next child within the same frame.
    Steps GrandChild() {
        log->push_back("g");
        co_return;
    }
    Steps MiddleChild() {
        co_await GrandChild();
        co_await Child("m");
    }
    Steps Parent() {
        log->push_back("p1");
        co_await Child("c");
        log->push_back("p2");
        co_await MiddleChild();
        log->push_back("p3");
    }
    Steps StopsEverything(bool* freed) {
        // A local of the coroutine lives in its frame, so its destructor runs when the frame is
        // destroyed, even while the body is suspended at a wait.
        FrameGuard guard(freed);
        co_await engine::NextFrame{};
        StopAllSteps();
        log->push_back("after stop");  // the current step still finishes
        co_await engine::NextFrame{};
        log->push_back("never");
    }
    Steps StopsFromChild(bool* parentFreed, bool* childFreed) {
        FrameGuard guard(parentFreed);
        co_await ChildThatStops(childFreed);
        log->push_back("never");
    }
    // Stops the component while its parent is suspended on it, so both frames in the chain have to
    // go. Child would log "x1" at once if it were started, which an empty log rules out.
    Steps ChildThatStops(bool* freed) {
        FrameGuard guard(freed);
        co_await engine::NextFrame{};
        StopAllSteps();
        co_await Child("x");  // a stopped sequence starts no nested one
        log->push_back("never");
    }
    // With nested set, the child's exception ends the whole sequence, so the throw after it is not
    // reached and one error is logged rather than two.
    Steps Throws(bool nested) {
        co_await engine::NextFrame{};
        if (nested) co_await ThrowingChild();
        throw std::runtime_error("step broke");
    }
    Steps ThrowingChild() {
        co_await engine::NextFrame{};
        throw std::runtime_error("child broke");
    }
    // Waits before it logs, so starting it leaves no marker and the three markers need three
    // frames.
    Steps Ticks(std::string tag) {
        for (int i = 0; i < 3; ++i) {
            co_await engine::NextFrame{};
            log->push_back(tag);
        }
    }
    Steps WaitsUntilFlag() {
        co_await engine::Until{[this] { return flag; }};
        log->push_back("until");
    }
    Steps WaitsWhileFlag() {
        co_await engine::While{[this] { return flag; }};
        log->push_back("while");
    }
    Steps WaitsEndOfFrame() {
        co_await engine::EndOfFrame{};
        log->push_back("eof");
    }
    // The operation is passed by value, yet the test completes or fails its own object: the copies
    // share one state, which is why op.failed() can be read here after the wait.
    Steps WaitsAsync(engine::Async op) {
        co_await op;
        log->push_back(op.failed() ? "failed" : "done");
    }
    // The wait is far longer than any test plays, so the flag can only be set by a stop or a
    // teardown.
    Steps GuardedWait(bool* freed) {
        FrameGuard guard(freed);
        co_await engine::Seconds{100};
    }
};

}  // namespace

class StepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The object's name "S" is quoted in the error messages that the tests look for.
        s = GameObject::Create("S")->AddComponent<Stepper>();
        s->log = &log;
    }
    engine::testing::Host host;
    Lines log;
    Stepper* s = nullptr;
};

TEST_F(StepsTest, RunsSynchronouslyToTheFirstWait) {
    engine::StepsHandle h = s->StartSteps(s->WaitOneFrame());
    EXPECT_TRUE(h.valid());
    EXPECT_EQ(log, (Lines{"a"}));
    EXPECT_EQ(s->RunningStepsCount(), 1);
    // One frame passes the wait, logs "b" and ends the sequence, which drops out of the count in
    // that same frame.
    host.Step();
    EXPECT_EQ(log, (Lines{"a", "b"}));
    EXPECT_EQ(s->RunningStepsCount(), 0);

    s->StartSteps(s->NoWait());
    EXPECT_EQ(log.back(), "only");
    // No frame was played since StartSteps: a sequence without a wait is finished before the call
    // returns.
    EXPECT_EQ(s->RunningStepsCount(), 0);
}

// A frame is 1/60 s here. Forty frames are about 0.67 s of real time, enough for the 0.5 s real
// wait, while the scaled wait gains nothing at scale 0. Back at scale 1 it needs its full 30
// frames: 29 give 0.483 s and the next one reaches 0.5 s.
TEST_F(StepsTest, AtTimeScaleZeroSecondsStandStillWhileRealSecondsAndFramesAdvance) {
    s->StartSteps(s->ScaledWait(0.5));
    s->StartSteps(s->RealWait(0.5));
    s->StartSteps(s->CountFrames());
    engine::Time::SetTimeScale(0.0f);
    host.Step(40);
    EXPECT_EQ(log, (Lines{"real"}));
    EXPECT_EQ(s->frames, 40);

    engine::Time::SetTimeScale(1.0f);
    host.Step(29);
    EXPECT_EQ(log, (Lines{"real"}));
    host.Step();
    EXPECT_EQ(log, (Lines{"real", "scaled"}));
}

// At 1/60 s a frame, 59 frames are still short of one second and the 60th completes it, so
// rounding in the summed time must not cost an extra frame.
TEST_F(StepsTest, SecondsWaitsExactlyItsFramesAtTheFixedStep) {
    s->StartSteps(s->ScaledWait(1.0));
    host.Step(59);
    EXPECT_TRUE(log.empty());
    host.Step();
    EXPECT_EQ(log, (Lines{"scaled"}));
}

TEST_F(StepsTest, NestedSequencesRunToTheirEndBeforeTheParentGoesOn) {
    s->StartSteps(s->Parent());
    EXPECT_EQ(log, (Lines{"p1", "c1"}));
    host.Step();
    // A single frame carries the chain a long way: c2 ends the child, the parent logs p2,
    // GrandChild runs through, and m1 is logged before the next wait.
    EXPECT_EQ(log, (Lines{"p1", "c1", "c2", "p2", "g", "m1"}));
    host.Step();
    EXPECT_EQ(log, (Lines{"p1", "c1", "c2", "p2", "g", "m1", "m2", "p3"}));
    EXPECT_EQ(s->RunningStepsCount(), 0);
    // The scheduler's own count covers the nested sequences too, so none of them may be left
    // behind when the parent ends.
    EXPECT_EQ(engine::StepScheduler::ActiveCount(), 0);
}

TEST_F(StepsTest, StopAllStepsFromInsideAStepEndsEverySequenceAndFreesTheFrames) {
    bool freed = false;
    bool otherFreed = false;
    s->StartSteps(s->StopsEverything(&freed));
    s->StartSteps(s->GuardedWait(&otherFreed));
    host.Step();
    EXPECT_EQ(log, (Lines{"after stop"}));
    EXPECT_TRUE(freed);
    EXPECT_TRUE(otherFreed);
    EXPECT_EQ(s->RunningStepsCount(), 0);
    // Further frames would log "never" if the stopped sequence could still be resumed at its
    // second wait.
    host.Step(2);
    EXPECT_EQ(log, (Lines{"after stop"}));
}

TEST_F(StepsTest, StopAllStepsFromANestedStepFreesTheWholeChain) {
    bool parentFreed = false;
    bool childFreed = false;
    s->StartSteps(s->StopsFromChild(&parentFreed, &childFreed));
    host.Step(3);
    EXPECT_TRUE(parentFreed);
    EXPECT_TRUE(childFreed);
    EXPECT_TRUE(log.empty());
}

// Both tick in the first frame, then only b goes on for its two remaining ticks; the last of the
// three extra frames has nothing to do.
TEST_F(StepsTest, StopStepsEndsOnlyThatSequence) {
    engine::StepsHandle a = s->StartSteps(s->Ticks("a"));
    s->StartSteps(s->Ticks("b"));
    host.Step();
    s->StopSteps(a);
    s->StopSteps(a);  // twice is harmless
    host.Step(3);
    EXPECT_EQ(log, (Lines{"a", "b", "b", "b"}));
}

// The plain throw comes in frame 1 and the nested one in frame 2, while the ticking sequence
// beside them still logs in frames 1 to 3.
TEST_F(StepsTest, AFailingStepIsLoggedAndEndsOnlyItsSequence) {
    enginetest::LogCapture errors(engine::LogLevel::Error);
    s->StartSteps(s->Throws(false));
    s->StartSteps(s->Throws(true));
    s->StartSteps(s->Ticks("t"));
    host.Step(4);
    EXPECT_EQ(log, (Lines{"t", "t", "t"}));
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_TRUE(errors.Contains("Step sequence failed in 'S': step broke"));
    EXPECT_TRUE(errors.Contains("child broke"));
    EXPECT_EQ(s->RunningStepsCount(), 0);
}

struct StopCase {
    const char* name;
    void (*stop)(Stepper*);
    Lines expected;  // a Destroy takes effect at the end of the next frame, so one more tick gets through
};

class StepsStopTest : public StepsTest, public ::testing::WithParamInterface<StopCase> {};

// One tick is logged before the stop, and four more frames are more than the two remaining ticks
// would need. The flag shows that a sequence suspended in a long wait is freed as well.
TEST_P(StepsStopTest, SequencesOfAStoppedComponentNeverResume) {
    bool freed = false;
    s->StartSteps(s->Ticks("t"));
    s->StartSteps(s->GuardedWait(&freed));
    host.Step();
    GetParam().stop(s);
    host.Step(4);
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_TRUE(freed);
}

// The last lambda turns each name into part of the test's name, so names must be unique and free
// of blanks.
INSTANTIATE_TEST_SUITE_P(
    Ways, StepsStopTest,
    ::testing::Values(
        StopCase{"Disabled", [](Stepper* s) { s->SetEnabled(false); }, {"t"}},
        StopCase{"Deactivated", [](Stepper* s) { s->gameObject()->SetActive(false); }, {"t"}},
        StopCase{"StopAll", [](Stepper* s) { s->StopAllSteps(); }, {"t"}},
        StopCase{"DestroyedImmediately", [](Stepper* s) { engine::Object::DestroyImmediate(s); }, {"t"}},
        StopCase{"ComponentDestroyed", [](Stepper* s) { engine::Object::Destroy(s); }, {"t", "t"}},
        StopCase{"ObjectDestroyed", [](Stepper* s) { engine::Object::Destroy(s->gameObject()); }, {"t", "t"}}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

TEST_F(StepsTest, StartStepsOnAnInactiveComponentIsRefused) {
    enginetest::LogCapture errors(engine::LogLevel::Error);
    s->SetEnabled(false);
    engine::StepsHandle h = s->StartSteps(s->WaitOneFrame());
    EXPECT_FALSE(h.valid());
    // Not even the part before the first wait has run, or "a" would be here.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(errors.Contains("StartSteps on 'S' refused"));
}

// The flag starts false, so While passes inside StartSteps and Until waits. With the flag raised
// the roles swap: Until is released in the next frame and a new While has to wait until the flag
// is cleared.
TEST_F(StepsTest, UntilAndWhileCheckOncePerFrameAndDoNotWaitWhenAlreadySatisfied) {
    s->StartSteps(s->WaitsUntilFlag());
    s->StartSteps(s->WaitsWhileFlag());
    EXPECT_EQ(log, (Lines{"while"}));
    host.Step(3);
    EXPECT_EQ(log, (Lines{"while"}));
    s->flag = true;
    host.Step();
    EXPECT_EQ(log, (Lines{"while", "until"}));
    s->StartSteps(s->WaitsWhileFlag());
    s->flag = false;
    host.Step();
    EXPECT_EQ(log, (Lines{"while", "until", "while"}));
}

TEST_F(StepsTest, EndOfFrameResumesAfterRenderingAndBeforeDestroys) {
    // The hook writes to the same log as the sequence, so the order of the two lines is the order
    // within the frame.
    engine::FrameHooks::Add(engine::FramePhase::Render, [this] { log.push_back("render"); });
    s->StartSteps(s->WaitsEndOfFrame());
    host.Step();
    EXPECT_EQ(log, (Lines{"render", "eof"}));
}

TEST_F(StepsTest, AsyncWaitsUntilTheOperationIsDone) {
    engine::Async op;
    s->StartSteps(s->WaitsAsync(op));
    host.Step(2);
    EXPECT_TRUE(log.empty());
    op.SetProgress(0.5f);
    op.Complete();
    host.Step();
    EXPECT_EQ(log, (Lines{"done"}));

    s->StartSteps(s->WaitsAsync(engine::Async::Completed()));
    EXPECT_EQ(log.back(), "done") << "a finished operation does not wait";
    engine::Async failing;
    s->StartSteps(s->WaitsAsync(failing));
    // Fails only after the sequence has begun to wait, so the failure has to reach the copy held
    // in its frame.
    failing.Fail("no network");
    host.Step();
    EXPECT_EQ(log.back(), "failed");
}

TEST_F(StepsTest, TeardownWithWaitingSequencesFreesTheirFrames) {
    bool freed = false;
    s->StartSteps(s->GuardedWait(&freed));
    // No frame is played: clearing the world has to destroy the suspended frame by itself.
    engine::World::Clear();
    EXPECT_TRUE(freed);
}
