// The level controller handed a board whole (as the solver and the replay tool drive it): the launcher and its
// waiting bubble, pop and fall waits, birds, the end of the level, the instant mode against frame stepping, copies
// for look-ahead, and a flight without allocations.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "BoardTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Scripts/BonusLevelManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace boardtest {
// The flight tests read this before and after a step and add up the differences, so whatever the
// setup allocated does not count against the frames being measured.
extern std::atomic<long> allocations;
}

using boardtest::Layout;

namespace {

GameplayControllerDef Def(const BoardLayout& layout, int shots) { return boardtest::LevelDef(layout, shots); }

// Scans the controller's own event log. Landings, pops, falls, victory and defeat are in a second
// log, board().Events(), and cannot be counted here.
int Count(const GameplayController& c, GameplayEventKind kind) {
    int n = 0;
    for (const GameplayEvent& e : c.Events()) n += e.kind == kind ? 1 : 0;
    return n;
}

/// A board with every kind of bubble and extra, three birds among them.
BoardLayout MixedBoard() {
    // Rows alternate between 10 and 11 cells, starting with 10 because the flag is false. Two
    // tests play scripts on this board and need pops, falls and landings from it, so a change here
    // can break their minimum counts.
    return Layout(false, {"1 2 3 4 5 1 2 3 4 5", "1 1 2 2 3 3 4 4 5 5 1", "101 2 14 3 502 4 17 5 13 1",
                          "2 2 3 15 4 4 5 16 1 1 2", "304 3 3 201 4 3005 5 5 503 1", "3 3 4 4 5 5 1 1 2 2 3",
                          "4 5 . 301 . 1 2 . 3 4", "5 . 1 . 2 . 3 . 4 . 5"});
}

// target is a world position. A non-zero code replaces the kind of the loaded bubble for this
// shot, as when the queue test passes 2 to make sure a 2 is fired.
struct ScriptedShot {
    BoardVec2 target;
    int code;
};

// There are 18 shots for a level of 16, so callers must cope with a refused shot. The copy test
// plays entries 0 to 3 before copying and 4 to 9 after it, so it depends on the order and on at
// least ten entries.
const std::vector<ScriptedShot> kScript{
    {{-1.2f, 1.0f}, 0},  {{0.9f, 1.0f}, 20},  {{0.0f, 2.0f}, 19}, {{-1.9f, 0.5f}, 0},  {{1.8f, 0.4f}, 23},
    {{-0.4f, 1.5f}, 0},  {{0.5f, 1.2f}, 24},  {{1.2f, 1.0f}, 0},  {{-0.8f, 1.0f}, 21}, {{0.2f, 0.8f}, 22},
    {{-1.5f, 2.0f}, 0},  {{1.5f, 2.0f}, 0},   {{0.0f, 1.0f}, 20}, {{-0.3f, 2.5f}, 0},  {{0.7f, 2.5f}, 19},
    {{-2.0f, 3.0f}, 0},  {{2.0f, 3.0f}, 0},   {{0.1f, 1.5f}, 20},
};

// What is left of a finished run. The events are held by value because the session that recorded
// them is gone once Play returns.
struct Outcome {
    std::vector<BoardEvent> events;
    LevelResult result;
    int frame;
    int score;
    int birds;
    int shotsLeft;
    BoardStats stats;
    int bubbles;
};

// The random generator is global, so it is seeded again before the controller is built. Two calls
// then deal the same bubbles, and the stepping mode is the one thing that differs between them.
Outcome Play(bool instant) {
    engine::Random::Seed(12345);
    GameplayController session(Def(MixedBoard(), 16));
    session.Start();
    session.RunUntilStill(instant);
    for (const ScriptedShot& shot : kScript) {
        // A refused shot ends the script early. Both modes have to be refused at the same entry,
        // or their shot counts and events would differ.
        if (!session.Shoot(shot.target, shot.code)) break;
        EXPECT_TRUE(session.RunUntilStill(instant));
    }
    // The values follow the order in which Outcome declares its fields. Several neighbours are
    // plain ints, so two swapped values would still compile.
    return {session.board().Events(), session.result(), session.frame(),
            session.CurrentScore, session.futureCurrentSquirrel, session.ShotCounter(),
            session.board().stats, static_cast<int>(session.board().getBubbleList()->size())};
}

TEST(InstantMode, PlaysALevelExactlyAsFrameSteppingDoes) {
    // The minimum log level is global too. It is raised for the two long runs and set back to Info
    // before the checks, so a failing check cannot leave it raised.
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    const Outcome framed = Play(false);
    const Outcome instant = Play(true);
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    // The script reaches the interesting parts at all.
    EXPECT_GT(framed.stats.popped, 20);
    EXPECT_GT(framed.stats.dropped, 5);
    EXPECT_GE(framed.stats.birdsFreed, 1);
    EXPECT_GE(framed.stats.shotsLanded, 10);

    EXPECT_EQ(instant.result, framed.result);
    // The instant mode has to move the frame counter as far as real stepping would, not just reach
    // the same board.
    EXPECT_EQ(instant.frame, framed.frame);
    EXPECT_EQ(instant.score, framed.score);
    EXPECT_EQ(instant.birds, framed.birds);
    EXPECT_EQ(instant.shotsLeft, framed.shotsLeft);
    EXPECT_EQ(instant.bubbles, framed.bubbles);
    EXPECT_EQ(instant.stats.popped, framed.stats.popped);
    EXPECT_EQ(instant.stats.dropped, framed.stats.dropped);
    // The sizes must match before the loop, which indexes both lists by the framed run's length.
    ASSERT_EQ(instant.events.size(), framed.events.size());
    for (size_t i = 0; i < framed.events.size(); ++i)
        ASSERT_EQ(instant.events[i], framed.events[i]) << "event " << i << " kind "
                                                       << static_cast<int>(framed.events[i].kind);
}

// Between shots the player waits a while; a wait of the rules' own (a reward step added for the test) falls in
// one of those pauses. The scene leaves the frames RestingFrames counts unstepped and hands them over at once.
struct IdleOutcome {
    Outcome outcome;
    // Frame numbers at which the added reward waits ran, in order.
    std::vector<int> waitsRanAt;
    // Taken from RemainBubbleShoot, which leaves out the bubbles already dealt to the launcher.
    // Outcome's shotsLeft comes from ShotCounter, which still includes them: in a fresh level of 5
    // shots they read 3 and 5.
    int shotsAtEnd;
};

// Both runs share the seed, the script and the pause lengths. The shots are frame-stepped either
// way, so a difference in outcome can come only from how the pauses were passed.
IdleOutcome PlayWithPauses(bool rest) {
    engine::Random::Seed(12345);
    GameplayController session(Def(MixedBoard(), 16));
    session.Start();
    std::vector<int> ranAt;
    // Lets exactly the given number of frames pass in either mode. With 90 frames to go and the
    // nearest wait 37 frames off, the resting run skips 36, steps one so that the wait runs, and
    // then asks again about the other 53.
    auto idle = [&](int frames) {
        while (frames > 0) {
            // Capping the skip at what is left of the pause keeps the next shot on the same frame
            // in both runs. A result of 0 falls through to a real step, so the loop still advances
            // when no rest is possible.
            const int skip = rest ? std::min(session.RestingFrames(), frames) : 0;
            if (skip > 0) {
                session.SkipRestingFrames(skip);
                frames -= skip;
            } else {
                session.StepFrame();
                --frames;
            }
        }
    };
    EXPECT_TRUE(session.RunUntilStill(false));
    int shot = 0;
    for (const ScriptedShot& s : kScript) {
        // Adds a wait before shots 1, 4, 7 and so on. Its 37 frames fit well inside the shortest
        // pause concerned, 90 + 7 = 97 frames, so it falls due while the session is idle and not
        // during a flight.
        if (shot % 3 == 1) {
            session.timeline.AfterFrames(37, LevelTimeline::Tag::Level, [&ranAt](GameplayController& c) {
                ranAt.push_back(c.frame());
                // The extra ball changes the shot budget, so a wait that is lost or runs twice
                // also shows in the shot counts.
                c.AddMoreBall(1);
            });
        }
        // The pause grows by 7 frames a shot (90, 97, 104, ...), so the skips are not all of one
        // length.
        idle(90 + 7 * shot);
        if (!session.Shoot(s.target, s.code)) break;
        EXPECT_TRUE(session.RunUntilStill(false));
        ++shot;
    }
    return {{session.board().Events(), session.result(), session.frame(), session.CurrentScore,
             session.futureCurrentSquirrel, session.ShotCounter(), session.board().stats,
             static_cast<int>(session.board().getBubbleList()->size())},
            ranAt,
            session.RemainBubbleShoot};
}

TEST(RestingFrames, LeftUnsteppedTheyEndAsSteppingThemDoes) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    const IdleOutcome framed = PlayWithPauses(false);
    const IdleOutcome rested = PlayWithPauses(true);
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    EXPECT_GE(framed.outcome.stats.shotsLanded, 6);
    // At least two added waits must have run, or the comparison of their frames would prove
    // little.
    ASSERT_GE(framed.waitsRanAt.size(), 2u);
    // Equal frame numbers mean that skipping moves the clock and the pending waits together.
    EXPECT_EQ(rested.waitsRanAt, framed.waitsRanAt);
    EXPECT_EQ(rested.shotsAtEnd, framed.shotsAtEnd);
    EXPECT_EQ(rested.outcome.result, framed.outcome.result);
    EXPECT_EQ(rested.outcome.frame, framed.outcome.frame);
    EXPECT_EQ(rested.outcome.score, framed.outcome.score);
    EXPECT_EQ(rested.outcome.shotsLeft, framed.outcome.shotsLeft);
    ASSERT_EQ(rested.outcome.events.size(), framed.outcome.events.size());
    for (size_t i = 0; i < framed.outcome.events.size(); ++i)
        ASSERT_EQ(rested.outcome.events[i], framed.outcome.events[i]) << "event " << i;
}

TEST(RestingFrames, NoneWhileAShotFliesTimeStandsOrPlayIsPaused) {
    engine::Random::Seed(12345);
    GameplayController session(Def(MixedBoard(), 16));
    session.Start();
    ASSERT_TRUE(session.RunUntilStill(false));
    const int still = session.RestingFrames();
    // The next wait must be more than 10 frames off, so that the one added below is the nearest
    // and alone decides the answer of 9.
    EXPECT_GT(still, 10) << "the level's own next wait is further off";
    session.timeline.AfterFrames(10, LevelTimeline::Tag::Level, [](GameplayController&) {});
    EXPECT_EQ(session.RestingFrames(), 9) << "up to the frame before the wait falls due";
    session.SetTimeStopped(true);
    EXPECT_EQ(session.RestingFrames(), 0);
    // Time is started again before the pause is tried, so that each cause has to give 0 by itself.
    session.SetTimeStopped(false);
    session.SetPaused(true);
    EXPECT_EQ(session.RestingFrames(), 0);
    session.SetPaused(false);
    // Shoot only queues the press and the release. The bubble is in the air after the two steps
    // below, and resting must be ruled out in both stages.
    ASSERT_TRUE(session.Shoot(kScript[0].target, kScript[0].code));
    EXPECT_EQ(session.RestingFrames(), 0) << "a scripted shot is pending";
    session.StepFrame();
    session.StepFrame();
    EXPECT_FALSE(session.FlyingBubbles().empty());
    EXPECT_EQ(session.RestingFrames(), 0);
}

// Follows one shot through the two launcher slots: the waiting bubble moves up to be loaded, and
// is recoloured on the way if its colour has left the board.
TEST(Queue, DealsBoardColoursCountsShotsAndRecoloursAVanishedColour) {
    engine::Random::Seed(8);
    GameplayController session(Def(Layout(false, {"1 1 1 1 1 1 1 1 1 1", ". . . . 2 2"}), 5));
    session.Start();
    ASSERT_TRUE(session.RunUntilStill(false));
    ASSERT_GE(session.loadedBubble(), 0);
    ASSERT_GE(session.waitingBubble(), 0);
    // Two of the five bubbles are already in the launcher, so three remain to be dealt, while
    // ShotCounter still counts five shots to fire.
    EXPECT_EQ(session.RemainBubbleShoot, 3);
    EXPECT_EQ(session.ShotCounter(), 5);
    BubbleBoard& board = session.board();
    for (int slot : {session.loadedBubble(), session.waitingBubble()}) {
        const int id = board.bubble(slot).ID;
        EXPECT_TRUE(id == 1 || id == 2) << id;
    }
    // The waiting bubble is a 2; the loaded one, made a 2 too, clears the last 2s: the waiting one turns into 1.
    board.bubble(session.waitingBubble()).SetBubbleColor(2, false, board);
    // The index is kept before the shot because waitingBubble() names another bubble once this one
    // has moved up.
    const int waiting = session.waitingBubble();
    // CellPosition is relative to the board, so the board's own position is added to aim in world
    // space. Cell (6, -1) is beside the 2s at (4, -1) and (5, -1), which makes three.
    ASSERT_TRUE(session.Shoot(board.position + board.CellPosition(6, -1), 2));
    ASSERT_TRUE(session.RunUntilStill(false));
    EXPECT_EQ(board.stats.popped, 3);
    EXPECT_EQ(session.loadedBubble(), waiting);
    EXPECT_EQ(board.bubble(waiting).ID, 1);
    EXPECT_EQ(session.ShotCounter(), 4);
}

TEST(Rewards, ALevelHandedOverWholeCountsItsRewardBubblesButLeavesTheBonusManagerAlone) {
    // The solver plays the bonus board on threads of its own: its coins and boosters are its own count only.
    BonusLevelManager* bonus = BonusLevelManager::Instance();
    ASSERT_NE(bonus, nullptr);
    // Distinct non-zero values reveal a reset as well as an added reward.
    bonus->coinCount = 7;
    bonus->boosterCount = 3;
    engine::Random::Seed(8);
    GameplayController session(Def(Layout(false, {"2 2 2 2 2 2 2 2 2 2", "1 111 112 1 . . . . . . 2"}), 5));
    session.Start();
    ASSERT_TRUE(session.RunUntilStill(false));
    // The shot touches a single plain 1, at (3, -1), and two do not pop. The group reaches the
    // needed three because 112 and 111 join it as 1s, which is how their rewards are collected.
    ASSERT_TRUE(session.Shoot(session.board().position + session.board().CellPosition(4, -1), 1));
    ASSERT_TRUE(session.RunUntilStill(false));
    EXPECT_EQ(session.uiCoin, 1);
    EXPECT_EQ(session.uiBooster, 1);
    EXPECT_EQ(bonus->coinCount, 7);
    EXPECT_EQ(bonus->boosterCount, 3);
}

TEST(Queue, BoostersAreNeverRecolouredAndSwapExchangesTheSlots) {
    engine::Random::Seed(8);
    GameplayController session(Def(Layout(false, {"1 1 1 1 1 1 1 1 1 1", ". . . . 2 2"}), 5));
    session.Start();
    ASSERT_TRUE(session.RunUntilStill(false));
    BubbleBoard& board = session.board();
    // This is an index into the board's bubbles, not a kind. The index stays with the bubble as it
    // changes slots, and the kind is read from its ID.
    const int bomb = session.waitingBubble();
    board.bubble(bomb).SetBubbleColor(BubbleIds::BOMB, false, board);
    // The loaded bubble clears the last 2s; the bomb waiting behind it is not a colour the test looks at.
    ASSERT_TRUE(session.Shoot(board.position + board.CellPosition(6, -1), 2));
    ASSERT_TRUE(session.RunUntilStill(false));
    ASSERT_EQ(board.stats.popped, 3);
    EXPECT_EQ(session.loadedBubble(), bomb);
    EXPECT_EQ(board.bubble(bomb).ID, BubbleIds::BOMB);

    const int waiting = session.waitingBubble();
    ASSERT_GE(waiting, 0);
    // The swap takes time to play out, so the session has to come to rest before slots and
    // positions are read.
    ASSERT_TRUE(session.Swap());
    ASSERT_TRUE(session.RunUntilStill(false));
    EXPECT_EQ(session.loadedBubble(), waiting);
    EXPECT_EQ(session.waitingBubble(), bomb);
    // An exact comparison: the bubble must end on the loaded position itself, since shots start
    // from there.
    EXPECT_EQ(board.bubble(waiting).position, BoardGeometry::LoadedPosition);
}

TEST(Waits, PopAndFallFollowTheirTimings) {
    engine::Random::Seed(8);
    // A 2 shot into (4, -1) pops the pair of 2s above it; (5, -1) beside it hangs from the pair alone.
    GameplayController session(Def(Layout(false, {"1 1 1 1 2 2 1 1 1 1", ". . . . . 3"}), 3));
    session.Start();
    ASSERT_TRUE(session.RunUntilStill(false));
    BubbleBoard& board = session.board();
    // Drops the events of the level's start, so the searches below see this shot alone.
    board.Events().clear();
    ASSERT_TRUE(session.Shoot(board.position + board.CellPosition(4, -1), 2));
    ASSERT_TRUE(session.RunUntilStill(false));
    // The frame sums below hold for this landing cell only, so a shot that strays stops the test
    // here.
    ASSERT_EQ(board.stats.lastLandedX, 4);
    ASSERT_EQ(board.stats.lastLandedY, -1);
    // Returns the frame of the first matching event, or -1 if there is none.
    auto frameOf = [&](BoardEventKind kind, int bubble) {
        for (const BoardEvent& e : board.Events())
            if (e.kind == kind && e.bubble == bubble) return e.frame;
        return -1;
    };
    // The ripple delay tells the popped bubbles apart: the shot has 0, the 2 it touches at (4, 0)
    // has 1, and the farther 2 at (5, 0) has 2.
    int root = -1;
    int far = -1;
    int loose = -1;
    for (const BoardEvent& e : board.Events()) {
        if (e.kind == BoardEventKind::Popped && board.bubble(e.bubble).dieDelayCount == 0) root = e.bubble;
        if (e.kind == BoardEventKind::Popped && board.bubble(e.bubble).dieDelayCount == 2) far = e.bubble;
        if (e.kind == BoardEventKind::Dropped) loose = e.bubble;
    }
    ASSERT_GE(root, 0);
    ASSERT_GE(far, 0);
    ASSERT_GE(loose, 0);
    const int popped = frameOf(BoardEventKind::Popped, root);
    // The kill list runs in the controller's step of the next frame; a wait of 0 takes one frame, 0.1 s six.
    EXPECT_EQ(frameOf(BoardEventKind::PopStarted, root), popped + 1);
    EXPECT_EQ(frameOf(BoardEventKind::PopBreak, root), popped + 2);
    // 24 frames are 0.4 s at 60 frames a second.
    EXPECT_EQ(frameOf(BoardEventKind::PopRemoved, root), popped + 2 + 24);
    // Two ripple steps wait 0.1 s in all, so this bubble breaks six frames after PopStarted, where
    // the shot breaks after one.
    EXPECT_EQ(frameOf(BoardEventKind::PopBreak, far), popped + 1 + 6);
    EXPECT_EQ(frameOf(BoardEventKind::FallStarted, loose), popped + 2);
    EXPECT_EQ(frameOf(BoardEventKind::FallBreak, loose), popped + 2 + 60);
    // The fall lasts 60 frames, then come waits of 24 and 60 frames: 1 s, 0.4 s and 1 s.
    EXPECT_EQ(frameOf(BoardEventKind::FallRemoved, loose), popped + 2 + 60 + 24 + 60);
    EXPECT_EQ(session.CurrentScore, 40);  // 10 a pop, 10 a fall
}

TEST(Birds, LandThreeSecondsLaterAndTheLastOneDropsEverythingOnce) {
    engine::Random::Seed(8);
    GameplayController session(Def(Layout(false, {"1 1 1 1 1 1 1 1 1 1", "2 2"}), 5));
    session.Start();
    ASSERT_TRUE(session.RunUntilStill(true));
    ASSERT_EQ(session.RequiredSquirrel(), 0);
    session.SetRequiredSquirrel(1);
    // Two birds freed in one frame, one more than needed: "at least" ends the level, and only once.
    session.IncreaseSquirrel();
    session.IncreaseSquirrel();
    // The win is known and shooting is barred as soon as the birds are freed, although
    // CurrentSquirrel does not count them until they land.
    EXPECT_TRUE(session.IsGameAboutToWin());
    EXPECT_FALSE(session.CanShoot());
    const int freed = session.frame();
    // Three seconds are 180 frames. Stopping one short shows that the birds do not land early.
    for (int n = 0; n < 179; ++n) session.StepFrame();
    EXPECT_EQ(session.CurrentSquirrel, 0);
    session.StepFrame();
    EXPECT_EQ(session.CurrentSquirrel, 2);
    EXPECT_EQ(session.frame(), freed + 180);
    // Both birds land on this frame and both satisfy the goal, yet the board is told to drop once.
    // The result follows a frame later.
    EXPECT_EQ(Count(session, GameplayEventKind::DropEverything), 1);
    session.StepFrame();
    EXPECT_EQ(session.result(), LevelResult::Win);
    ASSERT_TRUE(session.RunUntilStill(true));
    int victories = 0;
    for (const BoardEvent& e : session.board().Events()) victories += e.kind == BoardEventKind::Victory ? 1 : 0;
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(Count(session, GameplayEventKind::DropEverything), 1);
}

TEST(Birds, FreeingTheLastRequiredBirdWinsTheLevel) {
    engine::Random::Seed(8);
    GameplayController session(Def(Layout(false, {"1 1 1 1 201 2 1 1 1 1"}), 5));
    session.Start();
    ASSERT_TRUE(session.RunUntilStill(true));
    ASSERT_EQ(session.RequiredSquirrel(), 1);
    BubbleBoard& board = session.board();
    ASSERT_TRUE(session.Shoot(board.position + board.CellPosition(5, -1), 2));
    ASSERT_TRUE(session.RunUntilStill(true));
    EXPECT_EQ(session.futureCurrentSquirrel, 1);
    EXPECT_EQ(session.result(), LevelResult::Win);
    EXPECT_TRUE(board.getBubbleList()->empty());
    // These match the eight 1s of the ceiling row. Ceiling bubbles hang from nothing that could
    // pop, so it is the win that brings them down.
    EXPECT_EQ(board.stats.dropped, 8);
}

TEST(TheEnd, DefeatComesOnTheFrameAfterTheLastShotResolves) {
    engine::Random::Seed(8);
    // With a single shot in the budget, popping the two 2s still leaves eight 1s and no shot to
    // clear them.
    GameplayController session(Def(Layout(false, {"1 1 1 1 2 2 1 1 1 1"}), 1));
    session.Start();
    ASSERT_TRUE(session.RunUntilStill(true));
    BubbleBoard& board = session.board();
    board.Events().clear();
    ASSERT_TRUE(session.Shoot(board.position + board.CellPosition(5, -1), 2));
    ASSERT_TRUE(session.RunUntilStill(true));
    int landed = -1;
    int popped = -1;
    int defeat = -1;
    for (const BoardEvent& e : board.Events()) {
        if (e.kind == BoardEventKind::ShotLanded) landed = e.frame;
        // Keeps the first pop, because a later one would shift the frame that the defeat is
        // measured from.
        if (e.kind == BoardEventKind::Popped && popped < 0) popped = e.frame;
        if (e.kind == BoardEventKind::Defeat) defeat = e.frame;
    }
    EXPECT_EQ(popped, landed + 1);
    // Defeat does not wait for the pop to play out, which takes many more frames until the bubbles
    // are removed.
    EXPECT_EQ(defeat, popped + 1);
    EXPECT_EQ(session.result(), LevelResult::Lose);
}

TEST(Copies, PlayOnExactlyLikeTheOriginal) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Random::Seed(77);
    GameplayController original(Def(MixedBoard(), 16));
    original.Start();
    original.RunUntilStill(true);
    for (int i = 0; i < 4; ++i) {
        original.Shoot(kScript[i].target, kScript[i].code);
        original.RunUntilStill(true);
    }
    GameplayController copy(original);
    // A copy by value of the shared generator's state. The original's next six shots draw from
    // that generator, so without putting the state back the copy would be dealt other bubbles.
    const auto savedRandom = engine::Random::Engine();
    for (size_t i = 4; i < 10; ++i) {
        original.Shoot(kScript[i].target, kScript[i].code);
        original.RunUntilStill(true);
    }
    engine::Random::Engine() = savedRandom;
    for (size_t i = 4; i < 10; ++i) {
        copy.Shoot(kScript[i].target, kScript[i].code);
        copy.RunUntilStill(true);
    }
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    EXPECT_EQ(copy.frame(), original.frame());
    EXPECT_EQ(copy.CurrentScore, original.CurrentScore);
    EXPECT_EQ(copy.board().stats.popped, original.board().stats.popped);
    // The copy carries the events from before it was made, so the full logs are compared, not just
    // the last six shots.
    EXPECT_EQ(copy.board().Events(), original.board().Events());
}

TEST(Copies, KeepTheirPoolsRoomAndAllocateNothingInFlight) {
    engine::Random::Seed(8);
    GameplayController original(Def(Layout(false, {"1 1 1 1 1 1 1 1 1 1", "2 2 3 3"}), 10));
    original.Start();
    ASSERT_TRUE(original.RunUntilStill(true));
    GameplayController copy(original);
    // The address of the first bubble shows whether the pool's storage moves. A copied vector need
    // not keep spare capacity, and growing it in flight would allocate and invalidate references
    // to bubbles.
    const Bubble* pool = &copy.board().bubble(0);
    // A shot launched in the copy takes a new bubble from the pool without moving it.
    const int shot = copy.LaunchBubble(3, BoardGeometry::LoadedPosition, {0.0f, 0.16f}, {0.0f, 3.0f});
    EXPECT_EQ(&copy.board().bubble(0), pool);
    long during = 0;
    for (int i = 0; i < 5; ++i) {
        const long before = boardtest::allocations.load();
        copy.StepFrame();
        during += boardtest::allocations.load() - before;
    }
    // The shot must still be flying, or the five steps would not have measured a flight.
    EXPECT_TRUE(copy.board().bubble(shot).isMoving);
    EXPECT_EQ(during, 0);
    // The original never saw the copy's shot.
    EXPECT_TRUE(original.FlyingBubbles().empty());
}

TEST(Flight, AFrameInFlightAllocatesNothing) {
    engine::Random::Seed(8);
    BoardLayout layout;
    layout.rows.assign(30, {});
    // The formula gives colours 1 to 6 with no two touching bubbles alike: neighbours in a row
    // differ by 1 (mod 6), and those in adjacent rows by 2, 3 or 4.
    for (int k = 0; k < 30; ++k)
        for (int x = 0; x < BoardLayout::RowCells(-k, false); ++x) layout.rows[k][x] = 1 + (x * 7 + k * 3) % 6;
    GameplayController session(Def(layout, 10));
    session.Start();
    ASSERT_TRUE(session.RunUntilStill(true));
    ASSERT_TRUE(session.Shoot({1.9f, -2.0f}));
    session.StepFrame();  // the press
    session.StepFrame();  // the release
    int frames = 0;
    long during = 0;
    // The limit of 200 frames keeps a shot that never lands from hanging the test.
    while (!session.FlyingBubbles().empty() && frames < 200) {
        const long before = boardtest::allocations.load();
        // A change in this count after the step marks the landing, and the loop then leaves before
        // that frame's allocations are added.
        const int landed = session.board().stats.shotsLanded;
        session.StepFrame();
        if (session.board().stats.shotsLanded != landed) break;  // the landing frame is not a frame in flight
        during += boardtest::allocations.load() - before;
        ++frames;
    }
    // Makes sure that enough frames were measured for a total of 0 to mean something.
    EXPECT_GT(frames, 5);
    EXPECT_EQ(during, 0);
}

}  // namespace
