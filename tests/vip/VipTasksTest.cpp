// The VIP task ladder as a level feeds it and as the tasks popup pays it: only the highest level counts while a
// pass runs, a finished task is collected once for its 10 gems, and the ladder moves on.
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Subscriptions/Scripts/SubscriptionVIPTaskButton.h"
#include "Subscriptions/Scripts/SubscriptionVIPTaskPopUp.h"
#include "Subscriptions/Scripts/SubscriptionVIPTaskUI.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"
#include "vip/VipTestSupport.h"

namespace vip_test {
namespace {

// The base constructor has already launched the game when SetUp runs, so the level, the pass and
// the manager can be used there directly.
class VipTasksTest : public VipTest {
protected:
    void SetUp() override {
        Level(30);
        BuyPass();
        // Cleared so that the purchase's own popup is not still pending when a test visits the
        // map.
        Vip().IsSubscriptionSuccessPopUpPending = false;
    }
    // A closed popup can still be found while it closes, so those are skipped and a reopened one
    // is returned instead. Null when none is open.
    static Subscriptions::SubscriptionVIPTaskPopUp* Popup() {
        for (auto* p : engine::FindObjectsOfType<Subscriptions::SubscriptionVIPTaskPopUp>()) {
            if (!p->IsClosing()) return p;
        }
        return nullptr;
    }
};

TEST_F(VipTasksTest, OnlyTheHighestLevelPlayedCountsForTheLadder) {
    GlobalData::SetCurrentLevel(12);
    Vip().OnLevelWon(3);
    EXPECT_EQ(Vip().TotalLevelsCompletedForTask(), 0) << "an older level";
    GlobalData::SetCurrentLevel(30);
    // Three wins match the first task's goal, which the popup test reads as "0/3".
    for (int i = 0; i < 3; ++i) Vip().OnLevelWon(1);
    EXPECT_TRUE(Vip().ActiveVIPTaskCompleted()) << "three wins without a loss";
}

TEST_F(VipTasksTest, TheTasksPopupPaysAFinishedTaskOnceAndMovesTheLadderOn) {
    Vip().BuyPopUpShown();
    VisitMap(0.5);
    Subscriptions::SubscriptionVIPTaskButton::OpenTasks();
    Step(2);
    Subscriptions::SubscriptionVIPTaskPopUp* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->tasksUI.size(), 10u);
    EXPECT_EQ(popup->tasksUI[0]->progress->Get(), "0/3");
    EXPECT_FALSE(popup->tasksUI[0]->greyed) << "the current task";
    EXPECT_TRUE(popup->tasksUI[1]->greyed) << "a task ahead";
    // Gems() includes pending gems, so a payment still on its way counts too. The refused attempt
    // leaves the number unchanged, so it also serves the paid attempt below.
    const int gems = Gems();
    popup->CollectReward();
    StepSeconds(3.0);
    EXPECT_EQ(Gems(), gems) << "not finished: only the notice";
    EXPECT_EQ(Vip().ActiveVIPTaskIndex(), 0);
    popup->ClosePopUp();
    StepSeconds(1.0);

    // Finishes the task directly instead of winning three levels.
    Vip().P_Data->CurrentTaskCompleted = true;
    Subscriptions::SubscriptionVIPTaskButton::OpenTasks();
    Step(2);
    popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->CollectReward();
    // No frame passes between the two calls, as with a double tap; paying both would give 20.
    popup->CollectReward();
    StepSeconds(5.0);
    EXPECT_EQ(Gems() - gems, 10) << "the task's 10 gems, once";
    EXPECT_EQ(Vip().ActiveVIPTaskIndex(), 1);
    EXPECT_TRUE(popup->tasksUI[0]->tickObj->activeSelf());
}

}  // namespace
}  // namespace vip_test
