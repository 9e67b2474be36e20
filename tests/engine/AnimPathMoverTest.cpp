// The path mover (waypoints, pause, resume, reverse, waypoint events) and the UI move-in/move-out helper.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/MoveInOut.h"
#include "engine/anim/PathMover.h"

namespace engine {
namespace {

// Steps two movers through fixed frames and compares place, phase and callbacks with figures
// worked out by hand. The path mover turns speed and frame time into distance along its waypoints
// and reports the index of each one reached; the move-in/move-out helper eases between a hidden
// and a shown place after an optional delay. Callbacks run during Start or Update and may call
// back into the mover, so several tests pause or restart from inside one.
constexpr float kFrame = 1.0f / 60.0f;

class PathMoverTest : public ::testing::Test {
protected:
    PathMover mover;
    std::vector<int> reached;
    void SetUp() override {
        mover.SetWaypoints({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});  // 3 + 4 = 7 units
        mover.SetSpeed(7.0f);
        mover.SetWaypointCallback([this](int i) { reached.push_back(i); });
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) mover.Update(kFrame);
    }
};

TEST_F(PathMoverTest, WalksTheWaypointsAtItsSpeedReportingEachOne) {
    EXPECT_FLOAT_EQ(mover.PathLength(), 7.0f);
    mover.Start();
    // Start itself reports the first waypoint, before any Update.
    EXPECT_EQ(reached, (std::vector<int>{0}));
    Run(15);  // a quarter second: 1.75 units along the first leg
    EXPECT_NEAR(mover.Position().x, 1.75f, 1e-4f);
    EXPECT_NEAR(mover.Direction().x, 1.0f, 1e-5f);
    Run(15);
    EXPECT_NEAR(mover.Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(mover.Position().y, 0.5f, 1e-3f);  // the rest of the frame carried round the corner
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    // 70 frames in all, about 8.2 units, which is past the 7 of the path: the mover stops on the
    // last waypoint.
    Run(40);
    EXPECT_TRUE(mover.IsFinished());
    EXPECT_FALSE(mover.IsMoving());
    EXPECT_NEAR(mover.Position().y, 4.0f, 1e-5f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
}

TEST_F(PathMoverTest, PauseAndResumeFromAWaypointEvent) {
    mover.SetWaypointCallback([this](int i) {
        reached.push_back(i);
        if (i == 1) mover.Pause();
    });
    mover.Start();
    // The corner is reached in frame 26 (26 * 7 / 60 = 3.03 units); the later frames must not move
    // a paused mover.
    Run(40);
    EXPECT_TRUE(mover.IsPaused());
    EXPECT_FLOAT_EQ(mover.Position().x, 3.0f);
    EXPECT_FLOAT_EQ(mover.Position().y, 0.0f);  // the rest of that frame is not used
    mover.Resume();
    Run(60);
    EXPECT_TRUE(mover.IsFinished());
}

TEST_F(PathMoverTest, ReverseRunsFromTheLastWaypoint) {
    mover.SetReverse(true);
    mover.Start();
    EXPECT_FLOAT_EQ(mover.Position().y, 4.0f);
    Run(70);
    // Indices keep the numbering of the list when the walk is reversed, so they count down.
    EXPECT_EQ(reached, (std::vector<int>{2, 1, 0}));
    EXPECT_NEAR(mover.Position().x, 0.0f, 1e-5f);
}

TEST_F(PathMoverTest, LoopsAndPingPongsKeepGoing) {
    mover.SetLoop(PathLoop::PingPong);
    mover.Start();
    Run(120);  // there and back exactly
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_TRUE(mover.IsMoving());
    reached.clear();
    mover.SetLoop(PathLoop::Loop);
    // The duration covers the open path of 7 units, so the speed stays 7 per second and the
    // closing leg of 5 takes extra time.
    mover.SetDuration(1.0f);
    mover.Start();
    Run(60);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    Run(60);  // 7 more units: the 5 of the closing leg back to the first waypoint, then on towards the second
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_NEAR(mover.Position().x, 2.0f, 1e-3f);
}

TEST_F(PathMoverTest, ARestartFromTheCallbackEndsTheOldWalkAndDegeneratePathsAreSafe) {
    int restarts = 0;
    mover.SetWaypointCallback([&](int i) {
        // The counter lets just the first arrival restart the walk. The rest of the old walk must
        // be dropped, or the mover would still stand near y 4.
        if (i == 2 && restarts++ == 0) mover.Start();
    });
    mover.Start();
    Run(61);
    EXPECT_EQ(restarts, 1);
    EXPECT_LT(mover.Position().y, 1.0f);

    PathMover still;
    int events = 0;
    // Two equal waypoints make a loop of length 0. No distance is ever used up on it, so the
    // number of rounds in one Update has to be limited.
    still.SetWaypoints({{1, 1, 0}, {1, 1, 0}});
    still.SetLoop(PathLoop::Loop);
    still.SetWaypointCallback([&](int) { ++events; });
    still.Start();
    still.Update(1.0f);
    EXPECT_LT(events, 20);
    PathMover empty;
    empty.Start();
    empty.Update(1.0f);
    EXPECT_FALSE(empty.IsMoving());
}

class MoveInOutTest : public ::testing::Test {
protected:
    // The global speed is shared by all elements, so it is put back to 1 for the next test.
    void TearDown() override { MoveInOut::SetGlobalSpeed(1.0f); }
};

TEST_F(MoveInOutTest, MovesInFromItsHiddenPlaceAndOutAgain) {
    MoveInOutSettings s;
    s.shownPosition = {10, 20};
    // Added to the shown place: the hidden y is 20 + 500 = 520.
    s.hiddenOffset = {0, 500};
    s.moveInTime = 0.5f;
    s.moveInDelay = 0.25f;
    s.moveInEase = Ease::Linear;
    s.moveOutTime = 0.5f;
    s.fade = true;
    MoveInOut element(s);
    std::vector<bool> finished;
    element.SetOnFinished([&](bool in) { finished.push_back(in); });
    element.MoveIn();
    EXPECT_FLOAT_EQ(element.Position().y, 520.0f);  // placed at once, held there by the delay
    EXPECT_FLOAT_EQ(element.Alpha(), 0.0f);
    for (int i = 0; i < 15; ++i) element.Update(kFrame);
    EXPECT_NEAR(element.Position().y, 520.0f, 1e-3f);
    // The delay took the first 15 frames; these are half of the 0.5 s move, so a linear ease
    // stands at 520 - 250 = 270.
    for (int i = 0; i < 15; ++i) element.Update(kFrame);
    EXPECT_NEAR(element.Position().y, 270.0f, 10.0f);
    for (int i = 0; i < 20; ++i) element.Update(kFrame);
    EXPECT_EQ(element.Phase(), MoveInOutPhase::Shown);
    EXPECT_FLOAT_EQ(element.Position().y, 20.0f);
    element.MoveOut();
    for (int i = 0; i < 31; ++i) element.Update(kFrame);
    EXPECT_EQ(element.Phase(), MoveInOutPhase::Hidden);
    // The callback gets true for a finished move in and false for a move out.
    EXPECT_EQ(finished, (std::vector<bool>{true, false}));
}

TEST_F(MoveInOutTest, GlobalSpeedShortensEveryMoveAndTheDurationQuery) {
    MoveInOutSettings s;
    s.moveInDelay = 0.2f;
    s.moveInTime = 0.6f;
    s.moveOutTime = 0.4f;
    MoveInOut element(s);
    EXPECT_FLOAT_EQ(element.Duration(true), 0.8f);
    EXPECT_FLOAT_EQ(element.Duration(false), 0.4f);
    MoveInOut::SetGlobalSpeed(4.0f);
    // Delay and move time are both divided by the speed: (0.2 + 0.6) / 4 = 0.2. The element was
    // made before the change, so the speed is read when asked for.
    EXPECT_FLOAT_EQ(element.Duration(true), 0.2f);
    MoveInOut::SetGlobalSpeed(0.0f);  // refused
    EXPECT_FLOAT_EQ(MoveInOut::GlobalSpeed(), 4.0f);
    element.MoveIn();
    for (int i = 0; i < 12; ++i) element.Update(kFrame);  // 0.2 s
    EXPECT_EQ(element.Phase(), MoveInOutPhase::Shown);
}

TEST_F(MoveInOutTest, BackEasingOvershootsTheShownPlace) {
    MoveInOutSettings s;
    s.hiddenOffset = {-300, 0};
    s.moveInEase = Ease::BackOut;
    s.hiddenScale = 0.0f;
    MoveInOut element(s);
    element.MoveIn();
    // Begins below the starting x of -300, so the maximum comes from real positions.
    float furthest = -1000.0f;
    for (int i = 0; i < 40; ++i) {
        element.Update(kFrame);
        furthest = std::max(furthest, element.Position().x);
    }
    // The shown place is x 0, so a positive x means the ease went past it; the last position must
    // still be exactly 0.
    EXPECT_GT(furthest, 0.0f);
    EXPECT_FLOAT_EQ(element.Position().x, 0.0f);
    EXPECT_FLOAT_EQ(element.Scale(), 1.0f);
}

}  // namespace
}  // namespace engine
