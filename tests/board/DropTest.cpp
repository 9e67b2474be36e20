// Dropping what no longer hangs, and the end of the level.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"

using boardtest::DirectBoard;
using boardtest::Layout;

namespace {

TEST(Anchors, IronInTheCeilingHoldsNothingAndFallsWithItsCluster) {
    // Flag true: row 0 full. The iron (0, 0) alone holds (0, -1); a colour-2 group elsewhere pops and the drop
    // pass finds the iron's cluster loose.
    DirectBoard d(Layout(true, {"13 . . . . 2 2 1 1 1 1", "1 . . . . . . 1 1 1"}));
    const int iron = d.At(0, 0);
    const int below = d.At(0, -1);
    d.LandAndResolve(2, 4, 0);
    EXPECT_EQ(d.controller.killList.size(), 3u);
    EXPECT_TRUE(d.Dropped(iron));
    EXPECT_TRUE(d.Dropped(below));
    EXPECT_EQ(d.controller.dropList.size(), 2u);
    ASSERT_EQ(d.controller.scoreSequences.size(), 1u);
    EXPECT_EQ(d.controller.scoreSequences[0], (std::array<float, 4>{2.0f, 2.0f, 0.1f, 0.0f}));
}

TEST(Anchors, StoneHoldsUpWhatHangsFromItAnywhere) {
    // A stone in row -5 holding two bubbles, with nothing between it and the ceiling.
    DirectBoard d(Layout(false, {"1 1 1 1 2 2 1 1 1 1", ".", ".", ".", ".", ". . . 15", ". . . 3 3"}));
    const int stone = d.At(3, -5);
    d.LandAndResolve(2, 4, -1);  // row -1 full: upper right (4, 0) is a 2, with (5, 0) a group of three
    EXPECT_EQ(d.controller.killList.size(), 3u);
    EXPECT_FALSE(d.Dropped(stone));
    EXPECT_TRUE(d.board.bubble(stone).inBubbleList);
    EXPECT_TRUE(d.B(3, -6).inBubbleList);
}

TEST(Drop, EverythingHangingOnlyThroughAPoppedBubbleFallsWithOneDropScore) {
    // (4, -1) hangs from the ceiling only through the pair at (4, 0) and (5, 0); a third 2 pops them.
    DirectBoard d(Layout(false, {"1 1 1 1 2 2 1 1 1 1", ". . . . . 3", ". . . . 3 3 3", ". . . . . 3"}));
    d.LandAndResolve(2, 6, -1);  // row -1 full: (6, -1)'s upper left is (5, 0)
    EXPECT_EQ(d.controller.killList.size(), 3u);
    EXPECT_EQ(d.controller.dropList.size(), 5u);
    ASSERT_EQ(d.controller.scoreSequences.size(), 1u);
    EXPECT_EQ(d.controller.scoreSequences[0][1], 5.0f);
    for (int id : d.controller.dropList) {
        EXPECT_FALSE(d.board.bubble(id).inBubbleList);
        EXPECT_FLOAT_EQ(d.board.bubble(id).delayedDrop, 0.0f);
        EXPECT_FALSE(d.board.bubble(id).flatDrop);
    }
    EXPECT_EQ(d.ListSize(), 8);
}

TEST(Drop, LooseAfterAFireballWaitsForTheLongestBurnAndFallsFlat) {
    // The fireball burnt (4, 0) and (5, 0), the only holds of (4, -1); it lands high in (0, 0)'s row.
    DirectBoard d(Layout(false, {". . . . 1 1 . . 2 2", ". . . . . 3"}));
    const int first = d.At(4, 0);
    const int second = d.At(5, 0);
    const int loose = d.At(5, -1);
    const int fire = d.Arrive(BubbleIds::FIREBALL, 0, 0);
    d.board.bubble(first).FireEff(0, d.board);
    d.board.bubble(fire).TouchedBubbles.push_back(first);
    d.board.bubble(second).FireEff(1, d.board);
    d.board.bubble(fire).TouchedBubbles.push_back(second);
    d.board.AddFlyingBubble(fire);
    d.board.FrameStep();
    EXPECT_TRUE(d.Killed(first));
    EXPECT_TRUE(d.Killed(second));
    EXPECT_TRUE(d.Killed(fire));
    ASSERT_TRUE(d.Dropped(loose));
    EXPECT_FLOAT_EQ(d.board.bubble(loose).delayedDrop, 2.294f + 0.025f);
    EXPECT_TRUE(d.board.bubble(loose).flatDrop);
    EXPECT_FALSE(d.board.flatDrop);  // only for that drop pass
}

TEST(TheEnd, DropEverythingEmptiesTheBoardAndTheNextFrameWinsOnce) {
    DirectBoard d(Layout(false, {"101 1 1", "1 1"}));
    d.board.DropEveryThing();
    EXPECT_EQ(d.controller.dropList.size(), 5u);
    EXPECT_EQ(d.ListSize(), 0);
    EXPECT_EQ(d.controller.birds, 0);  // the birds of a drop-everything are not counted again
    EXPECT_EQ(d.controller.victories, 0);
    d.board.FrameStep();
    EXPECT_EQ(d.controller.victories, 1);
    d.controller.ended = false;
    d.board.DropEveryThing();
    d.board.FrameStep();
    EXPECT_EQ(d.controller.victories, 1);
}

TEST(TheEnd, LastShotThatPopsIsLostOnTheFollowingFrame) {
    DirectBoard d(Layout(false, {"1 1 1 1 2 2 1 1 1 1"}));
    d.controller.chance = false;  // nothing in flight, loaded or waiting
    const int shot = d.Arrive(2, 5, -1);  // under the pair (4, 0) and (5, 0)
    d.board.AddFlyingBubble(shot);
    d.board.FrameStep();  // resolves: pops three, so another resolution is due
    EXPECT_EQ(d.controller.killList.size(), 3u);
    EXPECT_EQ(d.controller.defeats, 0);
    d.board.FrameStep();  // pops nothing: lost
    EXPECT_EQ(d.controller.defeats, 1);
}

TEST(TheEnd, LastShotThatPopsNothingIsLostInItsResolution) {
    DirectBoard d(Layout(false, {"1 1 1 1 2 2 1 1 1 1"}));
    d.controller.chance = false;
    d.LandAndResolve(3, 4, -1);
    EXPECT_EQ(d.controller.defeats, 1);
}

TEST(TheEnd, NoDefeatWhileTheWinIsCertainOrTheScoreIsShowing) {
    for (int which = 0; which < 2; ++which) {
        DirectBoard d(Layout(false, {"1 1 1 1 2 2 1 1 1 1"}));
        d.controller.chance = false;
        (which == 0 ? d.controller.aboutToWin : d.controller.hud) = true;
        d.LandAndResolve(3, 4, -1);
        EXPECT_EQ(d.controller.defeats, 0) << which;
    }
}

}  // namespace
