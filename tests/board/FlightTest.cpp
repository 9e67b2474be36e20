// Golden, frame-stepped flights: where and in which frame shots land, for both row parities; the snap and its
// ties, the step back along a wall, one landing per frame, and the shots that land outside the grid.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "engine/core/Random.h"

using boardtest::DirectBoard;
using boardtest::Layout;

namespace {

/// A started level whose launcher has settled; shots are put into flight by the test.
struct Level {
    GameplayController session;
    explicit Level(const BoardLayout& layout, int shots = 10) : session(boardtest::LevelDef(layout, shots)) {
        engine::Random::Seed(5);
        session.Start();
        session.RunUntilStill(false);
        session.board().Events().clear();
    }
    BubbleBoard& board() { return session.board(); }
    /// Frames until the bubble lands (its ShotLanded event), at most `limit`.
    int FramesToLand(int bubble, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            session.StepFrame();
            for (const BoardEvent& e : board().Events())
                if (e.kind == BoardEventKind::ShotLanded && e.bubble == bubble) return n;
        }
        return -1;
    }
};

/// A ceiling row, a full second row and one bubble in row -2 at x = 4, straight above the shot.
BoardLayout LoneBubbleBoard(bool flag) {
    return Layout(flag, {"1 1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2 2", ". . . . 3"});
}

class FlightBothParities : public ::testing::TestWithParam<bool> {};

TEST_P(FlightBothParities, StraightUpShotUnderABubbleStepsBackIntoTheRowBelowOnATie) {
    const bool flag = GetParam();
    Level level(LoneBubbleBoard(flag));
    BubbleBoard& board = level.board();
    // Flag false: the full row -1 uses x 0, so the board sits half a cell right (x -1.9125) and (4, -2), a shifted
    // cell, is at world x 0. Flag true: row 0's x 10 keeps the board at -2.125 and (4, -2), a full cell, is at -0.425.
    const float x = flag ? -0.425f : 0.0f;
    ASSERT_FLOAT_EQ(board.position.x, flag ? -2.125f : -1.9125f);
    ASSERT_NEAR(board.WorldPosition(board.GetBubbleAtGrid(4, -2)).x, x, 1e-6f);
    const int shot = level.session.LaunchBubble(5, {x, -3.0f}, {0.0f, 0.16f}, {x, 3.0f});
    // Contact needs |dy| < 0.25 with the bubble at 2.725: -3 + 0.16 n > 2.475 first at n = 35 (y 2.6).
    EXPECT_EQ(level.FramesToLand(shot), 35);
    // Its own cell (4, -2) is taken: it steps back 0.016 at a time until row -3 (six steps, y 2.504), where the
    // cell index is exactly halfway (4.5 in a full row, 3.5 in a shifted one) and goes to the even 4.
    const Bubble& b = board.bubble(shot);
    EXPECT_EQ(b._positionX, 4);
    EXPECT_EQ(b._positionY, -3);
    EXPECT_EQ(b.linkedBubbles.size(), 1);
    EXPECT_EQ(b.linkedBubbles[0], board.GetBubbleAtGrid(4, -2));
    EXPECT_EQ(board.getBubbleList()->front(), shot);  // landed shots go in front
    EXPECT_EQ(board.lastFlyingBubble(), shot);
}

TEST_P(FlightBothParities, ShotAtThirtyDegreesBouncesOffTheRightWall) {
    Level level(LoneBubbleBoard(GetParam()));
    GameplayController& session = level.session;
    const BoardVec2 velocity = session.AimVelocity(BoardGeometry::LoadedPosition + BoardVec2{0.8660254f, 0.5f});
    EXPECT_NEAR(velocity.x, 0.16f * 0.8660254f, 1e-6f);
    EXPECT_NEAR(velocity.y, 0.08f, 1e-6f);
    const int shot = session.LaunchBubble(5, BoardGeometry::LoadedPosition, velocity, {2.0f, 0.0f});
    const Bubble& b = session.board().bubble(shot);
    // x reaches 2.0075 on the 16th frame (-0.1 + 16 x 0.13856 = 2.117): put back on the wall line, x mirrored.
    for (int n = 1; n <= 15; ++n) session.StepFrame();
    EXPECT_GT(b.velocity.x, 0.0f);
    EXPECT_LT(b.position.x, 2.0075f);
    session.StepFrame();
    EXPECT_FLOAT_EQ(b.position.x, 2.0075f);
    EXPECT_NEAR(b.velocity.x, -0.16f * 0.8660254f, 1e-6f);
    EXPECT_NEAR(b.position.y, -3.0f + 16 * 0.08f, 1e-4f);
    session.StepFrame();
    EXPECT_NEAR(b.position.x, 2.0075f - 0.16f * 0.8660254f, 1e-5f);
}

TEST_P(FlightBothParities, TwoShotsReachingContactTogetherLandOnePerFrame) {
    const bool flag = GetParam();
    Level level(Layout(flag, {"1 1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2 2", ". . 3 . . . . 3"}));
    BubbleBoard& board = level.board();
    const float x1 = board.WorldPosition(board.GetBubbleAtGrid(2, -2)).x;
    const float x2 = board.WorldPosition(board.GetBubbleAtGrid(7, -2)).x;
    const int first = level.session.LaunchBubble(5, {x1, -3.0f}, {0.0f, 0.16f}, {x1, 3.0f});
    const int second = level.session.LaunchBubble(6, {x2, -3.0f}, {0.0f, 0.16f}, {x2, 3.0f});
    int firstFrame = -1;
    int secondFrame = -1;
    for (int n = 1; n <= 40; ++n) {
        level.session.StepFrame();
        int landings = 0;
        for (const BoardEvent& e : board.Events()) {
            if (e.kind != BoardEventKind::ShotLanded || e.frame != level.session.frame()) continue;
            ++landings;
            (e.bubble == first ? firstFrame : secondFrame) = n;
        }
        EXPECT_LE(landings, 1) << "frame " << n;
    }
    EXPECT_EQ(firstFrame, 35);
    EXPECT_EQ(secondFrame, 36);
    EXPECT_EQ(board.bubble(second)._positionY, -3);
}

TEST_P(FlightBothParities, ShotThroughAnEmptyColumnLandsInTheCeilingRow) {
    const bool flag = GetParam();
    Level level(Layout(flag, {"1 1 1 1 . . 1 1 1 1", "2 2 2 2 . . 2 2 2 2"}));
    BubbleBoard& board = level.board();
    // The ceiling is at 3.575: the shot lands the first frame it is above it and snaps into row 0.
    const float x = board.position.x + board.CellPosition(4, 0).x + 0.1f;
    const int shot = level.session.LaunchBubble(5, {x, -3.0f}, {0.0f, 0.16f}, {x, 3.0f});
    EXPECT_EQ(level.FramesToLand(shot), 42);  // -3 + 0.16 x 42 = 3.72 > 3.575 (41 gives 3.56)
    EXPECT_EQ(board.bubble(shot)._positionY, 0);
    EXPECT_EQ(board.bubble(shot)._positionX, 4);
}

INSTANTIATE_TEST_SUITE_P(Parity, FlightBothParities, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "StartWithLeft" : "StartWithRight"; });

TEST(Snap, NearestCellWithHalvesToEven) {
    DirectBoard d(Layout(false, {"1", "1"}));
    struct Case {
        BoardVec2 local;
        int x;
        int y;
    };
    // Flag false: row 0 shifted, row -1 full.
    for (const Case& c : {Case{{1.275f, -0.425f}, 3, -1}, Case{{1.0625f, 0.0f}, 2, 0},
                          Case{{1.0625f, -1.0625f}, 2, -2},   // rows -2.5 -> -2; shifted row: (1.0625 - 0.2125) / R = 2
                          Case{{2.3375f, -0.425f}, 6, -1},    // 5.5 -> 6
                          Case{{3.1875f, -0.425f}, 8, -1},    // 7.5 -> 8
                          Case{{0.2125f, -0.425f}, 0, -1},    // 0.5 -> 0
                          Case{{1.0f, -1.9125f}, 2, -4},      // -4.5 -> -4
                          Case{{1.0f, -2.7625f}, 2, -6},      // -6.5 -> -6
                          Case{{1.0f, 0.1f}, 2, 0}}) {
        int x = 0;
        int y = 0;
        d.board.SnapToCell(c.local, x, y);
        EXPECT_EQ(x, c.x) << c.local.x << ", " << c.local.y;
        EXPECT_EQ(y, c.y) << c.local.x << ", " << c.local.y;
    }
}

TEST(StepBack, AlongTheLeftWallTheStepTurnsAndTheShotGoesOnBack) {
    for (bool flag : {false, true}) {
        // Row -1 is full from x 0; the shot, just off the wall and flying up and right, arrives inside (0, -1).
        // Stepping back (down and left, 0.008 and 0.0138 a step) it reaches the wall line at the second step, is
        // put on -2.0075 and goes on down and right; row -2's first cells are taken, so it settles in row -3 at
        // step 47, at x -1.6475: cell 1. Without the turn it would have gone on left, to cell 0 of row -3.
        DirectBoard d(Layout(flag, {"1 1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2 2", "3 3"}));
        const float rowY = d.board.position.y - 0.425f;
        const int shot = d.ArriveAt(5, {-1.9975f, rowY}, {0.08f, 0.138f});
        ASSERT_TRUE(d.board.MeetAnyBubble({-1.9975f, rowY}));
        d.board.AddFlyingBubble(shot);
        EXPECT_EQ(d.board.bubble(shot)._positionX, 1) << flag;
        EXPECT_EQ(d.board.bubble(shot)._positionY, -3) << flag;
    }
}

TEST(OutsideTheGrid, RowAndParachuteBombsNeverEnterTheListFireballDoesAndHides) {
    DirectBoard d(Layout(false, {"1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2 2"}));
    const int listed = d.ListSize();
    for (int code : {BubbleIds::ROWBOMB, BubbleIds::PARACHUTEBOMB}) {
        const int shot = d.Arrive(code, 4, -2);
        d.board.AddFlyingBubble(shot);
        EXPECT_EQ(d.ListSize(), listed);
        EXPECT_TRUE(d.board.bubble(shot).linkedBubbles.empty());
        EXPECT_EQ(d.board.lastFlyingBubble(), shot);
    }
    const int fire = d.Arrive(BubbleIds::FIREBALL, 4, -2);
    d.board.AddFlyingBubble(fire);
    EXPECT_EQ(d.ListSize(), listed + 1);
    EXPECT_TRUE(d.board.bubble(fire).hidden);
    EXPECT_EQ(d.board.bubble(fire)._positionY, -2);
}

TEST(ParachuteFlight, LandsAtItsTouchPointOrAtTheTopWall) {
    Level level(LoneBubbleBoard(false));
    // The watch starts once a shot is above the lowest bubble less R (2.725 - 0.425 = 2.3). Aimed at (0, 2.4), it
    // lands at the first watched frame within 0.25 of that point: n = 34, y 2.44.
    const int bomb = level.session.LaunchBubble(BubbleIds::PARACHUTEBOMB, {0.0f, -3.0f}, {0.0f, 0.16f}, {0.0f, 2.4f});
    EXPECT_EQ(level.FramesToLand(bomb), 34);
    EXPECT_NEAR(level.board().WorldPosition(bomb).y, 2.44f, 1e-4f);

    // Aimed lower than the watch begins, it is never near its point while watched: it passes through the bubbles
    // and lands at the top wall, -3 + 0.16 x 44 = 4.04.
    Level other(LoneBubbleBoard(false));
    const int high = other.session.LaunchBubble(BubbleIds::PARACHUTEBOMB, {0.0f, -3.0f}, {0.0f, 0.16f}, {0.0f, 1.7f});
    EXPECT_EQ(other.FramesToLand(high), 44);
    EXPECT_EQ(other.board().bubble(high)._positionY, 0);
}

TEST(FireballFlight, BurnsOneBubblePerFrameAndLandsAtTheTopWall) {
    Level level(LoneBubbleBoard(false));
    BubbleBoard& board = level.board();
    const int target = board.GetBubbleAtGrid(4, -2);
    const int fire = level.session.LaunchBubble(BubbleIds::FIREBALL, {0.0f, -3.0f}, {0.0f, 0.16f}, {0.0f, 3.0f});
    const int frames = level.FramesToLand(fire);
    EXPECT_EQ(frames, 44);
    // Straight up through (4, -2) at x 0 and then through row 0's (4, 0) at x 0, which are within 0.25; row -1's
    // full cells at x -0.2125 and 0.2125 are passed at 0.2125, also within 0.25 of the path.
    const Bubble& f = board.bubble(fire);
    ASSERT_GE(f.TouchedBubbles.size(), 2u);
    EXPECT_EQ(f.TouchedBubbles.front(), target);
    EXPECT_FLOAT_EQ(board.bubble(target).dieDelay, 2.294f);
    for (size_t i = 0; i < f.TouchedBubbles.size(); ++i)
        EXPECT_FLOAT_EQ(board.bubble(f.TouchedBubbles[i]).dieDelay, 2.294f + 0.025f * i);
    EXPECT_TRUE(f.hidden);
}

}  // namespace
