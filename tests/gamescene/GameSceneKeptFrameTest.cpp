// A whole level played with frames that draw only what changed: every frame's kept picture, compared inside
// the frame, is the one a whole redraw of it gives (aim, flight, bursts, falls, birds, the win menu).
#include "gamescene/GameSceneTestSupport.h"

#include "engine/testing/InputDriver.h"
#include "support/FrameCompare.h"

namespace gamescene_test {
namespace {

class GameSceneKeptFrameTest : public GameSceneTest {};

TEST_F(GameSceneKeptFrameTest, EveryFrameOfAWonLevelMatchesItsWholeRedraw) {
    OpenLevel(kWinLevel);
    testsupport::KeptFrameChecker checker;
    const std::vector<ScriptedShot> script = WinScript();
    for (const ScriptedShot& shot : script) {
        ASSERT_TRUE(WaitForShot());
        ForceLoaded(shot.colour);
        ShootAt(shot.target);
        ASSERT_TRUE(StepUntil([this] { return Rules().IsStill() || Rules().IsLevelOver(); }));
        ASSERT_EQ(checker.failedFrame, -1) << checker.failure.Describe();
    }
    ASSERT_TRUE(StepUntil([this] { return Rules().IsLevelOver(); }, 20000));
    host->Step(90);
    EXPECT_EQ(checker.failedFrame, -1) << "frame " << checker.failedFrame << ": " << checker.failure.Describe();
    EXPECT_GT(checker.checked, 200);
    // Most of a level's frames change only part of the screen.
    EXPECT_GT(checker.changedFrames, checker.checked / 2);
}

}  // namespace
}  // namespace gamescene_test
