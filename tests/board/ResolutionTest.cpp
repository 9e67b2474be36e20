// Resolving a landed shot: colour groups, frozen bubbles, magic, bombs, and the once-per-pass popping.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "BoardTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "engine/core/Random.h"
#include "support/ParamNames.h"

using boardtest::DirectBoard;
using boardtest::Layout;

namespace {

// Flag false throughout unless said: row 0 is shifted (10 cells), row -1 full (11).

TEST(ColourGroup, TwoOfAColourPopNothingThreePopTogether) {
    DirectBoard d(Layout(false, {"1 1 1 1 1 1 1 1 1 1", "2"}));
    d.controller.combo = 5;
    const int second = d.LandAndResolve(2, 1, -1);
    EXPECT_TRUE(d.controller.killList.empty());
    EXPECT_EQ(d.controller.combo, 0);
    EXPECT_TRUE(d.controller.comboCalls.empty());

    const int third = d.LandAndResolve(2, 2, -1);
    EXPECT_EQ(d.controller.killList.size(), 3u);
    EXPECT_TRUE(d.Killed(second));
    EXPECT_TRUE(d.Killed(third));
    ASSERT_EQ(d.controller.comboCalls.size(), 1u);
    EXPECT_EQ(d.controller.comboCalls[0], (std::pair<int, int>{1, 3}));
    ASSERT_EQ(d.controller.scoreCalls.size(), 1u);
    EXPECT_EQ(d.controller.scoreCalls[0], (std::pair<int, int>{1, 1}));
    // The ripple starts at the shot: (2, -1) 0, (1, -1) 1, (0, -1) 2 grid steps.
    EXPECT_EQ(d.board.bubble(third).dieDelayCount, 0);
    EXPECT_EQ(d.board.bubble(second).dieDelayCount, 1);
    EXPECT_EQ(d.ListSize(), 10);
    EXPECT_GE(d.controller.bulletRequests, 1);
}

TEST(ColourGroup, FrozenBubbleNeitherJoinsNorConnects) {
    DirectBoard d(Layout(false, {"1 1 1 1 1 1 1 1 1 1", "2 204 2"}));
    d.LandAndResolve(2, 3, -1);  // touches (2, -1); the frozen (1, -1) keeps (0, -1) out
    EXPECT_TRUE(d.controller.killList.empty());
    EXPECT_TRUE(d.B(1, -1).isFreezed);
}

TEST(ColourGroup, NoPopNoDropPass) {
    DirectBoard d(Layout(false, {"1 1 1 1 1 1 1 1 1 1", "2"}));
    const int requests = d.controller.bulletRequests;
    d.LandAndResolve(3, 5, -1);
    EXPECT_TRUE(d.controller.dropList.empty());
    EXPECT_TRUE(d.controller.scoreSequences.empty());
    EXPECT_EQ(d.controller.bulletRequests, requests);
}

struct MagicCase {
    const char* name;
    const char* row;  // the ceiling row (flag true: a full row); the shot lands at (shotX, 0)
    int shotX;
    int colour;       // what the magic bubble becomes
    size_t pops;      // popped on the frame after
};

class MagicShot : public ::testing::TestWithParam<MagicCase> {};

TEST_P(MagicShot, TakesAColourFromItsNeighbours) {
    const MagicCase& c = GetParam();
    engine::Random::Seed(1);
    DirectBoard d(Layout(true, {c.row}));
    const int magic = d.LandAndResolve(BubbleIds::MAGIC, c.shotX, 0);
    EXPECT_EQ(d.board.bubble(magic).ID, c.colour) << c.name;
    EXPECT_TRUE(d.controller.killList.empty()) << c.name;
    d.board.FrameStep();
    EXPECT_EQ(d.controller.killList.size(), c.pops) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MagicShot,
    ::testing::Values(MagicCase{"pair first", "2 2 . 1", 2, 2, 3},
                      MagicCase{"lone red first, then the pair", "1 . 2 2", 1, 2, 3},
                      MagicCase{"only singles: the last one's colour", "1 . 3", 1, 3, 0},
                      MagicCase{"no colour around: a colour of the board", "13 . 13 . . 4", 1, 4, 0}),
    testsupport::CaseName{});

TEST(Bomb, TakesIronStoneAndFrostAndCountsOneComboStep) {
    // Flag true: row -1 shifted. The bomb lands at (3, -1): frost 1 step, stone 2, iron 3 to its left.
    DirectBoard d(Layout(true, {"1 1 1 1 1 1 1 1 1 1 1", "13 15 204"}));
    d.controller.combo = 2;
    const int iron = d.At(0, -1);
    const int stone = d.At(1, -1);
    const int frost = d.At(2, -1);
    const int bomb = d.LandAndResolve(BubbleIds::BOMB, 3, -1);
    for (int id : {iron, stone, frost, bomb}) EXPECT_TRUE(d.Killed(id)) << id;
    ASSERT_EQ(d.controller.comboCalls.size(), 1u);
    EXPECT_EQ(d.controller.comboCalls[0], (std::pair<int, int>{3, 0}));
    EXPECT_EQ(d.controller.scoreCalls.back(), (std::pair<int, int>{1, 3}));
}

TEST(Bomb, ReachesEveryBubbleWithinThreeLinkSteps) {
    // A full board of six rows and a bomb landing under it: the pops are exactly the bubbles whose link distance
    // from the bomb is at most 3 (a plain depth-first fill would miss some reached first on a longer path).
    for (bool flag : {false, true}) {
        BoardLayout layout;
        layout.isStartWithLeft = flag;
        layout.rows.assign(6, {});
        for (int k = 0; k < 6; ++k)
            for (int x = 0; x < BoardLayout::RowCells(-k, flag); ++x) layout.rows[k][x] = 1 + (x + k) % 5;
        DirectBoard d(layout);
        const int bomb = d.Arrive(BubbleIds::BOMB, 4, -6);
        d.board.AddFlyingBubble(bomb);
        std::map<int, int> distance{{bomb, 0}};
        std::deque<int> queue{bomb};
        while (!queue.empty()) {
            const int id = queue.front();
            queue.pop_front();
            for (int n : d.board.bubble(id).linkedBubbles)
                if (distance.emplace(n, distance[id] + 1).second) queue.push_back(n);
        }
        std::set<int> within;
        for (auto [id, steps] : distance)
            if (steps <= 3) within.insert(id);
        d.board.FrameStep();
        const std::set<int> popped(d.controller.killList.begin(), d.controller.killList.end());
        EXPECT_EQ(popped, within) << "flag " << flag;
        if (!flag) {
            EXPECT_EQ(within.size(), 16u);
        }
    }
}

TEST(OncePerPass, BombNextToThunderCountsABirdInBothOnce) {
    // The bomb lands at (2, -2), under the thunder (2, -1) and the bird (3, -1): the landing lists row -1, the
    // bomb lists its area again; the bird pops once and is counted once.
    DirectBoard d(Layout(false, {"1 1 1 1 1 1 1 1 1 1", "1 1 14 301 1", "."}));
    const int bird = d.At(3, -1);
    d.LandAndResolve(BubbleIds::BOMB, 2, -2);
    EXPECT_EQ(d.controller.birds, 1);
    EXPECT_EQ(std::count(d.controller.killList.begin(), d.controller.killList.end(), bird), 1);
    EXPECT_EQ(d.CountEvents(BoardEventKind::BirdFreed), 1);
}

TEST(Popping, ARippleDelayFollowsTheGridDistanceFromTheShot) {
    // A group along row 0 from the shot at (4, 0) to (6, 0) and down to (5, -1).
    DirectBoard d(Layout(true, {"1 1 1 . . 3 3 1 1 1 1", ". . . . . 3"}));
    const int right = d.At(5, 0);
    const int farRight = d.At(6, 0);
    const int below = d.At(5, -1);
    const int shot = d.LandAndResolve(3, 4, 0);
    ASSERT_EQ(d.controller.killList.size(), 4u);
    EXPECT_EQ(d.board.bubble(shot).dieDelayCount, 0);
    EXPECT_EQ(d.board.bubble(right).dieDelayCount, 1);
    EXPECT_EQ(d.board.bubble(farRight).dieDelayCount, 2);
    EXPECT_EQ(d.board.bubble(below).dieDelayCount, 2);
}

}  // namespace
