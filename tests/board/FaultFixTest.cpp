// Where the game's own rules went wrong, the board does the sound thing; each case here fails on the old rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using boardtest::DirectBoard;
using boardtest::Layout;

namespace {

/// Collects the log lines of one test.
struct LogLines {
    std::vector<std::string> lines;
    int id;
    LogLines() {
        id = engine::Log::AddListener([this](const engine::LogEntry& e) { lines.push_back(e.text); });
    }
    ~LogLines() { engine::Log::RemoveListener(id); }
    bool Has(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST(SnapStaysInTheRow, ShotAtTheRightWallOfAShiftedRowTakesItsLastCell) {
    // Flag true with no shifted x 0 and no full x 10: the board sits half a cell left (x -2.3375). At the right
    // wall line (2.0075) a shifted row's nearest index is 10, which it does not have: it takes 9.
    DirectBoard d(Layout(true, {". 1 1 1", ". 1"}));
    ASSERT_FLOAT_EQ(d.board.position.x, -2.3375f);
    const float rowY = d.board.position.y - 0.425f;
    const int shot = d.ArriveAt(2, {BoardGeometry::RightWall - 0.2125f, rowY}, {0.1f, 0.1f});
    d.board.AddFlyingBubble(shot);
    const Bubble& b = d.board.bubble(shot);
    EXPECT_EQ(b._positionX, 9);
    EXPECT_EQ(b._positionY, -1);
    EXPECT_LE(d.board.WorldPosition(shot).x, BoardGeometry::RightWall - 0.2125f);
}

TEST(SnapStaysInTheRow, ShotAtTheLeftWallOfAShiftedRowTakesItsFirstCell) {
    // Flag false with a full row using x 0: the board sits half a cell right (x -1.9125); at the left wall line a
    // shifted row's nearest index is -1.
    DirectBoard d(Layout(false, {". . . . 1", "1"}));
    const int shot = d.ArriveAt(2, {BoardGeometry::LeftWall + 0.2125f, d.board.position.y}, {-0.1f, 0.1f});
    d.board.AddFlyingBubble(shot);
    EXPECT_EQ(d.board.bubble(shot)._positionX, 0);
    EXPECT_EQ(d.board.bubble(shot)._positionY, 0);
}

TEST(SnapStaysInTheRow, NeverAboveTheCeilingRow) {
    DirectBoard d(Layout(false, {"1"}));
    int x = 0;
    int y = 0;
    d.board.SnapToCell({1.0f, 0.4f}, x, y);
    EXPECT_EQ(y, 0);
}

TEST(StepBackIsBounded, AShotWithNoWayBackIsDroppedWithALogLine) {
    LogLines log;
    DirectBoard d(Layout(false, {"1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2 2"}));
    const int listed = d.ListSize();
    const int shot = d.Arrive(3, 4, -1, {0.0f, 0.0f});  // taken cell, and no velocity to step back along
    d.board.AddFlyingBubble(shot);
    EXPECT_EQ(d.ListSize(), listed);
    EXPECT_TRUE(d.Dropped(shot));
    EXPECT_EQ(d.CountEvents(BoardEventKind::ShotLost), 1);
    EXPECT_TRUE(log.Has("no free cell"));
    EXPECT_EQ(d.board.lastFlyingBubble(), -1);
    EXPECT_TRUE(d.board.needEndTest);
}

TEST(RowBombRow, ClearsTheRowWhereItLandedNotRowMinusOne) {
    // Rows 0 to -2 full; the row bomb comes up under (4, -2) and touches it: row -2 goes, rows -1 and 0 stay.
    DirectBoard d(Layout(false, {"1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2 2", "3 3 3 3 3 3 3 3 3 3"}));
    const BoardVec2 below = d.board.WorldPosition(d.At(4, -2)) - BoardVec2{0.0f, 0.24f};
    ASSERT_TRUE(d.board.MeetAnyBubble(below));
    const int hit = d.At(4, -2);
    const int rowAbove[2] = {d.At(1, -1), d.At(4, -1)};
    const int bomb = d.ArriveAt(BubbleIds::ROWBOMB, below);
    d.board.AddFlyingBubble(bomb);
    EXPECT_EQ(d.board.bubble(bomb)._positionY, -2);
    EXPECT_EQ(d.board.bubble(bomb)._positionX, 4);
    d.board.FrameStep();
    EXPECT_EQ(d.controller.killList.size(), 10u + 1u);
    for (int id : d.controller.killList) {
        if (id == bomb) continue;
        EXPECT_EQ(d.board.bubble(id)._positionY, -2);
        EXPECT_EQ(d.board.bubble(id).popCause, PopCause::RowBomb);
    }
    for (int id : rowAbove) EXPECT_TRUE(d.board.bubble(id).inBubbleList);  // row -1 is whole
    // The ripple starts where it landed: (4, -2) first.
    EXPECT_EQ(d.board.bubble(hit).dieDelayCount, 0);
    EXPECT_EQ(d.board.bubble(d.controller.killList[0]).dieDelayCount, 4);
}

TEST(RowBombRow, AboveTheCeilingItClearsTheCeilingRow) {
    DirectBoard d(Layout(false, {"1 1 . . 1 1"}));
    const int bomb = d.ArriveAt(BubbleIds::ROWBOMB, d.board.position + d.board.CellPosition(2, 0) + BoardVec2{0, 0.1f});
    d.board.AddFlyingBubble(bomb);
    d.board.FrameStep();
    EXPECT_EQ(d.controller.killList.size(), 5u);
}

TEST(FrozenPopLeavesTheList, ABoardOfPoppedFrozenBubblesIsWon) {
    // A thunder row takes the frozen ceiling row. (0, 0) comes first in the row and is still frozen when it pops
    // (its neighbours thaw only as they pop after it): left in the list, it would keep the emptied board from
    // ever being won, and the level would be lost instead.
    DirectBoard d(Layout(false, {"104 104 104 14"}));
    d.controller.chance = false;
    d.LandAndResolve(5, 4, 0);  // beside the thunder (3, 0)
    EXPECT_EQ(d.controller.killList.size(), 5u);
    EXPECT_EQ(d.ListSize(), 0);
    d.board.FrameStep();
    EXPECT_EQ(d.controller.victories, 1);
    EXPECT_EQ(d.controller.defeats, 0);
}

TEST(FrozenPopLeavesTheList, APoppedFrozenCeilingBubbleHoldsNothingUp) {
    // A thunder row takes the frozen ceiling bubble (0, 0) and its row; (0, -1) hung only from (0, 0): it falls.
    DirectBoard d(Layout(true, {"104 14", "2"}));
    const int hanging = d.At(0, -1);
    d.LandAndResolve(5, 2, 0);  // beside the thunder (1, 0)
    EXPECT_TRUE(d.Dropped(hanging));
}

TEST(NoInvisibleBubble, CodesWithoutALookLeaveTheirCellsEmpty) {
    LogLines log;
    DirectBoard d(Layout(false, {"1 -1 25 200 3011 1101 2", "0 3 -5"}));
    EXPECT_EQ(d.ListSize(), 3);
    EXPECT_EQ(d.At(1, 0), -1);
    EXPECT_EQ(d.At(4, 0), -1);
    EXPECT_TRUE(log.Has("no look"));
    for (int id : *d.board.getBubbleList()) EXPECT_NE(d.board.bubble(id).look, BubbleLook::None);
}

TEST(NoInvisibleBubble, ChangingBubbleWithNoColourToTakeKeepsItsOwn) {
    // Colour 9 is never dealt, so the board has nothing to give it.
    DirectBoard d(Layout(false, {"3009 13 13", "13 13"}));
    const int changing = d.At(0, 0);
    d.LandAndResolve(BubbleIds::IRON, 4, -1);  // a recorded shot re-colours changing bubbles
    EXPECT_EQ(d.board.bubble(changing).ID, 9);
    EXPECT_TRUE(d.board.bubble(changing).IsChangingBubble());
}

// The level controller for the cases that need the controller's side.
GameplayController Level(const BoardLayout& layout, int shots) {
    return GameplayController(boardtest::LevelDef(layout, shots));
}

TEST(PlusOneOnTheLastShot, GivesItsShotBeforeTheLevelIsLost) {
    // The last shot's group holds a plus-one one grid step from the shot: its extra acts 0.05 s after the pop
    // starts, frames after the resolution that would have found the level lost.
    engine::Random::Seed(2);
    GameplayController session = Level(Layout(false, {"1 1 1 1 1 1 1 1 1 1", ". . . 502 5 . . 3", "."}), 1);
    session.Start();
    ASSERT_TRUE(session.RunUntilStill(true));
    ASSERT_EQ(session.ShotCounter(), 1);
    const BubbleBoard& board = session.board();
    const int plus = board.GetBubbleAtGrid(3, -1);
    // Force the last shot to colour 5 and aim it at (3, -2), under the plus-one (3, -1) and the 5 (4, -1).
    const BoardVec2 target = board.position + board.CellPosition(3, -2);
    ASSERT_TRUE(session.Shoot(target, 5));
    ASSERT_TRUE(session.RunUntilStill(true));
    EXPECT_EQ(board.stats.lastLandedX, 3);
    EXPECT_EQ(board.stats.lastLandedY, -2);
    EXPECT_TRUE(board.bubble(plus).destroyed);
    EXPECT_EQ(session.result(), LevelResult::Open);
    EXPECT_EQ(session.ShotCounter(), 1);
    EXPECT_TRUE(session.CanShoot());
}

TEST(ShotLostBelow, TheLastShotFallingOutStillEndsTheLevel) {
    engine::Random::Seed(2);
    GameplayController session = Level(Layout(false, {"1 1 1 1 1 1 1 1 1 1"}), 1);
    session.Start();
    ASSERT_TRUE(session.RunUntilStill(true));
    ASSERT_TRUE(session.Shoot(BoardGeometry::LoadedPosition + BoardVec2{0.0f, -1.0f}));  // straight down
    ASSERT_TRUE(session.RunUntilStill(true));
    EXPECT_EQ(session.board().stats.shotsLost, 1);
    EXPECT_EQ(session.result(), LevelResult::Lose);
}

TEST(EndlessFlight, AShotFlyingSidewaysForeverIsGivenUp) {
    LogLines log;
    engine::Random::Seed(2);
    GameplayController session = Level(Layout(false, {"1 1 1 1 1 1 1 1 1 1"}), 2);
    session.Start();
    ASSERT_TRUE(session.RunUntilStill(true));
    ASSERT_TRUE(session.Shoot(BoardGeometry::LoadedPosition + BoardVec2{1.0f, 0.0f}));  // flat: bounces for ever
    ASSERT_TRUE(session.RunUntilStill(true));
    EXPECT_EQ(session.board().stats.shotsLost, 1);
    EXPECT_TRUE(log.Has("flew too long"));
    EXPECT_EQ(session.ShotCounter(), 1);
}

}  // namespace

namespace {

/// Bubbles that both fell and popped, from a level's board events.
std::vector<int> PoppedWhileFalling(const std::vector<BoardEvent>& events) {
    std::vector<int> fell;
    std::vector<int> both;
    for (const BoardEvent& e : events)
        if (e.kind == BoardEventKind::Dropped) fell.push_back(e.bubble);
    for (const BoardEvent& e : events)
        if (e.kind == BoardEventKind::Popped && std::find(fell.begin(), fell.end(), e.bubble) != fell.end())
            both.push_back(e.bubble);
    return both;
}

TEST(PoppedOrDroppedOnce, AMagicShotThatFallsUnderAThunderRowIsNotResolvedAgain) {
    // The magic shot lands between a pair of 3s and a trapped 3 under a row of thunder bubbles: it takes colour 3
    // for its resolution in the next frame, but the thunder row it touched pops first and all of row -2 falls, the
    // shot with it. Resolved again through its stale links, the shot used to pop the falling 3s and count the
    // falling bird a second time, winning the level with the ceiling's bird still trapped.
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Random::Seed(2);
    GameplayController session = Level(Layout(false, {"1 1 1 1 101 1 1 1 1 1", "14 14 14 14 14 14 14 14 14 14 14",
                                                      ". . . 3 3 . 301 3"}),
                                       3);
    ASSERT_TRUE(session.Start());
    ASSERT_TRUE(session.RunUntilStill(true));
    ASSERT_EQ(session.RequiredSquirrel(), 2);
    BubbleBoard& board = session.board();
    board.Events().clear();
    ASSERT_TRUE(session.Shoot(board.position + board.CellPosition(5, -2), BubbleIds::MAGIC));
    ASSERT_TRUE(session.RunUntilStill(true));
    engine::Log::SetMinLevel(engine::LogLevel::Info);

    bool magic = false;
    bool thunder = false;
    for (const BoardEvent& e : board.Events()) {
        magic = magic || (e.kind == BoardEventKind::SpecialTriggered && e.value == BubbleIds::MAGIC);
        thunder = thunder || (e.kind == BoardEventKind::SpecialTriggered && e.value == BubbleIds::THUNDER);
    }
    ASSERT_TRUE(magic && thunder) << "the shot must touch both";
    EXPECT_TRUE(PoppedWhileFalling(board.Events()).empty());
    EXPECT_EQ(session.futureCurrentSquirrel, 1);
    EXPECT_FALSE(session.IsGameAboutToWin());
    EXPECT_EQ(session.result(), LevelResult::Open);
}

struct EmptyBoardCase {
    const char* name;
    BoardLayout layout;
};

class BoardWithoutBubbles : public ::testing::TestWithParam<EmptyBoardCase> {};

TEST_P(BoardWithoutBubbles, DoesNotStartWithALogLine) {
    LogLines log;
    GameplayController session = Level(GetParam().layout, 5);
    EXPECT_FALSE(session.Start());
    EXPECT_TRUE(log.Has("holds no bubble"));
    EXPECT_EQ(session.phase(), LevelPhase::NotStarted);
    EXPECT_EQ(session.result(), LevelResult::Open);
    for (int i = 0; i < 10; ++i) session.StepFrame();
    EXPECT_EQ(session.result(), LevelResult::Open);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BoardWithoutBubbles,
    ::testing::Values(EmptyBoardCase{"RowOfZeros", Layout(false, {". . . . . . . . . ."})},
                      EmptyBoardCase{"UnreadableCells", Layout(false, {"-1 -1 -1 -1", "-1 -1"})},
                      EmptyBoardCase{"CodesWithoutALook", Layout(false, {"25 99 1000 30"})},
                      EmptyBoardCase{"NoRows", BoardLayout{}}),
    [](const ::testing::TestParamInfo<EmptyBoardCase>& info) { return std::string(info.param.name); });

}  // namespace
