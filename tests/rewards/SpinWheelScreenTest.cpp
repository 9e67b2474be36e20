// The magic wheel as the player meets it on the map: the button from level 15 (announced on the visit that unlocks
// it), the screen made on the first tap with the day's free spin, a press held on the wheel that turns it until it
// rests on the drawn prize, the close button locked from the press until the prize has landed, then the price of
// a bought spin and the countdown to the next free one.
#include <string>

#include "rewards/RewardScreensSupport.h"
#include "Scripts/ItemManager.h"
#include "Scripts/SpinWheelButton.h"
#include "Scripts/SpinWheelUI.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLuckyWheel/LuckyWheel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace rewards_test {
namespace {

class SpinWheelScreenTest : public RewardScreensTest {
protected:
    SpinWheelUI* Open() {
        Tap(OnScreen("SpinWheelButton"));
        Wait(0.5f);
        engine::GameObject* screen = OnScreen("RewardScreens/SpinWheelUI");
        return screen != nullptr ? screen->GetComponent<SpinWheelUI>() : nullptr;
    }
    static engine::GameObject* Part(SpinWheelUI* ui, const std::string& path) {
        engine::Transform* found = ui->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
};

TEST_F(SpinWheelScreenTest, TheButtonWaitsForLevelFifteenAndAnnouncesTheWheelOnce) {
    Progress(14);
    LoadMap();
    EXPECT_FALSE(OnScreen("SpinWheelButton")->activeSelf());

    Win(14);
    LoadMap();
    Wait(1.0f);
    ASSERT_TRUE(OnScreen("SpinWheelButton")->activeSelf());
    auto* dialog = engine::GameObject::FindObjectOfType<ZorvDialogUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleText->text(), "Magic Wheel");
    EXPECT_EQ(dialog->mainText->text(), "Find me and collect your free gift!");
    EXPECT_FALSE(Map()->IsPlayDialogOpen());
}

TEST_F(SpinWheelScreenTest, AHeldPressTurnsTheWheelOntoThePrizeAndTheScreenLocksUntilItLands) {
    Progress(20);
    LoadMap();
    SpinWheelUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // The first opening brings the day's free spin and arms the wheel.
    EXPECT_EQ(ItemManager::Spins, 1);
    EXPECT_TRUE(ui->wheel->CanSpin);
    EXPECT_TRUE(Part(ui, "Window/CanSpinHint")->activeSelf());
    EXPECT_FALSE(Part(ui, "Window/Footer")->activeSelf());
    Shot("spin-wheel");
    const int armed = static_cast<int>(ui->wheel->targetAngle / Zorv::LuckyWheel::SECTION_DEGREES);
    const int gemsBefore = map_test::OwnedGems();
    const int livesBefore = ItemManager::Lifes;

    Hold(Part(ui, "Window/Wheel/WheelImage"), 1.0f);
    EXPECT_TRUE(ui->isWheelSpinning);
    EXPECT_FALSE(ui->closeBtn->interactable());
    Wait(1.5f);
    Shot("spin-wheel-turning");
    ASSERT_TRUE(WaitUntil([&] { return !ui->wheel->isRotating() && !ui->isWheelSpinning; }, 20.0f));
    // The wheel rests where it was armed, and its picture of that section is the one under the pointer.
    EXPECT_EQ(Zorv::LuckyWheel::SectionAt(ui->wheel->GetAngle()), armed);
    EXPECT_EQ(ItemManager::Spins, 0);
    EXPECT_FALSE(ui->closeBtn->interactable());
    Shot("spin-wheel-prize");

    // The prize flies to its counter, then the screen may close again.
    ASSERT_TRUE(WaitUntil([&] { return ui->closeBtn->interactable(); }, 10.0f));
    const bool paid = map_test::OwnedGems() > gemsBefore || ItemManager::Lifes > livesBefore ||
                      ui->GetPrize(armed) != SpinWheelUI::GiftType::GEMS;
    EXPECT_TRUE(paid);
    Wait(1.0f);
    EXPECT_TRUE(Part(ui, "Window/BuySpin")->activeSelf());
    EXPECT_EQ(ui->buySpinPrice->Get(), "4");
    EXPECT_TRUE(Part(ui, "Window/Footer")->activeSelf());
    EXPECT_EQ(ui->nextFreeSpinText->Get(), "Next Free Spin in 24:00:00");
    Shot("spin-wheel-after");
    engine::Clock::FreezeAtMs(START_UTC_MS + 3'600'000);
    Wait(1.0f);
    EXPECT_EQ(ui->nextFreeSpinText->Get(), "Next Free Spin in 23:00:00");

    Tap(Part(ui, "Window/CloseButton"));
    Wait(0.5f);
    EXPECT_FALSE(ui->gameObject()->activeSelf());
}

TEST_F(SpinWheelScreenTest, ABoughtSpinArmsTheWheelAndTheNextCostsMore) {
    Progress(20);
    LoadMap();
    SpinWheelUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Today's free spin is used up elsewhere: the screen offers a bought one.
    ItemManager::Instance()->SpendSpin(1);
    ui->gameObject()->SetActive(false);
    ui->gameObject()->SetActive(true);
    Wait(0.5f);
    ASSERT_TRUE(Part(ui, "Window/BuySpin")->activeSelf());
    ItemManager::Instance()->AddGems(30, ReasonLabel::AdminGift);
    Wait(1.0f);
    Tap(Part(ui, "Window/BuySpin/Button"));
    Wait(0.5f);
    EXPECT_EQ(ItemManager::Spins, 1);
    EXPECT_EQ(ItemManager::Gems, 26);
    EXPECT_TRUE(ui->wheel->CanSpin);
    EXPECT_EQ(ui->GetSpinPrice(), 8);
}

}  // namespace
}  // namespace rewards_test
