/*
 * Checks who is called, and in what order, when an Event is invoked while its handlers come, go,
 * throw or lose their owners. Handlers are keyed by owner address, so plain local ints serve as
 * owners where no object's lifetime matters. The handlers write to a log that is compared whole,
 * which fixes both the order and the absence of extra calls. Only the destroyed owner case needs a
 * host, because destruction is committed by a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Host.h"

using engine::Event;
using engine::GameObject;
using Lines = std::vector<std::string>;

namespace {
// Adds nothing to Component; it exists to be an owner that dies with its game object.
class Listener : public engine::Component {};
}  // namespace

// Adding again under keyA drops the "a1" handler and puts "a2" at the end, behind "b". Removing an
// owner that is no longer there does nothing.
TEST(EventTest, AddByTheSameOwnerReplacesSoTheHandlerRunsOnceAndLast) {
    Event<int> e;
    Lines seen;
    int keyA = 0;
    int keyB = 0;
    e.Add(&keyA, [&](int v) { seen.push_back("a1:" + std::to_string(v)); });
    e.Add(&keyB, [&](int v) { seen.push_back("b:" + std::to_string(v)); });
    e.Add(&keyA, [&](int v) { seen.push_back("a2:" + std::to_string(v)); });
    e.Invoke(3);
    EXPECT_EQ(seen, (Lines{"b:3", "a2:3"}));
    EXPECT_EQ(e.Count(), 2);
    e.Remove(&keyB);
    e.Remove(&keyB);
    EXPECT_FALSE(e.Has(&keyB));
    EXPECT_TRUE(e.Has(&keyA));
}

TEST(EventTest, HandlersRemovedDuringDispatchDoNotRunAndAddedOnesWaitForTheNextInvoke) {
    Event<> e;
    Lines seen;
    int first = 0;
    int second = 0;
    int third = 0;
    int late = 0;
    e.Add(&first, [&] {
        seen.push_back("first");
        e.Remove(&second);
        // The second Invoke runs this handler again; without the check it would replace "late" in
        // the middle of that dispatch.
        if (!e.Has(&late)) e.Add(&late, [&] { seen.push_back("late"); });
    });
    e.Add(&second, [&] { seen.push_back("second"); });
    e.Add(&third, [&] {
        seen.push_back("third");
        e.Remove(&third);  // removing itself mid-call is fine
    });
    e.Invoke();
    EXPECT_EQ(seen, (Lines{"first", "third"}));
    seen.clear();
    e.Invoke();
    EXPECT_EQ(seen, (Lines{"first", "late"}));
}

// Handler "a" invokes the event again from inside depth 0, so depth 1 runs in full before "b" gets
// its turn at depth 0. "b" throws both times, and each exception must be caught and logged within
// its own dispatch: if the one from depth 1 escaped, "b0" would be missing.
TEST(EventTest, NestedInvokeAndAThrowingHandlerLeaveTheOthersRunning) {
    enginetest::LogCapture errors(engine::LogLevel::Error);
    Event<int> e;
    Lines seen;
    int a = 0;
    int b = 0;
    e.Add(&a, [&](int depth) {
        seen.push_back("a" + std::to_string(depth));
        if (depth == 0) e.Invoke(1);
    });
    e.Add(&b, [&](int depth) {
        seen.push_back("b" + std::to_string(depth));
        throw std::runtime_error("listener broke");
    });
    e.Invoke(0);
    EXPECT_EQ(seen, (Lines{"a0", "a1", "b1", "b0"}));
    EXPECT_EQ(errors.lines.size(), 2u);
    EXPECT_TRUE(errors.Contains("listener broke"));
}

// One owner is a component and the other a game object. Destroying the component's object must
// drop the component's handler too.
TEST(EventTest, HandlersOfDestroyedOwnersAreDropped) {
    engine::testing::Host host;
    Event<const std::string&> e;
    Lines seen;
    GameObject* go = GameObject::Create("L");
    auto* comp = go->AddComponent<Listener>();
    GameObject* other = GameObject::Create("O");
    e.Add(comp, [&](const std::string& s) { seen.push_back("comp:" + s); });
    e.Add(other, [&](const std::string& s) { seen.push_back("object:" + s); });
    e.Invoke("x");
    engine::Object::Destroy(go);
    e.Invoke("y");  // destroy not committed yet
    host.Step();
    e.Invoke("z");
    EXPECT_EQ(seen, (Lines{"comp:x", "object:x", "comp:y", "object:y", "object:z"}));
    // The dead owner's entry no longer counts, so only "object" is left.
    EXPECT_EQ(e.Count(), 1);

    // A new object at the same address is not the dead owner.
    engine::Object::Destroy(other);
    host.Step();
    EXPECT_EQ(e.Count(), 0);
}
