// A bubble's codes and looks, its extras, its flight step and its links.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Board/MotionDetectionDelegate.h"
#include "engine/core/Random.h"

using boardtest::DirectBoard;
using boardtest::FakeController;
using boardtest::Layout;

namespace {

// Checks single bubbles: how a code splits into colour, extra and look, what the extra does on a
// pop or a fall, how a flight step treats walls, and what leaving the board does to neighbours.
// The tests create bubbles on a board without a layout, call their methods directly and read the
// outcome from the bubble's fields, FakeController's counters or the board's events; only the link
// test needs a loaded DirectBoard. Flight tests hand UpdateMove a Walls object, whose answer
// decides whether the shot bounces, ends its flight or goes on.
struct CodeCase {
    int code;
    int id;
    int special;
    BubbleLook look;
    int spriteIndex;
    bool frozen;
};

class BubbleCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(BubbleCodes, SplitIntoIdExtraAndLook) {
    const CodeCase& c = GetParam();
    FakeController controller;
    BubbleBoard board(controller);
    const int id = board.CreateBubble(c.code);
    const Bubble& b = board.bubble(id);
    EXPECT_EQ(b.ID, c.id);
    EXPECT_EQ(b.special, c.special);
    EXPECT_EQ(b.look, c.look);
    EXPECT_EQ(b.spriteIndex, c.spriteIndex);
    EXPECT_EQ(b.isFreezed, c.frozen);
    EXPECT_EQ(b.hasFrostCover, c.frozen);
}

// "Code304PlainFrozen": the code, the look it gets, and whether it is frozen.
std::string CodeCaseName(const ::testing::TestParamInfo<CodeCase>& info) {
    // Indexed by the numeric value of BubbleLook, so the names must stay in the order of its
    // enumerators, and a new look needs an entry here before a case can use it.
    static const char* const LOOKS[] = {"None", "Plain", "Changing", "RingSquirrel", "Blank", "Reward"};
    // GoogleTest wants unique names of letters and digits within a suite; the code number keeps
    // them apart, since no code appears twice in the table.
    return "Code" + std::to_string(info.param.code) + LOOKS[static_cast<int>(info.param.look)] +
           (info.param.frozen ? "Frozen" : "");
}

// Below the changing codes, the hundreds give the colour and the rest the extra: 413 is colour 4
// with extra 13. 3005 is instead a changing bubble of colour 5 without an extra. Colours 1 to 10
// use sprite ID - 1, while the special kinds have sprites of their own, and 18 shares sprite 17
// with SNAKE. Only extra 4 freezes.
INSTANTIATE_TEST_SUITE_P(
    Table, BubbleCodes,
    ::testing::Values(CodeCase{3, 3, 0, BubbleLook::Plain, 2, false},
                      CodeCase{10, 10, 0, BubbleLook::Plain, 9, false},
                      CodeCase{BubbleIds::IRON, 13, 0, BubbleLook::Plain, 10, false},
                      CodeCase{BubbleIds::THUNDER, 14, 0, BubbleLook::Plain, 13, false},
                      CodeCase{BubbleIds::STONE, 15, 0, BubbleLook::Plain, 15, false},
                      CodeCase{BubbleIds::THUNDER_VERTICAL, 16, 0, BubbleLook::Plain, 18, false},
                      CodeCase{BubbleIds::MUSHROOM, 17, 0, BubbleLook::Plain, 14, false},
                      CodeCase{BubbleIds::MAGIC, 19, 0, BubbleLook::Plain, 11, false},
                      CodeCase{BubbleIds::BOMB, 20, 0, BubbleLook::Plain, 12, false},
                      CodeCase{BubbleIds::PARACHUTEBOMB, 22, 0, BubbleLook::Plain, 16, false},
                      CodeCase{BubbleIds::SNAKE, 24, 0, BubbleLook::Plain, 17, false},
                      CodeCase{18, 18, 0, BubbleLook::Plain, 17, false},
                      CodeCase{304, 3, 4, BubbleLook::Plain, 2, true},
                      CodeCase{3005, 5, 0, BubbleLook::Changing, 4, false},
                      CodeCase{301, 3, 1, BubbleLook::RingSquirrel, 2, false},
                      CodeCase{702, 7, 2, BubbleLook::Blank, 6, false},
                      CodeCase{103, 1, 3, BubbleLook::Blank, 0, false},
                      CodeCase{413, 4, 13, BubbleLook::Reward, 3, false},
                      CodeCase{105, 1, 5, BubbleLook::Plain, 0, false}),
    CodeCaseName);

TEST(BubbleCodes, CodesWithoutALookChangeNothing) {
    FakeController controller;
    BubbleBoard board(controller);
    const int id = board.CreateBubble(6);
    // Several codes sit just outside an accepted range: 25 follows 24, and 3000 and 3011 enclose
    // 3001 to 3010. The same bubble is used throughout, so a change made by one code would show at
    // once.
    for (int code : {-1, 0, -7, 25, 100, 200, 3000, 3011, 1101, 2004, 5001}) {
        board.bubble(id).SetBubbleColor(code, true, board);
        EXPECT_EQ(board.bubble(id).ID, 6) << code;
        EXPECT_EQ(board.bubble(id).look, BubbleLook::Plain) << code;
        EXPECT_EQ(board.bubble(id).spriteIndex, 5) << code;
    }
    // Extras on colour 10 are accepted (1001, 1013), and so are 1904 and 1905, although 1101 and
    // 2004 above are not.
    for (int code : {1, 24, 101, 1001, 1904, 1905, 3001, 3010, 1013}) EXPECT_TRUE(Bubble::HasLook(code)) << code;
}

TEST(BubbleCodes, CoinBeyondTheLevelsAllowanceIsAPlainColour) {
    FakeController controller;
    BubbleBoard board(controller);
    // The allowance is used up before the bubble is created, so code 311 loses its coin and keeps
    // only colour 3.
    board._Coin_Count_In_Level = BubbleBoard::MAX_COIN_IN_LEVEL;
    const Bubble& b = board.bubble(board.CreateBubble(311));
    EXPECT_EQ(b.ID, 3);
    EXPECT_EQ(b.special, 0);
    EXPECT_EQ(b.look, BubbleLook::Plain);
}

TEST(BubbleCodes, CoinAndBoosterBudgetsGrantByTheirWeights) {
    // First coin always (unless the draw is exactly 0), 2-6 with 0.75, 7-10 with 0.5, never an 11th.
    engine::Random::Seed(7);
    FakeController controller;
    BubbleBoard board(controller);
    int secondGranted = 0;
    int seventhGranted = 0;
    constexpr int trials = 4000;
    for (int t = 0; t < trials; ++t) {
        // The count is set again before each draw, so every trial tests the same place in the
        // budget whatever the previous one granted.
        board._Coin_Count_In_Level = 0;
        EXPECT_TRUE(board.CanSpawnCoin());
        board._Coin_Count_In_Level = 1;
        secondGranted += board.CanSpawnCoin() ? 1 : 0;
        board._Coin_Count_In_Level = 6;
        seventhGranted += board.CanSpawnCoin() ? 1 : 0;
    }
    // Over 4000 draws the standard deviation of the share is below 0.008, so 0.03 leaves room for
    // about four of them, and the seed makes the draws repeatable.
    EXPECT_NEAR(secondGranted / double(trials), 0.75, 0.03);
    EXPECT_NEAR(seventhGranted / double(trials), 0.5, 0.03);
    board._Coin_Count_In_Level = 10;
    EXPECT_FALSE(board.CanSpawnCoin());
    // Six boosters exhaust the budget, as ten coins do; the sixth itself is granted with a chance
    // of 0.3, measured below.
    board._Booster_Count_In_Level = 6;
    EXPECT_FALSE(board.CanSpwanPowerUp());
    int sixthBooster = 0;
    for (int t = 0; t < trials; ++t) {
        board._Booster_Count_In_Level = 5;
        sixthBooster += board.CanSpwanPowerUp() ? 1 : 0;
    }
    EXPECT_NEAR(sixthBooster / double(trials), 0.3, 0.03);
}

TEST(BubbleExtras, PlusOnePopsOnceAndFallingChangesNoShots) {
    FakeController controller;
    BubbleBoard board(controller);
    const int plus = board.CreateBubble(502);
    const int minus = board.CreateBubble(503);
    board.bubble(plus).KillSpecial(board);
    // A second pop of the same bubble must not pay out again, or one bubble could give several
    // shots.
    board.bubble(plus).KillSpecial(board);
    EXPECT_EQ(controller.shotsDelta, 1);
    // Falling neither changes the shots nor uses up the extra: the same bubble still takes one
    // shot away when it is popped below, which brings the balance from 1 back to 0.
    board.bubble(minus).DropSpecial(board);
    board.bubble(plus).DropSpecial(board);
    EXPECT_EQ(controller.shotsDelta, 1);
    board.bubble(minus).KillSpecial(board);
    EXPECT_EQ(controller.shotsDelta, 0);
}

TEST(BubbleExtras, BirdFliesOutWhenPoppedOrDropped) {
    FakeController controller;
    BubbleBoard board(controller);
    board.bubble(board.CreateBubble(301)).KillSpecial(board);
    board.bubble(board.CreateBubble(301)).DropSpecial(board);
    EXPECT_EQ(controller.birdsReleased, 2);
    // Extra 11 goes to OnRewardBubbleBurst and releases no bird.
    board.bubble(board.CreateBubble(311)).KillSpecial(board);  // a coin reward
    EXPECT_EQ(controller.rewards.size(), 1u);
}

/// The level controller's wall test of a shot.
class Walls : public MotionDetectionDelegate {
public:
    // The first match wins, so a shot past two limits at once reports the top or bottom before a
    // side. Strict comparisons mean that a shot exactly on a limit keeps flying.
    int OnBubbleMove(BoardVec2 p, Bubble&) override {
        constexpr float half = Bubble::BUBBLE_RADIUS / 2.0f;
        if (p.y > BoardGeometry::TopWall - half) return TOP_WALL;
        if (p.y < BoardGeometry::BotWall + half) return BOTTOM_WALL;
        if (p.x < BoardGeometry::LeftWall + half) return LEFT_WALL;
        if (p.x > BoardGeometry::RightWall - half) return RIGHT_WALL;
        return KEEP_FLYING;
    }
};

TEST(BubbleFlight, BouncesOffTheRightWallInTheFrameItCrosses) {
    FakeController controller;
    BubbleBoard board(controller);
    Bubble& b = board.bubble(board.CreateBubble(2));
    b.position = {1.95f, 0.0f};
    b.velocity = {0.1f, 0.1f};
    b.isMoving = true;
    Walls walls;
    // False means that the flight goes on; a side wall changes the velocity but does not end the
    // move.
    EXPECT_FALSE(b.UpdateMove(&walls));
    // The plain step would reach 1.95 + 0.1 = 2.05. Only x is put back and reversed, while y keeps
    // its whole step.
    EXPECT_FLOAT_EQ(b.position.x, 2.0075f);
    EXPECT_FLOAT_EQ(b.position.y, 0.1f);
    EXPECT_FLOAT_EQ(b.velocity.x, -0.1f);
    EXPECT_FLOAT_EQ(b.velocity.y, 0.1f);
}

TEST(BubbleFlight, LeftWallMirrorsAndBottomWallEndsTheFlight) {
    FakeController controller;
    BubbleBoard board(controller);
    Walls walls;
    Bubble& b = board.bubble(board.CreateBubble(2));
    b.position = {-1.95f, 0.0f};
    b.velocity = {-0.08f, 0.16f};
    b.isMoving = true;
    EXPECT_FALSE(b.UpdateMove(&walls));
    // The step reaches -2.03, yet x ends at the mirror image of the right wall's 2.0075, where the
    // step went to 2.05. The overshoot is therefore cut off at a fixed line and not reflected.
    EXPECT_FLOAT_EQ(b.position.x, -2.0075f);
    EXPECT_FLOAT_EQ(b.velocity.x, 0.08f);
    b.position = {0.0f, -3.7f};
    b.velocity = {0.0f, -0.16f};
    // At -3.7 - 0.16 = -3.86 the shot is below the bottom limit, and true tells the caller that
    // the flight is over.
    EXPECT_TRUE(b.UpdateMove(&walls));
    b.isMoving = false;
    b.position = {0.0f, 0.0f};
    // The velocity is still -0.16 here, so the unchanged position shows that isMoving alone holds
    // the bubble still.
    EXPECT_FALSE(b.UpdateMove(&walls));
    EXPECT_EQ(b.position, (BoardVec2{0.0f, 0.0f}));
}

TEST(BubbleFlight, BurningFireballFliesThroughTheWalls) {
    FakeController controller;
    BubbleBoard board(controller);
    Walls walls;
    Bubble& fire = board.bubble(board.CreateBubble(BubbleIds::FIREBALL));
    fire.position = {1.95f, 0.0f};
    fire.velocity = {0.1f, 0.1f};
    fire.isMoving = true;
    // An entry in TouchedBubbles marks the fireball as having already met a bubble, the state in
    // which walls no longer turn it. Without a bounce x runs on to 1.95 + 0.1 = 2.05.
    fire.TouchedBubbles.push_back(0);
    fire.UpdateMove(&walls);
    EXPECT_FLOAT_EQ(fire.position.x, 2.05f);
    EXPECT_FLOAT_EQ(fire.velocity.x, 0.1f);
    EXPECT_TRUE(fire.isMarkedOnFire);
}

TEST(BubbleFlight, AboveTheTopWallLineNoWallIsReported) {
    // The top test comes first, so a shot above 3.7875 does not bounce.
    FakeController controller;
    BubbleBoard board(controller);
    Walls walls;
    Bubble& b = board.bubble(board.CreateBubble(2));
    b.position = {1.95f, 3.9f};
    b.velocity = {0.1f, 0.1f};
    b.isMoving = true;
    // OnBubbleMove answers TOP_WALL before it gets to the right wall, although x = 2.05 is beyond
    // that too. UpdateMove does not bounce on that answer, so position and velocity continue
    // unchanged.
    b.UpdateMove(&walls);
    EXPECT_FLOAT_EQ(b.position.x, 2.05f);
    EXPECT_FLOAT_EQ(b.velocity.x, 0.1f);
}

TEST(BubbleLinksOnLeaving, PopThawsFrozenNeighboursFallDoesNot) {
    DirectBoard d(Layout(false, {"304 1 304 1 304"}));
    // Row 0 is shifted here; the colour-1 bubbles at x 1 and 3 each touch two frozen ones.
    Bubble& first = d.B(1, 0);
    // True stands for a pop. It thaws both frozen neighbours and removes this bubble from their
    // lists.
    first.DisconnectBubble(true, d.board);
    EXPECT_FALSE(d.B(0, 0).isFreezed);
    EXPECT_FALSE(d.B(2, 0).isFreezed);
    EXPECT_FALSE(d.B(0, 0).linkedBubbles.Contains(first.id));
    // A removed bubble can thus still list former neighbours, so a filled list does not prove that
    // it is on the board.
    EXPECT_EQ(first.linkedBubbles.size(), 2);  // its own list is left as it is
    Bubble& second = d.B(3, 0);
    // False stands for a fall, which leaves (4, 0) frozen.
    second.DisconnectBubble(false, d.board);
    EXPECT_TRUE(d.B(4, 0).isFreezed);
    // DirectBoard clears the events after loading, so the two counted here are those of (0, 0) and
    // (2, 0).
    EXPECT_EQ(d.CountEvents(BoardEventKind::Unfrozen), 2);
}

TEST(BubbleEffects, FireAndSnakeDelays) {
    FakeController controller;
    BubbleBoard board(controller);
    Bubble& burnt = board.bubble(board.CreateBubble(4));
    burnt.FireEff(2, board);
    // The delay grows by 0.025 with the index: 2.294 + 2 * 0.025 = 2.344.
    EXPECT_FLOAT_EQ(burnt.dieDelay, 2.344f);
    ASSERT_FALSE(board.Events().empty());
    EXPECT_FLOAT_EQ(board.Events().back().amount2, 1.4f);
    // First and last of ten bubbles. The start time in amount rises by 0.125 per index, to 9 *
    // 0.125 = 1.125, and amount2 shrinks by as much, from 1.65 to 0.525. Their sum stays 1.65, and
    // dieDelay is the same for both.
    for (int i : {0, 9}) {
        Bubble& eaten = board.bubble(board.CreateBubble(4));
        eaten.SnakeEff(i, 10, board);
        EXPECT_NEAR(eaten.dieDelay, 2.083f, 1e-5f);
        const BoardEvent& e = board.Events().back();
        EXPECT_FLOAT_EQ(e.amount, i == 0 ? 0.0f : 1.125f);
        EXPECT_FLOAT_EQ(e.amount2, i == 0 ? 1.65f : 0.525f);
    }
}

}  // namespace
