// Special bubbles on the board: thunder rows, vertical thunder columns, mushroom colours, the parachute's disc,
// the snake's path and changing bubbles.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BoardTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "engine/core/Random.h"

using boardtest::DirectBoard;
using boardtest::Layout;

namespace {

BoardLayout FullRows(bool flag, int rows, int colour) {
    BoardLayout layout;
    layout.isStartWithLeft = flag;
    layout.rows.assign(rows, {});
    for (int k = 0; k < rows; ++k)
        for (int x = 0; x < BoardLayout::RowCells(-k, flag); ++x) layout.rows[k][x] = colour;
    return layout;
}

TEST(Thunder, TouchedThunderClearsItsWholeRowRippleByDistance) {
    // Flag true: row -4 is a full row. Iron and stone in it go too.
    BoardLayout layout = FullRows(true, 4, 1);
    layout.rows.push_back(Layout(true, {"2 13 3 14 4 15 5"}).rows[0]);
    DirectBoard d(layout);
    std::vector<int> row;
    for (int x = 0; x < 7; ++x) row.push_back(d.At(x, -4));
    // A colour-6 shot lands below the thunder, at (3, -5) of the shifted row -5 (upper left is (3, -4)).
    d.LandAndResolve(6, 3, -5);
    for (int x = 0; x < 7; ++x) {
        EXPECT_TRUE(d.Killed(row[x])) << x;
        EXPECT_EQ(d.board.bubble(row[x]).dieDelayCount, std::abs(x - 3)) << x;
    }
    EXPECT_EQ(d.board.bubble(row[3]).popCause, PopCause::RowBlast);
    EXPECT_EQ(d.controller.killList.size(), 7u);  // the shot itself forms no group
}

TEST(VerticalThunder, ClearsItsColumnUpToEightRowsAboveAndNothingBelow) {
    // Flag false; (5, -6) is the vertical thunder, (6, -6) beside it is left free for the shot.
    BoardLayout layout = FullRows(false, 8, 1);
    layout.rows[6][5] = BubbleIds::THUNDER_VERTICAL;
    layout.rows[6][6] = 0;
    DirectBoard d(layout);
    std::vector<int> column;
    for (int k = 0; k < 8; ++k) column.push_back(d.At(5, -k));
    d.LandAndResolve(6, 6, -6);
    for (int k = 0; k <= 6; ++k) {
        EXPECT_TRUE(d.Killed(column[k])) << "row " << -k;
        EXPECT_EQ(d.board.bubble(column[k]).dieDelayCount, 6 - k) << "row " << -k;
    }
    EXPECT_FALSE(d.Killed(column[7]));
    EXPECT_EQ(d.controller.killList.size(), 7u);
}

TEST(Mushroom, ColourShotClearsItsColourFrozenOnesIncludedAndTheMushroom) {
    DirectBoard d(Layout(false, {"1 3 1 304 1 3 1 1 1 1", "1 1 1 1 1 1 1 1 1 17 1", ". . 3"}));
    const int mushroom = d.At(9, -1);
    const int frozen = d.At(3, 0);
    const std::vector<int> threes{d.At(1, 0), frozen, d.At(5, 0), d.At(2, -2)};
    const int shot = d.LandAndResolve(3, 9, -2);  // flag false: row -2 shifted, its upper left is (9, -1)
    for (int id : threes) EXPECT_TRUE(d.Killed(id)) << id;
    EXPECT_TRUE(d.Killed(mushroom));
    EXPECT_TRUE(d.Killed(shot));
    EXPECT_FALSE(d.board.bubble(frozen).isFreezed);
    // The blast counts in list order: the landed shot is first (its own resolution then makes it its root, 0),
    // then the file's order.
    EXPECT_EQ(d.board.bubble(shot).dieDelayCount, 0);
    EXPECT_EQ(d.board.bubble(threes[0]).dieDelayCount, 2);
    EXPECT_EQ(d.board.bubble(threes[3]).dieDelayCount, 5);
    EXPECT_EQ(d.board.bubble(mushroom).popCause, PopCause::ColourBlast);
}

TEST(Mushroom, BombShotBlastsARandomColourOfTheBoard) {
    std::set<int> chosen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(seed);
        DirectBoard d(Layout(false, {"2 2 5 5 5 2 2 2 9 9", "2 2 2 2 2 2 2 2 2 17 2", "."}));
        d.LandAndResolve(BubbleIds::BOMB, 9, -2);
        std::set<int> blasted;
        for (int id : d.controller.killList)
            if (d.board.bubble(id).popCause == PopCause::ColourBlast && d.board.bubble(id).ID != BubbleIds::MUSHROOM)
                blasted.insert(d.board.bubble(id).ID);
        // Colours 2 and 5 stand on the board; 9 is never dealt.
        ASSERT_EQ(blasted.size(), 1u) << seed;
        EXPECT_TRUE(*blasted.begin() == 2 || *blasted.begin() == 5) << seed;
        chosen.insert(*blasted.begin());
    }
    EXPECT_EQ(chosen.size(), 2u);
}

TEST(Parachute, DiscOfOneTakesTheNearerBubblesNearestFirst) {
    // A column of single bubbles under a full ceiling row; the bomb comes down exactly 1.0 below (4, -2): (4, -4)
    // is 0.15 from it, (4, -3) 0.61301, (4, -2) 1.0 (not closer than 1.0: it stays).
    DirectBoard d(Layout(true, {"1 1 1 1 1 1 1 1 1 1 1", ". . . . 1", ". . . . 2", ". . . . 3", ". . . . 4"}));
    const int out = d.At(4, -2);
    const int mid = d.At(4, -3);
    const int near = d.At(4, -4);
    const BoardVec2 point = d.board.WorldPosition(out) - BoardVec2{0.0f, 1.0f};
    ASSERT_FLOAT_EQ(d.board.WorldPosition(out).y - point.y, 1.0f);
    const int bomb = d.ArriveAt(BubbleIds::PARACHUTEBOMB, point);
    d.board.AddFlyingBubble(bomb);
    d.board.FrameStep();
    ASSERT_GE(d.controller.killList.size(), 3u);
    EXPECT_EQ(d.controller.killList[0], bomb);
    EXPECT_EQ(d.controller.killList[1], near);
    EXPECT_EQ(d.controller.killList[2], mid);
    EXPECT_FALSE(d.Killed(out));
    EXPECT_NEAR(d.board.bubble(near).TouchGap, 0.15f, 1e-5f);
    EXPECT_NEAR(d.board.bubble(mid).TouchGap, 0.61301f, 1e-5f);
}

/// The snake's path from the kill list: everything but the snake, in path order.
std::vector<int> SnakePath(DirectBoard& d, int snake) {
    std::vector<int> path;
    for (int id : d.controller.killList)
        if (id != snake) path.push_back(id);
    return path;
}

TEST(Snake, EatsTenClimbingZigZagAndPopsThemTogether) {
    engine::Random::Seed(9);
    for (bool flag : {false, true}) {
        BoardLayout layout = FullRows(flag, 7, 1);
        layout.rows[3][4] = BubbleIds::SNAKE;  // a snake bubble on the board is never eaten
        layout.rows[6][5] = 0;
        DirectBoard d(layout);
        const int snake = d.LandAndResolve(BubbleIds::SNAKE, 5, -6);
        const std::vector<int> path = SnakePath(d, snake);
        ASSERT_EQ(path.size(), 10u) << flag;
        const Bubble& first = d.board.bubble(path[0]);
        EXPECT_EQ(first.id, d.board.bubble(snake).FirstTouched);
        std::set<int> seen;
        for (size_t i = 0; i < path.size(); ++i) {
            const Bubble& b = d.board.bubble(path[i]);
            EXPECT_NE(b.ID, BubbleIds::SNAKE);
            EXPECT_TRUE(seen.insert(path[i]).second);
            EXPECT_NEAR(b.dieDelay, 2.083f, 1e-5f);
            EXPECT_EQ(b.popCause, PopCause::Snake);
            if (i == 0) continue;
            const Bubble& before = d.board.bubble(path[i - 1]);
            EXPECT_TRUE(before.linkedBubbles.Contains(path[i]));
            // On a full board there is always a bubble above, until row 0.
            EXPECT_EQ(b._positionY, std::min(before._positionY + 1, 0)) << "step " << i;
        }
        // The delays of the bites: bubble 0's effect at once, its bite 1.65 s later; bubble 9's effect after 1.125 s.
        std::vector<BoardEvent> bites;
        for (const BoardEvent& e : d.board.Events())
            if (e.kind == BoardEventKind::SnakeBite) bites.push_back(e);
        ASSERT_EQ(bites.size(), 10u);
        EXPECT_FLOAT_EQ(bites[0].amount, 0.0f);
        EXPECT_FLOAT_EQ(bites[0].amount2, 1.65f);
        EXPECT_FLOAT_EQ(bites[9].amount, 1.125f);
        EXPECT_FLOAT_EQ(bites[9].amount2, 0.525f);
    }
}

TEST(Snake, GoesDownWhenNothingIsAboveOrBesideAndStopsWhenItRunsOut) {
    // Flag true: row 0 full. The snake lands at (1, 0) beside the lone (2, 0), which has nothing above or beside:
    // the path goes down to (2, -1), then sideways to (3, -1), where nothing is left; (2, -2) below (2, -1) is not
    // on its way.
    DirectBoard d(Layout(true, {". . 1", ". . 2 2", ". . 3"}));
    const int below = d.At(2, -2);
    const int snake = d.LandAndResolve(BubbleIds::SNAKE, 1, 0);
    const std::vector<int> path = SnakePath(d, snake);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0], d.board.bubble(snake).FirstTouched);
    EXPECT_EQ(d.board.bubble(path[1])._positionX, 2);
    EXPECT_EQ(d.board.bubble(path[1])._positionY, -1);
    EXPECT_EQ(d.board.bubble(path[2])._positionX, 3);
    EXPECT_EQ(d.board.bubble(path[2])._positionY, -1);
    for (int id : path) EXPECT_NEAR(d.board.bubble(id).dieDelay, 0.833f + 3 * 0.125f, 1e-5f);
    EXPECT_TRUE(d.Dropped(below));  // cut loose, it falls after the snake's delay, flat
    EXPECT_NEAR(d.board.bubble(below).delayedDrop, 0.833f + 3 * 0.125f, 1e-5f);
    EXPECT_TRUE(d.board.bubble(below).flatDrop);
}

TEST(ChangingBubbles, TakeANewColourAfterAShotUnlessTheyAreAboutToPop) {
    engine::Random::Seed(4);
    DirectBoard d(Layout(false, {"3005 3005 . 1 1 1 3002 1 1 1", "1 1 1 1 1 1 1 1 1 1 1"}));
    const int popping = d.At(0, 0);
    const int other = d.At(6, 0);
    d.LandAndResolve(5, 2, 0);
    EXPECT_TRUE(d.Killed(popping));
    EXPECT_EQ(d.board.bubble(popping).ID, 5);
    EXPECT_TRUE(d.board.bubble(popping).IsChangingBubble());
    int recoloured = 0;
    for (const BoardEvent& e : d.board.Events()) {
        if (e.kind != BoardEventKind::LookChanged || !e.flag) continue;  // (the shot's own look has no touch)
        EXPECT_EQ(e.bubble, other);
        EXPECT_GT(e.value, 3000);
        EXPECT_LE(e.value, 3007);
        ++recoloured;
    }
    EXPECT_EQ(recoloured, 1);
    EXPECT_TRUE(d.board.bubble(other).IsChangingBubble());
    // A shot that pops nothing re-colours it too.
    d.board.Events().clear();
    d.LandAndResolve(7, 9, -2);
    int again = 0;
    for (const BoardEvent& e : d.board.Events()) again += e.kind == BoardEventKind::LookChanged && e.flag ? 1 : 0;
    EXPECT_EQ(again, 1);
}

}  // namespace
