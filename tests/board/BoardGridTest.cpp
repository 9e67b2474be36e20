// The grid: cell positions and parity, neighbour links, placement and scrolling, loading, colours dealt, birds.
#include <gtest/gtest.h>

#include <set>

#include "BoardTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "engine/core/Random.h"
#include "support/ParamNames.h"

using boardtest::DirectBoard;
using boardtest::FakeController;
using boardtest::Layout;

namespace {

// Checks what a board derives from its layout: where cells lie, which bubbles are linked, where
// the board hangs and which colours it deals. The parity, placement, displacement and bird tests
// call only InitBubbleBoard, as the values they read exist before any frame. The others use
// DirectBoard, whose constructor also runs a loading frame and a first play frame, so bubbles and
// links are in place. Row 0 is the ceiling and rows count down to -1, -2 and so on; the layout's
// flag picks the parity that is shifted by half a cell and holds 10 cells instead of 11.
TEST(BoardGrid, ParityDecidesWhichRowsAreShifted) {
    for (bool flag : {false, true}) {
        FakeController controller;
        BubbleBoard board(controller);
        board.InitBubbleBoard(Layout(flag, {"1", "1"}));
        const int shiftedRow = flag ? -1 : 0;
        const int fullRow = flag ? 0 : -1;
        EXPECT_TRUE(board.IsShiftedRow(shiftedRow));
        EXPECT_FALSE(board.IsShiftedRow(fullRow));
        EXPECT_EQ(BoardLayout::RowCells(shiftedRow, flag), 10);
        EXPECT_EQ(BoardLayout::RowCells(fullRow, flag), 11);
        EXPECT_FLOAT_EQ(board.CellPosition(0, shiftedRow).x, 0.2125f);
        EXPECT_FLOAT_EQ(board.CellPosition(9, shiftedRow).x, 4.0375f);
        EXPECT_FLOAT_EQ(board.CellPosition(0, fullRow).x, 0.0f);
        EXPECT_FLOAT_EQ(board.CellPosition(10, fullRow).x, 4.25f);
        // Rows are 0.425 apart, the same as cells within a row, so row -3 lies at -3 * 0.425 =
        // -1.275 whichever parity is shifted.
        EXPECT_FLOAT_EQ(board.CellPosition(4, -3).y, -1.275f);
        // -3 and -1 are odd, -2 even: two's-complement parity.
        EXPECT_EQ(board.IsShiftedRow(-3), board.IsShiftedRow(-1));
        EXPECT_NE(board.IsShiftedRow(-2), board.IsShiftedRow(-1));
    }
}

struct LinkCase {
    bool flag;
    std::vector<std::pair<int, int>> expected;  // neighbours of (3, -1) in link order
};

class BoardLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(BoardLinks, EnteringBubbleLinksItsSixNeighboursInOrder) {
    const LinkCase& c = GetParam();
    // Every cell of rows 0 to -2 filled except (3, -1); then a shot lands there.
    DirectBoard d(Layout(c.flag, {"1 2 1 2 1 2 1 2 1 2 1", "3 4 3 . 3 4 3 4 3 4 3", "5 6 5 6 5 6 5 6 5 6 5"}));
    // Colour 7 occurs nowhere in the layout and no FrameStep follows, so the links are read as
    // landing made them, before any resolution.
    const int shot = d.Arrive(7, 3, -1);
    d.board.AddFlyingBubble(shot);
    const Bubble& b = d.board.bubble(shot);
    ASSERT_EQ(b._positionX, 3);
    ASSERT_EQ(b._positionY, -1);
    ASSERT_EQ(b.linkedBubbles.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const auto [x, y] = c.expected[i];
        EXPECT_EQ(b.linkedBubbles[i], d.At(x, y)) << "link " << i;
        // Links must be mutual: a one-sided link would leave a neighbour unaware of the new
        // bubble.
        EXPECT_TRUE(d.board.bubble(d.At(x, y)).linkedBubbles.Contains(shot));
    }
}

// The order is left, upper left, upper right, right, lower left, lower right. Only the x of the
// diagonal neighbours depends on parity: from x 3 a shifted row reaches 3 and 4 above and below, a
// full row 2 and 3.
INSTANTIATE_TEST_SUITE_P(BothParities, BoardLinks,
                         ::testing::Values(LinkCase{true, {{2, -1}, {3, 0}, {4, 0}, {4, -1}, {3, -2}, {4, -2}}},
                                           LinkCase{false, {{2, -1}, {2, 0}, {3, 0}, {4, -1}, {2, -2}, {3, -2}}}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) {
                             return info.param.flag ? "OwnRowShifted" : "OwnRowFull";
                         });

TEST(BoardPlacement, ShallowBoardHangsFromTheTopLimitDeepBoardFromItsDepth) {
    FakeController controller;
    BubbleBoard shallow(controller);
    shallow.InitBubbleBoard(Layout(false, {"1", "1 . 2"}));
    EXPECT_FLOAT_EQ(shallow.position.y, BoardGeometry::TopLimit);
    EXPECT_FLOAT_EQ(shallow.cameraHeight, 0.0f);

    BoardLayout deep;
    deep.rows.assign(30, {});
    deep.rows[29][2] = 3;
    BubbleBoard board(controller);
    board.InitBubbleBoard(deep);
    // The lowest bubble is in row -29, and 29 * 0.425 = 12.325 puts that row at world height 0.
    // The camera height is the part of this that exceeds 3.575.
    EXPECT_FLOAT_EQ(board.position.y, 12.325f);
    EXPECT_FLOAT_EQ(board.cameraHeight, 12.325f - 3.575f);
}

struct DisplacementCase {
    const char* name;
    bool flag;
    std::vector<const char*> rows;
    float d;
};

class BoardDisplacement : public ::testing::TestWithParam<DisplacementCase> {};

TEST_P(BoardDisplacement, ShiftsTheBoardByHalfACellWhenItsCellsAskForIt) {
    const DisplacementCase& c = GetParam();
    FakeController controller;
    BubbleBoard board(controller);
    BoardLayout layout = Layout(c.flag, {});
    for (const char* row : c.rows) layout.rows.push_back(Layout(c.flag, {row}).rows[0]);
    board.InitBubbleBoard(layout);
    EXPECT_FLOAT_EQ(board.GetMapDisplacement(), c.d) << c.name;
    EXPECT_FLOAT_EQ(board.position.x, BoardGeometry::BoardTemplateX + c.d) << c.name;
}

// Neighbouring cases differ by little, to show which cell decides. With flag false, the bubble at
// x 0 shifts the board only when it sits in the full row. With flag true, adding the shifted row's
// x 0 turns -0.2125 into 0.2125, and moving the row 0 bubble from x 1 to x 10 then gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardDisplacement,
    ::testing::Values(
        // Flag false: row 0 shifted, row -1 full.
        DisplacementCase{"full row uses x 0", false, {". 1", "1"}, 0.2125f},
        DisplacementCase{"full row leaves x 0 empty", false, {"1", ". 1"}, 0.0f},
        // Flag true: row 0 full, row -1 shifted.
        DisplacementCase{"no stop, no shifted x 0", true, {". 1"}, -0.2125f},
        DisplacementCase{"shifted x 0 moves it right", true, {". 1", "1"}, 0.2125f},
        DisplacementCase{"full x 10 stops the walk", true, {". . . . . . . . . . 1", "1"}, 0.0f},
        DisplacementCase{"shifted x 0 after the stop", true, {"1 . . . . . . . . . 1", "1"}, 0.0f}),
    testsupport::CaseName{});

TEST(BoardScroll, ClearingTheLowestRowsMovesADeepBoardDown) {
    // Rows 0 to -27 of colour 5 hold two rows of colour 3 below them; a colour-3 shot under them clears both.
    BoardLayout layout;
    layout.rows.assign(30, {});
    for (int k = 0; k < 30; ++k)
        for (int x = 0; x < BoardLayout::RowCells(-k, false); ++x) layout.rows[k][x] = k < 28 ? 5 : 3;
    DirectBoard d(layout);
    ASSERT_FLOAT_EQ(d.board.position.y, 12.325f);
    ASSERT_NEAR(d.board.lowestBubblePos, 0.0f, 1e-5f);

    const int shot = d.Arrive(3, 4, -30);
    d.board.AddFlyingBubble(shot);
    d.board.FrameStep();  // resolves: the scroll's first step is in the same frame
    EXPECT_TRUE(d.Killed(shot));
    EXPECT_EQ(d.controller.killList.size(), 10u + 11u + 1u);  // a shifted and a full row, and the shot
    // One step of 0.03 down from 12.325, taken in the resolving frame; that is why the frame count
    // below starts at 1.
    EXPECT_NEAR(d.board.position.y, 12.295f, 1e-4f);
    int frames = 1;
    // The limit of 100 only ends the loop if the scroll never settles; the frame count then fails
    // the test.
    while (d.board.needUpdateMoving && frames < 100) {
        d.board.FrameStep();
        ++frames;
    }
    EXPECT_EQ(frames, 29);  // 28 steps of 0.03 leave 0.01, which the 29th closes exactly
    // Row -27 is now the lowest, and 27 * 0.425 = 11.475. The way there is two rows, 0.85, which
    // makes 28 full steps and a remainder.
    EXPECT_FLOAT_EQ(d.board.position.y, 11.475f);
    EXPECT_EQ(d.board.lowestBubbleY, -27);
}

// File order is row by row from the ceiling, left to right, with empty cells skipped and taking no
// index. The colours 1 to 4 are written in that same order, so ID must equal the index plus one.
TEST(BoardLoading, CreatesTheEntriesInFileOrderWithTheirIndex) {
    DirectBoard d(Layout(true, {"1 . 2", ". 3", "4"}));
    const auto& list = *d.board.getBubbleList();
    ASSERT_EQ(list.size(), 4u);
    const std::vector<std::pair<int, int>> cells{{0, 0}, {2, 0}, {1, -1}, {0, -2}};
    for (size_t i = 0; i < list.size(); ++i) {
        const Bubble& b = d.board.bubble(list[i]);
        EXPECT_EQ(b._positionX, cells[i].first);
        EXPECT_EQ(b._positionY, cells[i].second);
        EXPECT_EQ(b.counterID, static_cast<int>(i));
        EXPECT_EQ(b.ID, static_cast<int>(i) + 1);
    }
    EXPECT_TRUE(d.board.isDoneLoading());
}

TEST(BoardLoading, RandomColourCellsTakeAColourOfTheFile) {
    engine::Random::Seed(3);
    DirectBoard onlyRandom(Layout(false, {"18 18 18"}));
    // With no colour in the file to choose from, the random cells keep code 18.
    for (int id : *onlyRandom.board.getBubbleList()) EXPECT_EQ(onlyRandom.board.bubble(id).ID, 18);

    DirectBoard mixed(Layout(false, {"18 18 18 18 18 18 18 18 18 18", "2 9 14 15"}));
    std::set<int> seen;
    for (int x = 0; x < 10; ++x) seen.insert(mixed.B(x, 0).ID);
    for (int id : seen) EXPECT_TRUE(id == 2 || id == 9) << id;  // colours of the file only, never its kinds
}

TEST(BoardContact, AFullySurroundedBubbleIsNeverMet) {
    DirectBoard d(Layout(true, {"1 1 1", "1 1 1", "1 1 1"}));
    // (1, -1) in a shifted row has all six neighbours.
    const Bubble& centre = d.B(1, -1);
    ASSERT_EQ(centre.linkedBubbles.size(), 6);
    const BoardVec2 at = d.board.WorldPosition(centre.id);
    // The probe is exactly on the bubble's centre and still misses: with all six sides linked it
    // is left out of the contact test, and its neighbours are at least 0.425 away.
    EXPECT_FALSE(d.board.MeetAnyBubble(at));
    const Bubble& corner = d.B(0, -2);
    // This probe is about 0.34 from the corner bubble and 0.30 from the one to its right, yet it
    // meets. The next one, only 0.26 straight to the left, does not, so contact is not a plain
    // circular distance.
    const BoardVec2 near = d.board.WorldPosition(corner.id) + BoardVec2{0.24f, -0.24f};
    EXPECT_TRUE(d.board.MeetAnyBubble(near));
    EXPECT_FALSE(d.board.MeetAnyBubble(d.board.WorldPosition(corner.id) + BoardVec2{-0.26f, 0.0f}));
}

TEST(BoardColours, DealsOnlyColoursOneToSevenOfTheBoard) {
    engine::Random::Seed(11);
    DirectBoard d(Layout(false, {"8 9 10 2 8 9 10 13 15"}));
    // Colour 2 is the only one from 1 to 7 here, so one draw of 8, 9, 10, 13 or 15 in 200 would
    // fail the test.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(d.board.GetRandomColor(), 2);
    DirectBoard none(Layout(false, {"8 9 10 13"}));
    EXPECT_FALSE(none.board.CheckValidBallExists());
    // With nothing to deal the result is -1, which is no colour, so callers have to handle it.
    EXPECT_EQ(none.board.GetRandomColor(), -1);
    EXPECT_TRUE(BubbleBoard::IsInvalidNewId(8));
    EXPECT_FALSE(BubbleBoard::IsInvalidNewId(7));
}

TEST(BoardBirds, CountsTheBirdsOfColoursOneToNine) {
    const BoardLayout layout = Layout(false, {"101 901 1001 301 302", "1 501"});
    // 101, 901, 301 and 501 count. 1001 is colour 10, 302 carries another extra and 1 has none.
    EXPECT_EQ(BubbleBoard::CountSquirrel(layout), 4);
    FakeController controller;
    controller.required = 7;
    BubbleBoard board(controller);
    board.InitBubbleBoard(layout);
    // The board overwrites the 7 set beforehand with its own count while it is initialised.
    EXPECT_EQ(controller.required, 4);
    EXPECT_TRUE(BubbleBoard::AnimatedId(24));
    EXPECT_FALSE(BubbleBoard::AnimatedId(18));
}

}  // namespace
