// The daily quest as the player meets it on the map: the button from level 15, the screen's rows (mission words,
// counts, "Completed" with a full bar for a task past its target), the reward without a number for a single item,
// the collect button dimmed until every task is done, the claim that pays once and reads "Awarded", the wiggle
// of the map button while a finished quest waits, and yesterday's quest replaced when the screen opens after 04:00.
#include <string>

#include "rewards/RewardScreensSupport.h"
#include "Scripts/QuestWiggleAnimator.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Quest/ZorvQuestManager.h"
#include "ZorvLib/Lib/Quest/ZorvQuestUI.h"
#include "engine/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace rewards_test {
namespace {

using GiftType = GiftManager::GiftType;

class QuestScreenTest : public RewardScreensTest {
protected:
    /// Today's quest: 120 of 300 yellow bubbles, 41 of 40 stars, no bomb used yet; one booster as the reward.
    static ZorvQuest& SetQuest(GiftType reward = GiftType::BOMB, int quantity = 1) {
        ZorvQuest quest = ZorvQuest::ForDayOf(ZorvUnbiasedTime::Now());
        quest.tasks = {{ZorvQuestType::BUBBLE, "1", 120, 300},
                       {ZorvQuestType::STARS, "STARS", 41, 40},
                       {ZorvQuestType::BOOST, "Bomb", 0, 2}};
        quest.reward = GiftManager::GiftReward(reward, quantity);
        ZorvQuestManager::Instance()->activeQuest = quest;
        ZorvQuestManager::Instance()->Save();
        return *ZorvQuestManager::Instance()->activeQuest;
    }
    ZorvQuestUI* Open() {
        Tap(OnScreen("QuestButton"));
        Wait(0.6f);
        engine::GameObject* screen = OnScreen("RewardScreens/ZorvQuestUI");
        return screen != nullptr ? screen->GetComponent<ZorvQuestUI>() : nullptr;
    }
    static std::string Text(ZorvText* label) { return label->Get(); }
};

struct GateCase {
    const char* button;
    int level;
};

class MapButtonGateTest : public RewardScreensTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(MapButtonGateTest, TheButtonShowsFromItsLevelOn) {
    Progress(GetParam().level - 1);
    LoadMap();
    EXPECT_FALSE(OnScreen(GetParam().button)->activeSelf());
    Progress(GetParam().level);
    LoadMap();
    EXPECT_TRUE(OnScreen(GetParam().button)->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Buttons, MapButtonGateTest,
                         ::testing::Values(GateCase{"SpinWheelButton", 15}, GateCase{"QuestButton", 15},
                                           GateCase{"LocalGiftButton", 8}),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.button); });

TEST_F(QuestScreenTest, TheRowsShowEachTaskAndTheRewardWaitsForAllOfThem) {
    Progress(20);
    SetQuest();
    LoadMap();
    ZorvQuestUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->taskList.size(), 3u);
    EXPECT_EQ(Text(ui->taskList[0]->mission.get()), "Pop 300 Yellow Bubbles");
    EXPECT_EQ(Text(ui->taskList[0]->progress.get()), "120/300");
    EXPECT_NEAR(ui->taskList[0]->fill->fillAmount(), 0.4f, 1e-4f);
    EXPECT_EQ(Text(ui->taskList[1]->mission.get()), "Collect 40 Stars");
    EXPECT_EQ(Text(ui->taskList[1]->progress.get()), "Completed");
    EXPECT_EQ(ui->taskList[1]->fill->fillAmount(), 1.0f);
    EXPECT_EQ(Text(ui->taskList[2]->mission.get()), "Use 2 Bomb Boost");
    EXPECT_EQ(Text(ui->rewardQuantity.get()), "");
    EXPECT_EQ(Text(ui->collectWinText.get()), "Win");
    EXPECT_FALSE(ui->rewardButton->interactable());
    EXPECT_EQ(ui->rewardButton->GetComponent<engine::Image>()->color().r, ZorvQuestUI::DIMMED.r);
    EXPECT_EQ(Text(ui->footerText.get()), "Ending in 16:00:00");
    Shot("quest");
}

TEST_F(QuestScreenTest, AFinishedQuestWigglesTheButtonUntilItsRewardIsCollectedOnce) {
    Progress(20);
    ZorvQuest& quest = SetQuest(GiftType::GEMS, 6);
    for (ZorvQuestTask& task : quest.tasks) task.counter = task.endCounter;
    LoadMap();
    engine::GameObject* icon = OnScreen("QuestButton/Icon");
    Wait(1.0f);
    EXPECT_TRUE(icon->GetComponent<engine::Animator>()->enabled());
    Shot("quest-button-wiggle");

    ZorvQuestUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Text(ui->rewardQuantity.get()), "6");
    EXPECT_EQ(Text(ui->collectWinText.get()), "Collect");
    EXPECT_TRUE(ui->rewardButton->interactable());
    EXPECT_EQ(Text(ui->footerText.get()), "Next in 16:00:00");
    Shot("quest-complete");
    const int gems = map_test::OwnedGems();
    Tap(ui->rewardButton->gameObject());
    Wait(3.0f);
    EXPECT_EQ(map_test::OwnedGems(), gems + 6);
    EXPECT_EQ(Text(ui->collectWinText.get()), "Awarded");
    EXPECT_FALSE(ui->rewardButton->interactable());
    EXPECT_TRUE(ZorvQuestManager::Instance()->ActiveQuest().IsAwarded);
    // A second press pays nothing.
    ui->ClaimReward();
    EXPECT_EQ(map_test::OwnedGems(), gems + 6);

    Wait(1.0f);
    EXPECT_FALSE(icon->GetComponent<engine::Animator>()->enabled());
    EXPECT_EQ(icon->transform()->localRotation(), 0.0f);
    EXPECT_EQ(icon->transform()->localScale().x, 1.0f);
}

TEST_F(QuestScreenTest, OpeningAfterFourShowsTheNewDaysQuest) {
    Progress(20);
    const Zorv::DateTime yesterday = SetQuest().start;
    LoadMap();
    // 04:00:30 the next morning: the stored quest's day is over.
    engine::Clock::FreezeAtMs(START_UTC_MS + (16LL * 3600 + 30) * 1000);
    ZorvQuestUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    const ZorvQuest& shown = ZorvQuestManager::Instance()->ActiveQuest();
    EXPECT_TRUE(shown.IsActive());
    EXPECT_GT(shown.start, yesterday);
    int rows = 0;
    for (const auto& row : ui->taskList) rows += row->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(rows, static_cast<int>(shown.tasks.size()));
}

}  // namespace
}  // namespace rewards_test
