// Who Update and LateUpdate reach, in what order, when one behaviour changes another (or itself) in the middle
// of the walk: the world keeps only the behaviours with work on its lists, and these cases pin down that the
// lists say the same as the full state would on every frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Host.h"

using engine::GameObject;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// A component that keeps the base Update and LateUpdate: nothing for the walks to call.
class Idle : public engine::Component {};

// "A:Update", "B:Update", "A:LateUpdate" ... as "A B | A" (Updates, then LateUpdates).
std::string Frame() {
    // Covers everything recorded since the journal was last cleared, which may be several frames:
    // two frames of a lone T give "T T | T T", and no calls at all give " | ".
    std::string updates, lates;
    for (const auto& line : Journal::Lines()) {
        const auto colon = line.find(':');
        const std::string who = line.substr(0, colon), hook = line.substr(colon + 1);
        // The journal may hold other hooks too; they are left out of the result.
        if (hook != "Update" && hook != "LateUpdate") continue;
        std::string& into = hook == "Update" ? updates : lates;
        into += (into.empty() ? "" : " ") + who;
    }
    // Emptied here so that the next call reports only what comes after this one.
    Journal::Clear();
    return updates + " | " + lates;
}

// A recorder whose Update the test may put to sleep and wake.
class Sleepy : public Recorder {
public:
    using Recorder::Recorder;
    using Component::SleepUpdate;
    using Component::WakeUpdate;
};

struct Trio {
    Sleepy* a;
    Sleepy* b;
    Sleepy* c;
};

struct Case {
    const char* name;
    // May be null, in which case nothing is changed beforehand; during is called unchecked and
    // must always be set.
    std::function<void(Trio&)> before;  // after the first frame, outside any walk
    std::function<void(Trio&)> during;  // once, inside B's Update
    // Written in the form Frame returns: the names that got Update, a bar, the names that got
    // LateUpdate.
    const char* frame;                  // the frame B acts in
    const char* next;                   // the frame after
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UpdateRunsTest : public ::testing::TestWithParam<Case> {
protected:
    // The journal is reached through static calls and outlives a single test, so each one starts
    // by emptying it.
    void SetUp() override { Journal::Clear(); }
    engine::testing::Host host;
};

TEST_P(UpdateRunsTest, ChangesMidWalkTakeEffectAsTheFullStateSays) {
    const Case& test = GetParam();
    // The order of creation is the order of the walk, and a braced list is evaluated from left to
    // right, so A comes before B and B before C.
    Trio t{GameObject::Create("A")->AddComponent<Sleepy>("A"), GameObject::Create("B")->AddComponent<Sleepy>("B"),
           GameObject::Create("C")->AddComponent<Sleepy>("C")};
    // Gets the first frame, with its starts, out of the way, so that the change falls among
    // behaviours already running.
    host.Step();
    if (test.before) test.before(t);
    // Drops the lines of the first frame and whatever the preparation caused.
    Journal::Clear();
    t.b->onUpdate = [&](Recorder& self) {
        // B acts once only; the second frame then shows the lasting effect of the change and not a
        // repeat of it.
        self.onUpdate = nullptr;
        test.during(t);
    };
    host.Step();
    EXPECT_EQ(Frame(), test.frame);
    host.Step();
    EXPECT_EQ(Frame(), test.next);
}

// B makes its change in the middle of the Update walk, with A already passed, C still to come and
// the whole LateUpdate walk ahead. Disabling A there gives "A B C | B C": its Update has happened,
// its LateUpdate has not. Disabling C gives "A B | A B", as both of its calls were still to come.
const Case kCases[] = {
    {"NothingChanges", nullptr, [](Trio&) {}, "A B C | A B C", "A B C | A B C"},
    {"DisableTheOneAfter", nullptr, [](Trio& t) { t.c->SetEnabled(false); }, "A B | A B", "A B | A B"},
    {"DisableTheOneBefore", nullptr, [](Trio& t) { t.a->SetEnabled(false); }, "A B C | B C", "B C | B C"},
    {"DisableItself", nullptr, [](Trio& t) { t.b->SetEnabled(false); }, "A B C | A C", "A C | A C"},
    {"DisableAndEnableItself", nullptr,
     [](Trio& t) {
         // Off and on again within its own Update, B must neither lose its LateUpdate nor be
         // listed twice.
         t.b->SetEnabled(false);
         t.b->SetEnabled(true);
     },
     "A B C | A B C", "A B C | A B C"},
    {"EnableTheOneAfter", [](Trio& t) { t.c->SetEnabled(false); }, [](Trio& t) { t.c->SetEnabled(true); },
     "A B C | A B C", "A B C | A B C"},
    // Already passed: it waits for the next frame, and then runs in its old place, not at the end.
    {"EnableTheOneBefore", [](Trio& t) { t.a->SetEnabled(false); }, [](Trio& t) { t.a->SetEnabled(true); },
     "B C | A B C", "A B C | A B C"},
    {"DeactivateTheOneAftersObject", nullptr, [](Trio& t) { t.c->gameObject()->SetActive(false); }, "A B | A B",
     "A B | A B"},
    {"ReactivateTheOneBeforesObject", [](Trio& t) { t.a->gameObject()->SetActive(false); },
     [](Trio& t) { t.a->gameObject()->SetActive(true); }, "B C | A B C", "A B C | A B C"},
    // A queued destroy lets the frame finish; an immediate one ends it there.
    {"DestroyTheOneAfter", nullptr, [](Trio& t) { engine::Object::Destroy(t.c->gameObject()); }, "A B C | A B C",
     "A B | A B"},
    {"DestroyTheOneAfterNow", nullptr, [](Trio& t) { engine::Object::DestroyImmediate(t.c); }, "A B | A B",
     "A B | A B"},
    {"DestroyTheOneBeforeNow", nullptr, [](Trio& t) { engine::Object::DestroyImmediate(t.a->gameObject()); },
     "A B C | B C", "B C | B C"},
    {"DestroyItselfNow", nullptr, [](Trio& t) { engine::Object::DestroyImmediate(t.b); }, "A B C | A C", "A C | A C"},
    // A newcomer starts next frame and runs after everything that came before it.
    {"AddANewOne", [](Trio& t) { t.a->SetEnabled(false); },
     [](Trio& t) {
         GameObject::Create("D")->AddComponent<Recorder>("D");
         // A was off before the frame and returns after D was made, so the case also checks that A
         // goes back ahead of B and not behind the newcomer.
         t.a->SetEnabled(true);
     },
     "B C | A B C", "A B C D | A B C D"},
    // A sleeper misses only its Update; woken, it is back in its old place.
    {"SleepTheOneAfter", nullptr, [](Trio& t) { t.c->SleepUpdate(); }, "A B | A B C", "A B | A B C"},
    {"SleepItself", nullptr, [](Trio& t) { t.b->SleepUpdate(); }, "A B C | A B C", "A C | A B C"},
    {"WakeTheOneAfter", [](Trio& t) { t.c->SleepUpdate(); }, [](Trio& t) { t.c->WakeUpdate(); }, "A B C | A B C",
     "A B C | A B C"},
    {"WakeTheOneBefore", [](Trio& t) { t.a->SleepUpdate(); }, [](Trio& t) { t.a->WakeUpdate(); }, "B C | A B C",
     "A B C | A B C"},
    {"ReEnableASleeper", [](Trio& t) { t.c->SleepUpdate(); },
     [](Trio& t) {
         // Enabling ends the sleep without a wake, and as C's place comes after B's, it runs in
         // this same frame.
         t.c->SetEnabled(false);
         t.c->SetEnabled(true);
     },
     "A B C | A B C", "A B C | A B C"},
    {"DestroyASleeperNow", [](Trio& t) { t.c->SleepUpdate(); }, [](Trio& t) { engine::Object::DestroyImmediate(t.c); },
     "A B | A B", "A B | A B"},
    // A LateUpdate sleeper misses only its LateUpdate, until woken or enabled again.
    {"LateSleepTheOneAfter", nullptr, [](Trio& t) { engine::World::SleepLateUpdate(t.c); }, "A B C | A B",
     "A B C | A B"},
    {"LateWakeTheOneBefore", [](Trio& t) { engine::World::SleepLateUpdate(t.a); },
     [](Trio& t) { engine::World::WakeLateUpdate(t.a); }, "A B C | A B C", "A B C | A B C"},
    {"ReEnableALateSleeper", [](Trio& t) { engine::World::SleepLateUpdate(t.c); },
     [](Trio& t) {
         // The LateUpdate walk has not begun while B updates, so C is back in time for it.
         t.c->SetEnabled(false);
         t.c->SetEnabled(true);
     },
     "A B C | A B C", "A B C | A B C"},
};

INSTANTIATE_TEST_SUITE_P(Walks, UpdateRunsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class UpdateRunsListTest : public ::testing::Test {
protected:
    void SetUp() override { Journal::Clear(); }
    engine::testing::Host host;
};

TEST_F(UpdateRunsListTest, OnlyBehavioursWithWorkStayOnTheLists) {
    // The counts are compared with what is there at the start, so behaviours that are already on
    // the lists do not matter.
    const int updates = engine::World::UpdateRunCount();
    const int lates = engine::World::LateUpdateRunCount();
    // Fifty behaviours without an Update or LateUpdate of their own must add nothing; only the
    // recorder made below raises each count, by one.
    for (int i = 0; i < 50; ++i) GameObject::Create("Idle")->AddComponent<Idle>();
    auto* r = GameObject::Create("R")->AddComponent<Recorder>("R");
    host.Step(2);
    EXPECT_EQ(engine::World::UpdateRunCount(), updates + 1);
    EXPECT_EQ(engine::World::LateUpdateRunCount(), lates + 1);
    r->SetEnabled(false);
    // Read without a step in between: enabling and disabling alter the list at once.
    EXPECT_EQ(engine::World::UpdateRunCount(), updates);
    r->SetEnabled(true);
    EXPECT_EQ(engine::World::UpdateRunCount(), updates + 1);
    engine::Object::Destroy(r->gameObject());
    // The destroy is queued, so the recorder leaves the lists only in the course of this frame.
    host.Step();
    EXPECT_EQ(engine::World::UpdateRunCount(), updates);
    EXPECT_EQ(engine::World::LateUpdateRunCount(), lates);
}

TEST_F(UpdateRunsListTest, AStartThatDisablesItselfNeverUpdates) {
    auto* r = GameObject::Create("S")->AddComponent<Recorder>("S");
    // Start comes before the first Update, so disabling there must keep the behaviour out of both
    // walks of that very frame.
    r->onStart = [](Recorder& self) { self.SetEnabled(false); };
    host.Step(2);
    EXPECT_EQ(Frame(), " | ");
    r->SetEnabled(true);
    host.Step();
    EXPECT_EQ(Frame(), "S | S");
}

TEST_F(UpdateRunsListTest, AThrowingUpdateStaysOnTheList) {
    auto* r = GameObject::Create("T")->AddComponent<Recorder>("T");
    r->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    enginetest::LogCapture log(engine::LogLevel::Error);
    host.Step(2);
    // Two frames were stepped, so each name appears twice: the exception neither takes the
    // behaviour off the list nor costs it its LateUpdate.
    EXPECT_EQ(Frame(), "T T | T T");
}

TEST_F(UpdateRunsListTest, ALateSleeperWokenInTheLateUpdatePhaseRunsInItIfItsPlaceIsStillToCome) {
    auto* a = GameObject::Create("A")->AddComponent<Sleepy>("A");
    auto* b = GameObject::Create("B")->AddComponent<Sleepy>("B");
    auto* c = GameObject::Create("C")->AddComponent<Sleepy>("C");
    host.Step();
    engine::World::SleepLateUpdate(a);
    engine::World::SleepLateUpdate(c);
    EXPECT_TRUE(engine::World::LateUpdateSleeping(c));
    Journal::Clear();
    host.Step();
    EXPECT_EQ(Frame(), "A B C | B");
    // B stands between the two sleepers, so a single call wakes one whose place in the LateUpdate
    // walk has passed and one whose place is still ahead.
    b->onLateUpdate = [&](Recorder& self) {
        self.onLateUpdate = nullptr;
        engine::World::WakeLateUpdate(a);
        engine::World::WakeLateUpdate(c);
    };
    host.Step();
    EXPECT_EQ(Frame(), "A B C | B C") << "A's place had passed: it runs from the next frame";
    host.Step();
    EXPECT_EQ(Frame(), "A B C | A B C");
    EXPECT_FALSE(engine::World::LateUpdateSleeping(a));
}

TEST_F(UpdateRunsListTest, ASleeperWakesInTheFirstFrameAtOrAfterItsTime) {
    auto* s = GameObject::Create("S")->AddComponent<Sleepy>("S");
    host.Step();
    // The host's clock moves 1/60 s a frame: due in the fourth frame from here.
    const double wakeAt = engine::Time::realtimeSinceStartup() + 3.5 / 60.0;
    // Three steps bring the clock to 3/60, short of 3.5/60, and the fourth to 4/60. The half frame
    // keeps the due time away from a frame boundary, where rounding could tip it either way.
    s->SleepUpdate(wakeAt);
    Journal::Clear();
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        host.Step();
        frames.push_back(Frame());
    }
    // Only the Update sleeps; LateUpdate goes on in every frame.
    EXPECT_EQ(frames, (std::vector<std::string>{" | S", " | S", " | S", "S | S", "S | S"}));
    EXPECT_FALSE(s->updateSleeping());
}

TEST_F(UpdateRunsListTest, TheEarliestOfSeveralSleepersWakesFirstAndASleepCanBeMadeLonger) {
    auto* a = GameObject::Create("A")->AddComponent<Sleepy>("A");
    auto* b = GameObject::Create("B")->AddComponent<Sleepy>("B");
    host.Step();
    const double now = engine::Time::realtimeSinceStartup();
    a->SleepUpdate(now + 5.5 / 60.0);
    b->SleepUpdate(now + 1.5 / 60.0);
    // Shortens the sleep, and the next call lengthens it. Neither 5.5 nor 2.5 may wake A any more:
    // with 8.5 it first runs in the ninth frame, while B with 1.5 runs from the second.
    a->SleepUpdate(now + 2.5 / 60.0);
    a->SleepUpdate(now + 8.5 / 60.0);  // the last call holds
    Journal::Clear();
    std::string updates;
    for (int i = 0; i < 10; ++i) {
        host.Step();
        for (const auto& line : Journal::Lines()) {
            // The colon matters: "A:LateUpdate" also ends in "Update" but not in ":Update".
            if (line.ends_with(":Update")) updates += line.substr(0, 1);
        }
        // A dot closes each frame, so an empty frame still counts: the leading dot is the first
        // frame, in which both sleep.
        updates += ".";
        Journal::Clear();
    }
    EXPECT_EQ(updates, ".B.B.B.B.B.B.B.AB.AB.");
}

// Sleeps that count frames: where the walk stands decides which frame a sleeper would next run in.
TEST_F(UpdateRunsListTest, AFrameSleeperRunsInItsPlaceInTheFrameItAskedFor) {
    auto* a = GameObject::Create("A")->AddComponent<Sleepy>("A");
    auto* b = GameObject::Create("B")->AddComponent<Sleepy>("B");
    auto* c = GameObject::Create("C")->AddComponent<Sleepy>("C");
    host.Step();
    uint64_t asked = 0;
    std::vector<uint64_t> next;
    b->onUpdate = [&](Recorder&) {
        // The hook stays in place, so this keeps it to a single sleep; later Updates of B return
        // at once.
        if (asked != 0) return;
        asked = engine::World::Frame();
        // Asked from inside B's own Update. A has run and B is running, so both are due in the
        // next frame; C can still run in this one.
        next = {engine::World::NextUpdateFrameFor(a), engine::World::NextUpdateFrameFor(b),
                engine::World::NextUpdateFrameFor(c)};
        // B sleeps through asked + 1 and asked + 2 and runs again in asked + 3, the fourth of the
        // five frames below.
        engine::World::SleepUpdateUntilFrame(b, asked + 3);
    };
    Journal::Clear();
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        host.Step();
        frames.push_back(Frame());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"A B C | A B C", "A C | A B C", "A C | A B C", "A B C | A B C",
                                                "A B C | A B C"}));
    EXPECT_EQ(next, (std::vector<uint64_t>{asked + 1, asked + 1, asked})) << "A has run, C is still to come";
    EXPECT_EQ(engine::World::NextUpdateFrameFor(c), engine::World::Frame() + 1) << "between frames: the next";

    // A Start runs before the walk: everyone is still to come in its frame.
    uint64_t inStart = 0;
    GameObject::Create("D")->AddComponent<Recorder>("D")->onStart = [&](Recorder&) {
        inStart = engine::World::NextUpdateFrameFor(a);
    };
    host.Step();
    // Had the walk already passed A when D started, the answer would have been one frame later.
    EXPECT_EQ(inStart, engine::World::Frame());
}

TEST_F(UpdateRunsListTest, AWakeOrADisableEndsAFrameSleepEarly) {
    auto* s = GameObject::Create("S")->AddComponent<Sleepy>("S");
    host.Step();
    // Far enough ahead that only the wake below can explain an Update in the next frame.
    engine::World::SleepUpdateUntilFrame(s, engine::World::Frame() + 100);
    host.Step();
    EXPECT_TRUE(s->updateSleeping());
    s->WakeUpdate();
    Journal::Clear();
    host.Step();
    EXPECT_EQ(Frame(), "S | S");
    // The sleep would last until the second frame from here, so an Update in the first shows that
    // disabling and enabling ended it.
    engine::World::SleepUpdateUntilFrame(s, engine::World::Frame() + 2);
    s->SetEnabled(false);
    s->SetEnabled(true);
    Journal::Clear();
    host.Step();
    EXPECT_EQ(Frame(), "S | S") << "enabled again, it looks for itself";
}

// A number the version sleepers follow.
uint64_t gStamp = 0;
// The probe handed to the world. The number only grows and is not reset between tests, so sleepers
// must go by its changing and not by its value.
uint64_t Stamp() { return gStamp; }

struct ChangeCase {
    const char* name;
    // An empty label matches none of the three, so the lookup gives null and the test bumps the
    // number itself.
    const char* changer;  // whose Update bumps the number once, or "" for between frames
    const char* sleeper;
    const char* frame;    // the frame of the change
    const char* next;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class UpdateRunsChangeTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override { Journal::Clear(); }
    engine::testing::Host host;
};

// A sleeper that is woken by a changed number should run just where it would have noticed the
// change had it been awake: in the same frame if its place is still to come, otherwise in the
// next.
TEST_P(UpdateRunsChangeTest, AVersionSleeperWakesWhereTheWalkWouldHaveSeenTheChange) {
    const ChangeCase& test = GetParam();
    std::vector<Sleepy*> trio{GameObject::Create("A")->AddComponent<Sleepy>("A"),
                              GameObject::Create("B")->AddComponent<Sleepy>("B"),
                              GameObject::Create("C")->AddComponent<Sleepy>("C")};
    auto find = [&](const std::string& label) -> Sleepy* {
        for (Sleepy* s : trio)
            if (s->label == label) return s;
        return nullptr;
    };
    host.Step();
    Sleepy* sleeper = find(test.sleeper);
    engine::World::SleepUpdateUntilChanged(sleeper, &Stamp);
    // A frame with the number unchanged, to show that the sleep holds until there is something to
    // see.
    host.Step();
    EXPECT_TRUE(sleeper->updateSleeping()) << "nothing changed";
    if (Sleepy* changer = find(test.changer)) {
        changer->onUpdate = [](Recorder& self) {
            // Bumps the number once, so that the second frame has no fresh change to wake anyone.
            self.onUpdate = nullptr;
            ++gStamp;
        };
    } else {
        ++gStamp;
    }
    Journal::Clear();
    host.Step();
    EXPECT_EQ(Frame(), test.frame);
    host.Step();
    EXPECT_EQ(Frame(), test.next);
}

// When A makes the change, C is still ahead and runs in that frame. When C makes it, A's place has
// passed, giving "B C | A B C", and A is back a frame later.
const ChangeCase kChangeCases[] = {
    {"MadeBeforeItsPlace", "A", "C", "A B C | A B C", "A B C | A B C"},
    {"MadeAfterItsPlace", "C", "A", "B C | A B C", "A B C | A B C"},
    {"MadeBetweenFrames", "", "B", "A B C | A B C", "A B C | A B C"},
};

INSTANTIATE_TEST_SUITE_P(Changes, UpdateRunsChangeTest, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateRunsListTest, VersionSleepersOfOneProbeWakeTogetherAndAWakeTakesOneOut) {
    auto* a = GameObject::Create("A")->AddComponent<Sleepy>("A");
    auto* b = GameObject::Create("B")->AddComponent<Sleepy>("B");
    host.Step();
    engine::World::SleepUpdateUntilChanged(a, &Stamp);
    engine::World::SleepUpdateUntilChanged(b, &Stamp);
    // Takes A out of the group waiting on the probe, while B stays in it.
    a->WakeUpdate();
    // A sleep without a time or a probe. If A were still tied to the number, the bump below would
    // wake it together with B.
    a->SleepUpdate();  // another sleep: only a wake ends it now
    ++gStamp;
    Journal::Clear();
    host.Step();
    // B alone gets its Update; A sleeps on but keeps its LateUpdate.
    EXPECT_EQ(Frame(), "B | A B");
    EXPECT_TRUE(a->updateSleeping());
}

}  // namespace
