// The magic wheel's spin cycle: the first opening's free spin on its 24-hour timer, the bought spins' rising
// prices and the gem shop when gems are short, the price index back to 0 with the next free spin, and a turn that
// spends the spin and hands the prize of the section the wheel stopped in to the gifts.
#include <string>
#include <vector>

#include "gifts/GiftTestSupport.h"
#include "Scripts/AppConfig.h"
#include "Scripts/SpinWheelUI.h"
#include "engine/storage/ObscuredPrefs.h"

namespace gifts_test {
namespace {

class SpinWheelTest : public GiftTest {
protected:
    SpinWheelUI* Open() {
        if (screen == nullptr) {
            engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("SpinWheelUI");
            go->SetActive(false);
            engine::GameObject* wheelGo = engine::GameObject::Create<engine::RectTransform>("Wheel", go->transform());
            engine::GameObject* image =
                engine::GameObject::Create<engine::RectTransform>("WheelImage", wheelGo->transform());
            auto* wheel = wheelGo->AddComponent<Zorv::LuckyWheel>();
            wheel->wheelImage = image->GetComponent<engine::RectTransform>();
            screen = go->AddComponent<SpinWheelUI>();
            screen->wheel = wheel;
        }
        screen->gameObject()->SetActive(true);
        host().Step();
        return screen;
    }
    void Close() {
        screen->gameObject()->SetActive(false);
        host().Step();
    }
    int Price() { return screen->GetSpinPrice(); }

    SpinWheelUI* screen = nullptr;
};

TEST_F(SpinWheelTest, TheFirstOpeningGivesAFreeSpinAndStartsTheDayTimer) {
    ItemManager::Spins = 0;
    Open();
    EXPECT_EQ(ItemManager::Spins, 1);
    EXPECT_EQ(screen->buyIndex, 0);
    EXPECT_TRUE(screen->wheel->CanSpin);
    const double left = Zorv::ZorvEventManager::Instance()->GetTimeRemaining(SpinWheelUI::MY_EVENT_KEY).TotalSeconds();
    EXPECT_NEAR(left, 24 * 3600.0, 1.0);
    // Opening again the same day adds nothing.
    Close();
    Open();
    EXPECT_EQ(ItemManager::Spins, 1);
}

TEST_F(SpinWheelTest, BoughtSpinsCostMoreEachTimeAndTheNextFreeSpinResetsThePrice) {
    ItemManager::Spins = 0;
    Open();
    ItemManager::Spins = 0;  // the free spin used
    items->AddGems(1000, ReasonLabel::Purchased);
    StepSeconds(1.0);
    // The factor follows the gems held, so each price is read against the factor of its moment.
    const int bases[] = {4, 8, 12, 16, 20, 20};
    std::vector<int> prices, expected;
    for (int base : bases) {
        expected.push_back(static_cast<int>(AppConfig::ConfigAdjustFactor() * static_cast<float>(base)));
        prices.push_back(Price());
        const int gems = ItemManager::Gems;
        screen->BuySpinClicked();
        EXPECT_EQ(ItemManager::Gems, gems - prices.back());
        ItemManager::Spins = 0;
    }
    EXPECT_EQ(prices, expected);
    EXPECT_EQ(engine::ObscuredPrefs::GetInt(SpinWheelUI::BUY_INDEX_KEY, -1), 6);

    // A day later the free spin is back and the price with it.
    Close();
    Advance(24 * 3600.0 + 1.0);
    Open();
    EXPECT_EQ(ItemManager::Spins, 1);
    EXPECT_EQ(screen->buyIndex, 0);
    EXPECT_EQ(engine::ObscuredPrefs::GetInt(SpinWheelUI::BUY_INDEX_KEY, -1), 0);
}

TEST_F(SpinWheelTest, AnIndexPastTheTableIsPricedAsTheLastAndShortGemsOpenTheShop) {
    ItemManager::Spins = 0;
    Open();
    ItemManager::Spins = 0;
    screen->buyIndex = 40;
    EXPECT_EQ(Price(), static_cast<int>(AppConfig::ConfigAdjustFactor() * 20.0f));
    EXPECT_EQ(screen->buyIndex, 14);
    ItemManager::Gems = 0;
    screen->BuySpinClicked();
    EXPECT_EQ(ItemManager::Spins, 0);
    EXPECT_EQ(engine::ObscuredPrefs::GetInt(SpinWheelUI::BUY_INDEX_KEY, -1), 0);
}

TEST_F(SpinWheelTest, ATurnSpendsTheSpinAndPaysThePrizeOfTheSectionItStoppedIn) {
    ItemManager::Spins = 0;
    Open();
    Zorv::LuckyWheel* wheel = screen->wheel.get();
    int reported = -1;
    wheel->TapDown();
    wheel->TapUp();
    ASSERT_TRUE(host().StepUntil([&] { return !wheel->isRotating() && screen->isWheelSpinning == false &&
                                              ItemManager::Spins == 0; }, 60 * 30));
    reported = Zorv::LuckyWheel::SectionAt(wheel->GetAngle());
    // The pick never lands on the two sections it leaves out.
    EXPECT_NE(reported, 5);
    EXPECT_NE(reported, 7);
    EXPECT_GT(log.Count("OnWheelFinished.Reward: " + std::string(Zorv::ZorvEnum::ToText(screen->GetPrize(reported)))),
              0);
}

TEST_F(SpinWheelTest, SectionLookupsLogUnknownKindsAndSections) {
    Open();
    EXPECT_EQ(screen->GetSection(GiftType::PEEK), 0);
    EXPECT_GT(log.Count("SpinWheelUI.GetSection : Invalid GiftType: PEEK"), 0);
    EXPECT_EQ(screen->GetPrize(9), GiftType::GEMS);
    EXPECT_GT(log.Count("SpinWheelUI.GetPrize : Invalid section: 9"), 0);
    for (int s = 0; s < 8; ++s) EXPECT_EQ(screen->GetSection(screen->GetPrize(s)), s);
    // The life prize fills the lives up, and gives one at least.
    ItemManager::Lifes = ItemManager::CapOfLife;
    EXPECT_EQ(SpinWheelUI::GetMyQuantity(GiftType::LIFE), 1);
}

}  // namespace
}  // namespace gifts_test
