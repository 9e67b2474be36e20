/*
 * Checks when delayed calls run, and when they must not, by stepping a host frame by frame and
 * comparing the log the callbacks write. Each call is added under an owner, which may be a plain
 * address, a game object or null, and can be cancelled by its id or together with the owner's
 * others. Delays are counted in frames of 1/60 s, so 0.5 s falls due on the 30th.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Host.h"

using engine::DelayedCalls;
using Lines = std::vector<std::string>;

// The address of key is what serves as the owner; its value is not read.
class DelayedCallsTest : public ::testing::Test {
protected:
    engine::testing::Host host;
    Lines seen;
    int key = 0;
};

TEST_F(DelayedCallsTest, ScaledCallsStandStillAtTimeScaleZeroAndRealOnesDoNot) {
    DelayedCalls::Add(&key, 0.5f, [&] { seen.push_back("scaled"); });
    DelayedCalls::Add(&key, 0.5f, [&] { seen.push_back("real"); }, true);
    engine::Time::SetTimeScale(0.0f);
    host.Step(29);
    EXPECT_TRUE(seen.empty());
    host.Step();
    EXPECT_EQ(seen, (Lines{"real"}));
    host.Step(100);
    EXPECT_EQ(seen, (Lines{"real"}));
    engine::Time::SetTimeScale(2.0f);
    // No scaled time has passed so far. At scale 2 the 0.5 s take 15 frames, so 14 are still one
    // short.
    host.Step(14);
    EXPECT_EQ(seen, (Lines{"real"}));
    host.Step();
    EXPECT_EQ(seen, (Lines{"real", "scaled"}));
    EXPECT_EQ(DelayedCalls::Count(), 0);
}

TEST_F(DelayedCallsTest, CancelledCallsNeverRun) {
    int a = DelayedCalls::Add(&key, 0.1f, [&] { seen.push_back("a"); });
    DelayedCalls::Add(&key, 0.1f, [&] { seen.push_back("b"); });
    int other = 0;
    DelayedCalls::Add(&other, 0.1f, [&] { seen.push_back("other"); });
    EXPECT_TRUE(DelayedCalls::IsPending(a));
    EXPECT_TRUE(DelayedCalls::Cancel(a));
    EXPECT_FALSE(DelayedCalls::Cancel(a));
    EXPECT_FALSE(DelayedCalls::Cancel(12345));
    // Only "b" is left under this owner, as "a" was cancelled above.
    EXPECT_EQ(DelayedCalls::CancelAll(&key), 1);
    host.Step(10);
    EXPECT_EQ(seen, (Lines{"other"}));
}

// The owner dies before its call is due at 12 frames. The call with a null owner has no object to
// outlive and still runs.
TEST_F(DelayedCallsTest, CallsOfADestroyedOwnerNeverRun) {
    engine::GameObject* go = engine::GameObject::Create("Owner");
    DelayedCalls::Add(go, 0.2f, [&] { seen.push_back("owner"); });
    DelayedCalls::Add(nullptr, 0.2f, [&] { seen.push_back("global"); });
    engine::Object::Destroy(go);
    host.Step(20);
    EXPECT_EQ(seen, (Lines{"global"}));
}

// A delay of zero still waits for the next frame. A call that adds another cannot extend the frame
// it runs in, so a chain moves on by one link a frame.
TEST_F(DelayedCallsTest, DueCallsRunInAddOrderAndCallsAddedByACallWaitForTheNextFrame) {
    DelayedCalls::Add(&key, 0.0f, [&] {
        seen.push_back("first");
        DelayedCalls::Add(&key, 0.0f, [&] { seen.push_back("chained"); });
    });
    DelayedCalls::Add(&key, 0.0f, [&] { seen.push_back("second"); });
    host.Step();
    EXPECT_EQ(seen, (Lines{"first", "second"}));
    host.Step();
    EXPECT_EQ(seen, (Lines{"first", "second", "chained"}));
}
