// A level waiting for the player leaves its rules unstepped until something comes: these cases pin down that
// whatever sets the board in motion reaches the rules in the frame it did when they stepped every frame, and
// that a level left alone between shots plays exactly as one looked at every frame.
#include "gamescene/GameSceneTestSupport.h"

#include <ostream>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Scene/GameHud.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "ZorvLib/Lib/Singletons/TimeScalor.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/InputDriver.h"
#include "support/ResetGameStatics.h"

namespace gamescene_test {
namespace {

// What a level did, frame by frame as far as its reports and its display go.
struct Trace {
    std::vector<std::string> lines;
    int restingFrames = 0;

    void Add(const std::string& line) { lines.push_back(line); }
};

class GameSceneRestTest : public GameSceneTest {
protected:
    /// A fresh game, as the fixture made it.
    void Restart() {
        host.reset();
        testsupport::ResetGameStatics();
        engine::testing::HostOptions options;
        options.assetsDir = FixtureAssets::Dir().string();
        host = std::make_unique<engine::testing::Host>(options);
    }

    /// Opens the win level and waits at the launcher until the level rests (nothing asks for its rules meanwhile).
    void RestAtTheLauncher() {
        OpenLevel(kWinLevel);
        ASSERT_TRUE(WaitForShot());
        host->Step(5);
        ASSERT_TRUE(Level()->resting());
    }

    /// Steps `frames` frames; `watch`: asking for the rules before each, so that the level steps every one.
    void Idle(int frames, bool watch, Trace& trace) {
        for (int i = 0; i < frames; ++i) {
            if (watch) (void)Level()->rules();
            host->Step();
            trace.restingFrames += Level()->resting() ? 1 : 0;
        }
    }

    /// The win level's script with pauses between the shots, and what it showed.
    Trace PlayWithPauses(bool watch) {
        Trace trace;
        OpenLevel(kWinLevel);
        GameplayControllerComponent* level = Level();
        level->onEvent.Add(&trace, [&trace](const GameplayEvent& e) {
            trace.Add("event " + std::to_string(static_cast<int>(e.kind)) + " @" + std::to_string(e.frame) + " v" +
                      std::to_string(e.value) + " " + std::to_string(e.x) + "," + std::to_string(e.y) + " b" +
                      std::to_string(e.bubble));
        });
        level->onBoardEvent.Add(&trace, [&trace](const BoardEvent& e) {
            trace.Add("board " + std::to_string(static_cast<int>(e.kind)) + " @" + std::to_string(e.frame) + " b" +
                      std::to_string(e.bubble));
        });
        int shot = 0;
        for (const ScriptedShot& s : WinScript()) {
            if (!WaitForShot() || Rules().result() != LevelResult::Open) break;
            Idle(120 + 13 * shot, watch, trace);
            // The score board's beat and the figures' clocks went on through the pause.
            trace.Add("hud " + level->hud->ShownScore() + " " + level->hud->ShownShots() + " " +
                      level->hud->ShownBirds() + " flags " + std::to_string(level->hud->LitFlags()) + " frame " +
                      std::to_string(Rules().frame()) + " at " + std::to_string(engine::Time::frameCount()));
            ForceLoaded(s.colour);
            ShootAt(s.target);
            ++shot;
        }
        StepUntil([this] { return Rules().IsLevelOver(); });
        trace.Add("end " + std::to_string(Rules().CurrentScore) + " stars " + std::to_string(Rules().GetStar()) +
                  " frame " + std::to_string(Rules().frame()) + " at " + std::to_string(engine::Time::frameCount()));
        return trace;
    }
};

TEST_F(GameSceneRestTest, ALevelLeftAloneBetweenShotsPlaysAsOneLookedAtEveryFrame) {
    const Trace watched = PlayWithPauses(true);
    Restart();
    const Trace alone = PlayWithPauses(false);
    EXPECT_GT(alone.restingFrames, 150) << "the pauses let the level rest";
    ASSERT_GT(watched.lines.size(), 20u);
    ASSERT_EQ(alone.lines.size(), watched.lines.size());
    for (size_t i = 0; i < watched.lines.size(); ++i) ASSERT_EQ(alone.lines[i], watched.lines[i]) << "line " << i;
}

class GameSceneWakeTest;

// One way of setting a resting board in motion, and what must follow from it.
struct WakeCase {
    const char* name;
    std::function<void(GameSceneWakeTest&)> run;
};

void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }

class GameSceneWakeTest : public GameSceneRestTest, public ::testing::WithParamInterface<WakeCase> {
public:
    using GameSceneRestTest::host;
    using GameSceneRestTest::Level;
    using GameSceneRestTest::Rules;
    using GameSceneRestTest::ScreenOf;
    using GameSceneRestTest::ForceLoaded;
    using GameSceneRestTest::ShootAt;
    using GameSceneRestTest::StepUntil;
};

TEST_P(GameSceneWakeTest, ReachesTheRestingLevelInItsFrame) {
    RestAtTheLauncher();
    GetParam().run(*this);
}

// A wait of the rules scheduled now, and the frames of the engine it ran after.
struct DueWait {
    uint64_t scheduled = 0;
    uint64_t ran = 0;
};

void Schedule(GameplayController& rules, int frames, DueWait& wait) {
    wait.scheduled = engine::Time::frameCount();
    rules.timeline.AfterFrames(frames, LevelTimeline::Tag::Level,
                               [&wait](GameplayController&) { wait.ran = engine::Time::frameCount(); });
}

const WakeCase kWakeCases[] = {
    {"APressAndReleaseShoot",
     [](GameSceneWakeTest& t) {
         const int loaded = t.Rules().loadedBubble();
         t.host->Step(5);
         ASSERT_TRUE(t.Level()->resting());
         t.ShootAt({0.0f, 1.0f});
         // The release was read in the frame it came: the bubble left the launcher in it.
         EXPECT_EQ(t.Rules().FlyingBubbles().size(), 1u);
         EXPECT_EQ(t.Rules().FlyingBubbles().front(), loaded);
     }},
    {"ATapOnTheLauncherSwaps",
     [](GameSceneWakeTest& t) {
         const int waiting = t.Rules().CodeOf(t.Rules().waitingBubble());
         const int loaded = waiting == 1 ? 2 : 1;
         t.ForceLoaded(loaded);
         t.host->Step(5);
         ASSERT_TRUE(t.Level()->resting());
         engine::testing::InputDriver(*t.host).Tap(t.ScreenOf(GameplayControllerDef{}.LoadedPosition));
         t.host->Step(40);
         EXPECT_EQ(t.Rules().CodeOf(t.Rules().loadedBubble()), waiting);
         EXPECT_EQ(t.Rules().CodeOf(t.Rules().waitingBubble()), loaded);
     }},
    {"TheBackKeyPauses",
     [](GameSceneWakeTest& t) {
         engine::testing::InputDriver(*t.host).Back();
         EXPECT_TRUE(GameSceneController::Instance()->IsPauseMenuOpen());
         EXPECT_TRUE(t.Rules().gamePaused);
     }},
    {"ADueWaitRunsInItsFrame",
     [](GameSceneWakeTest& t) {
         DueWait wait;
         Schedule(t.Rules(), 45, wait);
         int rested = 0;
         for (int i = 0; i < 60; ++i) {
             t.host->Step();
             rested += t.Level()->resting() ? 1 : 0;
         }
         EXPECT_GT(rested, 40) << "it rested up to the wait";
         EXPECT_EQ(wait.ran, wait.scheduled + 45);
     }},
    {"StoppedTimeHoldsTheWaits",
     [](GameSceneWakeTest& t) {
         DueWait wait;
         Schedule(t.Rules(), 30, wait);
         t.host->Step(10);
         ASSERT_TRUE(t.Level()->resting());
         Zorv::TimeScalor::Instance()->StopTime();
         t.host->Step(25);
         EXPECT_EQ(wait.ran, 0u) << "no frame of game time passed while time stood";
         Zorv::TimeScalor::Instance()->StartTime();
         t.host->Step(40);
         EXPECT_EQ(wait.ran, wait.scheduled + 30 + 25);
     }},
    {"TheWindowLosingFocusCountsNoFrame",
     [](GameSceneWakeTest& t) {
         const int frame = t.Rules().frame();
         const uint64_t at = engine::World::Frame();
         t.host->Step(5);
         t.host->FocusLost();
         t.host->Step(20);
         t.host->FocusGained();
         t.host->Step(20);
         EXPECT_EQ(static_cast<uint64_t>(t.Rules().frame() - frame), engine::World::Frame() - at);
     }},
    {"APlusBallsFlightCountsEveryBubbleOnTheCounter",
     [](GameSceneWakeTest& t) {
         const int shots = t.Rules().ShotCounter();
         t.Rules().ActivatePlusBallsBoost();
         ASSERT_TRUE(t.StepUntil([&t, shots] { return t.Rules().ShotCounter() == shots + 5; }, 600));
         // Left alone after the last bubble arrived, the counter still shows it.
         t.host->Step(60);
         EXPECT_TRUE(t.Level()->resting());
         EXPECT_EQ(t.Level()->hud->ShownShots(), std::to_string(shots + 5));
     }},
};

INSTANTIATE_TEST_SUITE_P(Wakes, GameSceneWakeTest, ::testing::ValuesIn(kWakeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamescene_test
