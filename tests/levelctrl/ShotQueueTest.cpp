// The shot queue: the launcher, the waiting slot and the third slot; loading, swaps, the colour test, plus-one
// and minus-one bubbles, and the touch that starts on the swap button.
#include <algorithm>

#include "LevelTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"

namespace levelctrl_test {
namespace {

class ShotQueueTest : public LevelTest {
protected:
    /// Level 9: colours 1 and 2 on one row, 30 shots; ready to shoot.
    std::unique_ptr<GameplayController> Ready() {
        auto c = Start(9);
        EXPECT_TRUE(started);
        EXPECT_TRUE(RunUntilCanShoot(*c));
        return c;
    }
    static bool QueueIdle(const GameplayController& c) {
        for (int b : {c.loadedBubble(), c.waitingBubble(), c.bonusWaitingBubble()})
            if (b >= 0 && c.board().bubble(b).isMoving) return false;
        return true;
    }
    static int Count(const GameplayController& c, GameplayEventKind kind) {
        return static_cast<int>(std::count_if(c.Events().begin(), c.Events().end(),
                                              [kind](const GameplayEvent& e) { return e.kind == kind; }));
    }
};

TEST_F(ShotQueueTest, TheThirdSlotKeepsTheWaitingBubbleNextInLine) {
    auto c = Ready();
    const int loaded = c->loadedBubble();
    const int waiting = c->waitingBubble();
    const int shotsBefore = c->RemainBubbleShoot;
    ASSERT_TRUE(c->CanAwardBonusWaitingBubble());
    c->ActivateBonusWaitingBubbleBoost();
    Frames(*c, 29);
    EXPECT_FALSE(c->isUsingBonusBubble);  // the slot opens 0.5 s after its frame shows
    ASSERT_TRUE(RunUntil(*c, [&] { return c->isUsingBonusBubble && c->bonusWaitingBubble() >= 0 && QueueIdle(*c); }));
    // The markers changed places, the old waiting bubble stands where it stood as the third-slot bubble.
    EXPECT_EQ(c->BonusWaitingMarker().x, GameplayControllerDef{}.WaitingPosition.x);
    EXPECT_EQ(c->bonusWaitingBubble(), waiting);
    EXPECT_EQ(c->loadedBubble(), loaded);
    const int newWaiting = c->waitingBubble();
    EXPECT_GE(newWaiting, 0);
    EXPECT_EQ(c->RemainBubbleShoot, shotsBefore - 1);
    // The counter leaves the third slot out.
    EXPECT_EQ(c->ShotCounter(), c->RemainBubbleShoot + 2);
    EXPECT_FALSE(c->CanAwardBonusWaitingBubble());

    // After the shot the third slot loads first; the waiting bubble moves into the third slot.
    ShootAt(*c, {0.3f, 3.0f});
    ASSERT_TRUE(RunUntil(*c, [&] { return c->loadedBubble() >= 0 && QueueIdle(*c); }));
    EXPECT_EQ(c->loadedBubble(), waiting);
    EXPECT_EQ(c->bonusWaitingBubble(), newWaiting);
    EXPECT_GE(c->waitingBubble(), 0);
    EXPECT_NE(c->waitingBubble(), newWaiting);

    // A second three-bubble boost changes nothing.
    c->ActivateBonusWaitingBubbleBoost();
    Frames(*c, 40);
    EXPECT_EQ(c->bonusWaitingBubble(), newWaiting);
    EXPECT_EQ(c->BonusWaitingMarker().x, GameplayControllerDef{}.WaitingPosition.x);
}

TEST_F(ShotQueueTest, SwapsTwoWayAndThreeWay) {
    auto c = Ready();
    const int loaded = c->loadedBubble();
    const int waiting = c->waitingBubble();
    ASSERT_TRUE(c->Swap());
    c->StepFrame();
    EXPECT_EQ(Count(*c, GameplayEventKind::Swapped), 1);
    EXPECT_EQ(c->loadedBubble(), waiting);
    EXPECT_EQ(c->waitingBubble(), loaded);
    // Both move for 0.35 s: no swap and no shot meanwhile.
    EXPECT_FALSE(c->Swap());
    EXPECT_FALSE(c->CanShoot());
    ASSERT_TRUE(RunUntil(*c, [&] { return QueueIdle(*c); }));
    EXPECT_NEAR(c->GetLoadedBubblePos().x, GameplayControllerDef{}.LoadedPosition.x, 1e-4);

    // With all three slots filled, three swaps in a row bring the first loaded bubble back.
    c->ActivateBonusWaitingBubbleBoost();
    ASSERT_TRUE(RunUntil(*c, [&] { return c->bonusWaitingBubble() >= 0 && QueueIdle(*c); }));
    const int first = c->loadedBubble();
    const int second = c->bonusWaitingBubble();
    const int third = c->waitingBubble();
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(c->Swap());
        c->StepFrame();
        order.push_back(c->loadedBubble());
        EXPECT_EQ(c->waitingBubble(), i == 0 ? first : i == 1 ? second : third);
        ASSERT_TRUE(RunUntil(*c, [&] { return QueueIdle(*c); }));
    }
    EXPECT_EQ(order, (std::vector<int>{second, third, first}));
}

TEST_F(ShotQueueTest, ATouchThatStartsOnTheSwapButtonNeverAims) {
    auto c = Ready();
    const int loaded = c->loadedBubble();
    const GameplayControllerDef def;
    c->PointerDown({-0.5f, -3.3f});  // the swap button
    c->StepFrame();
    EXPECT_NE(c->loadedBubble(), loaded);
    ASSERT_TRUE(RunUntil(*c, [&] { return QueueIdle(*c); }));
    c->PointerHeld({0.2f, 2.0f});  // into the aiming area
    c->StepFrame();
    EXPECT_FALSE(c->_displayingArrow);
    c->PointerUp({0.2f, 2.0f});
    c->StepFrame();
    EXPECT_EQ(Count(*c, GameplayEventKind::ShotFired), 0);
    EXPECT_GE(c->loadedBubble(), 0);
}

TEST_F(ShotQueueTest, ReleasesOutsideTheAreaOrWithinTheGapDoNotShoot) {
    auto c = Ready();
    // Out of the area and back: the guide hides and shows; a release outside shoots nothing.
    c->PointerDown({0.0f, 1.0f});
    c->StepFrame();
    EXPECT_TRUE(c->_displayingArrow);
    c->PointerHeld({0.0f, -3.6f});
    c->StepFrame();
    EXPECT_FALSE(c->_displayingArrow);
    EXPECT_TRUE(c->_usingArrow);
    c->PointerHeld({0.0f, 1.5f});
    c->StepFrame();
    EXPECT_TRUE(c->_displayingArrow);
    c->PointerHeld({0.0f, -3.6f});
    c->StepFrame();
    c->PointerUp({0.0f, -3.6f});
    c->StepFrame();
    EXPECT_EQ(Count(*c, GameplayEventKind::ShotFired), 0);
    EXPECT_FALSE(c->_usingArrow);

    // A shot straight up flies at (0, 0.16) a frame.
    c->PointerDown({-0.1f, 2.0f});
    c->StepFrame();
    c->PointerUp({-0.1f, 2.0f});
    c->StepFrame();
    ASSERT_EQ(Count(*c, GameplayEventKind::ShotFired), 1);
    const GameplayEvent shot = *std::find_if(c->Events().begin(), c->Events().end(),
                                             [](const GameplayEvent& e) { return e.kind == GameplayEventKind::ShotFired; });
    EXPECT_NEAR(shot.point.x, 0.0f, 1e-6);
    EXPECT_NEAR(shot.point.y, 0.16f, 1e-6);
}

TEST_F(ShotQueueTest, TheShotGapKeepsTwoReleasesApart) {
    for (const bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "bonus level" : "normal level");
        BonusLevelManager::IsBonusLevelActive = bonus;
        GameplayControllerDef def;
        def.layout = BoardLayout::FromBubbleData(false, 1, {{0, 0, 1}, {1, 0, 2}, {2, 0, 1}, {3, 0, 2}});
        auto c = Start(9, def);
        ASSERT_TRUE(started);
        ASSERT_TRUE(RunUntilCanShoot(*c));
        const float gap = bonus ? 0.175f : 0.35f;
        EXPECT_FLOAT_EQ(c->SHOOT_GAP, gap);
        // Two releases: the second comes when its bubble is loaded, `frames` after the first.
        int fired = 0;
        int firstFrame = -1;
        for (int f = 0; f < 120 && fired < 2; ++f) {
            const bool press = c->loadedBubble() >= 0 && !c->board().bubble(c->loadedBubble()).isMoving;
            if (press) {
                c->PointerDown({1.0f, 3.0f});
                c->StepFrame();
                c->PointerUp({1.0f, 3.0f});
            }
            c->StepFrame();
            if (Count(*c, GameplayEventKind::ShotFired) > 0) {
                if (fired == 0) firstFrame = c->frame();
                ++fired;
                if (fired == 2) {
                    EXPECT_GT((c->frame() - firstFrame) * BoardGeometry::FRAME_TIME, gap);
                }
            }
        }
        EXPECT_EQ(fired, 2);
        BonusLevelManager::IsBonusLevelActive = false;
    }
}

TEST_F(ShotQueueTest, TheColourTestRecoloursBubblesWhoseColourLeftTheBoard) {
    // Level 9's row: 1 1 2 2 1 1 2 2 1 (bird 1). A shot of 2 under the first two 2s leaves 2 on the board; then
    // a bomb and a colour the board never had are tested.
    auto c = Ready();
    c->ConvertWaitingToBoostBubble(BubbleIds::BOMB);
    c->ConvertToBoostBubble(5);
    c->SetNeedUpdateBullet();
    c->StepFrame();
    const int loadedId = c->board().bubble(c->loadedBubble()).ID;
    EXPECT_TRUE(loadedId == 1 || loadedId == 2) << loadedId;
    EXPECT_EQ(c->board().bubble(c->waitingBubble()).ID, BubbleIds::BOMB);
    EXPECT_FALSE(c->needUpdateBullet);
    EXPECT_EQ(c->_shootArrow.currentID, loadedId);

    // The last 2s leave with a shot of 2; a 2 waiting in the queue becomes a 1.
    c->ConvertWaitingToBoostBubble(2);
    ShootAt(*c, Cell(*c, 3, -1), 2);
    ShootAt(*c, Cell(*c, 7, -1), 2);
    for (int b : *c->board().getBubbleList()) EXPECT_NE(c->board().bubble(b).ID, 2);
    for (int b : {c->loadedBubble(), c->waitingBubble()}) {
        ASSERT_GE(b, 0);
        EXPECT_EQ(c->board().bubble(b).ID, 1);
    }
}

TEST_F(ShotQueueTest, PlusOneAndMinusOneActWhenTheirPopBreaks) {
    // Level 5: 1 1 (1 plus one) 2 2 (2 minus one) 3 3 with a single shot.
    auto c = Start(5);
    ASSERT_TRUE(RunUntilCanShoot(*c));
    EXPECT_EQ(c->RemainBubbleShoot, 0);
    EXPECT_EQ(c->ShotCounter(), 1);
    ASSERT_TRUE(c->Shoot(Cell(*c, 1, -1), 1));
    // Landed and popping: no shot left yet, but the pending plus-one keeps the level from being lost.
    ASSERT_TRUE(RunUntil(*c, [&] { return c->board().stats.shotsLanded == 1; }));
    Frames(*c, 2);  // resolved in the next frame, its pops started in the one after
    EXPECT_EQ(c->RemainBubbleShoot, 0);
    EXPECT_TRUE(c->HasAnyChance());
    ASSERT_TRUE(RunUntil(*c, [&] { return c->RemainBubbleShoot == 1 || c->waitingBubble() >= 0; }));
    EXPECT_NE(c->phase(), LevelPhase::Defeat);
    ASSERT_TRUE(RunUntil(*c, [&] { return c->IsStill(); }));
    EXPECT_EQ(c->ShotCounter(), 1);

    // The minus-one with no shot left keeps the count at 0; then the level is lost.
    ShootAt(*c, Cell(*c, 4, -1), 2);
    EXPECT_EQ(c->RemainBubbleShoot, 0);
    EXPECT_EQ(c->ShotCounter(), 0);
    EXPECT_EQ(c->phase(), LevelPhase::Defeat);
}

}  // namespace
}  // namespace levelctrl_test
