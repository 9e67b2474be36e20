// The shop's small components on their own: the rolling gem counter and the life counters, the popup router, the
// rows' sale count-up and badges, the map's product button, pack themes, the recommended-pack highlight, the
// restore button, and the coin store kit.
#include "ShopTestSupport.h"

#include "Scenes/ShopScreens.h"
#include "Scripts/AppConfig.h"
#include "Scripts/InMemoryMap.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/Shop/GemCounter.h"
#include "Scripts/Shop/IAPProductAdButton.h"
#include "Scripts/Shop/InAppItem.h"
#include "Scripts/Shop/LifeCounter.h"
#include "Scripts/Shop/MaxLifeCounter.h"
#include "Scripts/Shop/PackThemeItem.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/Shop/RestoreButtonIos.h"
#include "Scripts/Shop/SaleItem.h"
#include "Scripts/Shop/SetItemPosition.h"
#include "Scripts/Shop/ShopUI.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Lib/Currency/BuyDialogUsingGems.h"
#include "ZorvLib/Lib/Currency/CoinManager.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Particles/TemplateSpawner.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "platform/device/TestDevice.h"
#include "support/ParamNames.h"

namespace shop_test {
namespace {

using Ids = Zorv::ProductIds;

// The Text is added before T, so a component that looks for a label on its own object can find one
// as soon as it is created. Callers get the component back and reach the object through
// gameObject().
template <class T>
T* Labelled(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::Text>();
    return go->AddComponent<T>();
}

// One change of a count and the length its animation should have. The gem and the life counter
// tests share it, and `name` appears only in a failure message.
struct RollCase {
    const char* name;
    int from, to;
    float seconds;
};

TEST_F(ShopTest, TheGemCounterRollsForAHundredGemsASecondBetweenHalfASecondAndThree) {
    // A gain of 1000 would take 10 s and is held to 3, 60 gems take 0.6 s, and a loss of 10 would
    // take 0.1 s and is raised to 0.5. The size of the change counts, not its direction.
    for (const RollCase& c : {RollCase{"Thousand", 100, 1100, 3.0f}, RollCase{"Sixty", 100, 160, 0.6f},
                              RollCase{"Decrease", 500, 490, 0.5f}}) {
        EXPECT_FLOAT_EQ(GemCounter::RollSeconds(c.from, c.to), c.seconds) << c.name;
    }
    ItemManager::Instance()->SetGems(100);
    GemCounter* counter = Labelled<GemCounter>("Gems");
    Step();
    EXPECT_EQ(counter->Get(), "100");
    ItemManager::Instance()->SetGems(1100);
    // Thirty frames are half a second at 60 a second, so the 3 s roll from 100 to 1100 is still
    // under way when the next change comes.
    Step(30);
    // A second change during the roll rolls on from the first change's total, never back down.
    ItemManager::Instance()->SetGems(1200);
    // origValue holds the new total at once, while the text is still catching up with it.
    EXPECT_EQ(counter->origValue, 1200);
    // The new roll covers 100 gems in 1 s, so two frames add about 3 to 1100 and the text reads
    // near "1,103". Checking only the prefix leaves room for rounding.
    Step(2);
    const std::string rolling = counter->Get();
    EXPECT_TRUE(rolling.rfind("1,10", 0) == 0) << rolling;
    // With the two frames before, this makes 62, just past the end of the one-second roll.
    Step(60);
    EXPECT_EQ(counter->Get(), "1,200");
}

TEST_F(ShopTest, TheLifeCountersFollowTheLivesAndTheCap) {
    // The cases fit two seconds a life, held between 3 and 10: three lives give 6 s, one life is
    // raised from 2 s to 3, and eight are cut from 16 s to 10.
    for (const RollCase& c : {RollCase{"OneToFour", 1, 4, 6.0f}, RollCase{"ThreeToFour", 3, 4, 3.0f},
                              RollCase{"ZeroToEight", 0, 8, 10.0f}}) {
        EXPECT_FLOAT_EQ(LifeCounter::EffectSeconds(c.from, c.to), c.seconds) << c.name;
    }
    ItemManager* items = ItemManager::Instance();
    items->SpendLife(2);
    // LifeCounter writes through a ZorvText label, so it joins an object that already has one.
    LifeCounter* lives = Labelled<ZorvText>("Lives")->gameObject()->AddComponent<LifeCounter>();
    lives->showTotal = true;
    lives->Set();
    EXPECT_EQ(lives->label->Get(), "2/4");
    engine::GameObject* effect = engine::GameObject::Create("Effect", lives->transform());
    lives->spawner = effect->AddComponent<TemplateSpawner>();
    // Set() is not called after this: the counter must notice the added lives itself, both for its
    // label and for the effect's length.
    items->AddLife(2, false, false);
    EXPECT_EQ(lives->label->Get(), "4/4");
    EXPECT_FLOAT_EQ(lives->spawner->maxLife, 4.0f) << "two lives: two seconds each";
    MaxLifeCounter* cap = Labelled<MaxLifeCounter>("Cap");
    EXPECT_EQ(cap->Get(), "4");
    // showTotal is still on here, so infinite life has to hide the cap as well as the count.
    items->SetInfinite(30.0f);
    lives->Set();
    EXPECT_EQ(lives->label->Get(), "") << "infinite life hides the count";
}

// Builds the shop screens before each test body and gives them two frames to start, so that
// PopupCanvas has panels to route to.
class PopupRouterTest : public ShopTest {
protected:
    PopupRouterTest() {
        ShopScreens::Ensure();
        Step(2);
    }
};

TEST_F(PopupRouterTest, AnUnknownPopupOpensNothingAndEverySceneLoadShutsThePanels) {
    PopupCanvas::Show(PopupCanvas::PopupType::HOW_TO_PLAY);
    EXPECT_TRUE(log.Contains("Invalid popup:HOW_TO_PLAY"));
    // The panel has to be seen open first, otherwise finding it shut after the scene load would
    // prove nothing.
    PopupCanvas::Show(PopupCanvas::PopupType::LIFE_SHOP);
    Step(30);
    ASSERT_TRUE(PopupCanvas::Instance()->lifeShop->gameObject()->activeSelf());
    // The scene builds nothing, so the load itself must be what shuts the panel.
    engine::SceneRegistry::Register(7, "Empty", [] {});
    engine::SceneManager::LoadSceneNow(7);
    Step();
    EXPECT_FALSE(PopupCanvas::Instance()->lifeShop->gameObject()->activeSelf());
    EXPECT_TRUE(PopupCanvas::HasInstance()) << "kept across scenes";
    // The registry outlives the test body, so scene 7 is taken out again before another test
    // registers its own scenes.
    engine::SceneRegistry::Clear();
}

TEST_F(PopupRouterTest, OpeningTheShopCountsTheSaleAsSeenEvenWhenTheGateKeepsItShut) {
    RunSale(5);
    auto device = std::make_shared<platform::TestDevice>();
    platform::Device::SetCurrent(device);
    // The gate has to be up before the shop is asked for, because the test is about what Show does
    // while it is open.
    AgeGateManager::ShowAgeGate(Ids::GOLD_S);
    PopupCanvas::Show(PopupCanvas::PopupType::DIAMOND_SHOP);
    Step(30);
    EXPECT_FALSE(ShopUI::Instance()->IsOpen());
    EXPECT_TRUE(log.Contains("AgeGate is open. Closing ShopUI and BundleUI."));
    // An exact match with the current time works because the clock is frozen. If the key had not
    // been written, the MinValue default would come back and fail the comparison.
    EXPECT_EQ(Zorv::ZorvPlayerPrefs::GetDate(SaleManager::LastNowSaleKey, Zorv::DateTime::MinValue),
              Zorv::DateTime::UtcNow());
    platform::Device::SetCurrent(nullptr);
}

TEST_F(PopupRouterTest, WithoutASaleTheRowsShowAndTheBadgesStayHidden) {
    PopupCanvas::Show(PopupCanvas::PopupType::DIAMOND_SHOP);
    Step(60);
    ASSERT_TRUE(ShopUI::Instance()->IsOpen());
    for (const auto& host : ShopUI::Instance()->hosts) EXPECT_TRUE(host->activeSelf());
    for (const auto& badge : ShopUI::Instance()->saleObjs) EXPECT_FALSE(badge->activeSelf());
}

TEST_F(ShopTest, ARowCountsItsSaleUpForAsLongAsTheGemsSayWithinItsBounds) {
    // The count-up takes a second for each hundred gems: 150 give 1.5 s, while 600 would need 6 s
    // and stop at the upper bound of 4.
    EXPECT_FLOAT_EQ(InAppItem::CountSeconds(150), 1.5f);
    EXPECT_FLOAT_EQ(InAppItem::CountSeconds(250), 2.5f);
    EXPECT_FLOAT_EQ(InAppItem::CountSeconds(600), 4.0f);
    RunSale(10);
    InAppItem* row = Labelled<InAppItem>("Row");
    row->count = Labelled<ZorvText>("Count");
    row->hangerDiscount = Labelled<ZorvText>("Badge")->gameObject()->AddComponent<SaleItem>();
    row->SetBillingId(Ids::GOLD_L);
    Step(30);
    row->Refresh();
    // 250 frames are a little over 4 s, longer than the longest count-up, so the text has reached
    // its final number when it is read.
    Step(250);
    // Enabled, given its product and refreshed again within 2 s: each refresh starts its own count-up.
    EXPECT_EQ(row->saleAnimations, 3);
    // The percentage is listed by product: GOLD_L has 15 here although the sale was made with 10.
    EXPECT_EQ(SaleManager::Instance()->salePercentageList.at(Ids::GOLD_L), 15) << "what its badge showed";
    EXPECT_EQ(row->count->Get(), "120");
}

TEST_F(ShopTest, ABadgeShowsOnlyAPositiveValueDuringASale) {
    // The result is unused; the call makes sure the manager exists before the badge asks whether a
    // sale is running.
    SaleManager::Instance();
    SaleItem* badge = Labelled<ZorvText>("Badge")->gameObject()->AddComponent<SaleItem>();
    badge->SetSale(12);
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "no sale";
    RunSale(10);
    // With the sale now running, only the zero can keep the badge hidden, so the two conditions
    // are tested apart.
    badge->SetSale(0);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    badge->SetSale(12);
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_EQ(badge->GetComponent<ZorvText>()->Get(), "12%");
}

TEST_F(ShopTest, TheProductButtonWaitsForLevelEightAndTagsItsProduct) {
    UnlockUpTo(7);
    // Created inactive so that the button's image and tag are in place before SetActive(true) lets
    // it run its enabling code.
    engine::GameObject* go = engine::GameObject::Create("ProductButton", nullptr, false);
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<IAPProductAdButton>();
    engine::GameObject* badge = engine::GameObject::Create("Badge", go->transform());
    button->remainingTime = Labelled<UnicodeManualText>("Tag");
    button->remainingTime->transform()->SetParent(badge->transform());
    go->SetActive(true);
    EXPECT_FALSE(go->activeSelf()) << "below level 8";
    UnlockUpTo(8);
    // The level is judged when the button is enabled. Raising the unlocked level does not bring it
    // back, so it has to be activated again.
    go->SetActive(true);
    ASSERT_TRUE(go->activeSelf());
    EXPECT_FALSE(button->productToShow.empty());
    const std::string tag = button->remainingTime->Get();
    // The tag depends on which product the button picked, so any of the four texts is accepted.
    EXPECT_TRUE(tag == "Coins" || tag == "Love" || tag == "Sale" || tag == "Try me!") << tag;
    // The button also publishes its choice in the in-memory map, which must agree with the product
    // it shows.
    EXPECT_EQ(InMemoryMap::Instance()->Get<std::string>("ProductButton"), button->productToShow);
}

TEST_F(ShopTest, PackThemesHighlightsAndTheRestoreButtonFollowTheirTables) {
    PackThemeItem* theme = engine::GameObject::Create("Theme")->AddComponent<PackThemeItem>();
    theme->gameObject()->AddComponent<engine::Image>();
    theme->premiumCol = engine::Color::FromBytes(200, 40, 40);
    theme->isColor = true;
    theme->SetTheme(PackThemeItem::PackType::PREMIUM);
    EXPECT_EQ(theme->GetComponent<engine::Image>()->color(), theme->premiumCol);
    // NONE has neutral answers, a white tint and no sprite name, so an item without a theme keeps
    // its own look.
    EXPECT_EQ(theme->GetColor(PackThemeItem::PackType::NONE), engine::Color::white());
    EXPECT_EQ(theme->GetSprite(PackThemeItem::PackType::NONE), "");

    // GOLD_S and GOLD_M share one offset, and an id outside the table falls back to -110, the same
    // as GOLD_XL.
    const std::vector<std::pair<const char*, float>> offsets = {{Ids::GOLD_S, 262.0f}, {Ids::GOLD_M, 262.0f},
                                                                {Ids::GOLD_L, 75.0f}, {Ids::GOLD_XL, -110.0f},
                                                                {Ids::GOLD_XXL, -340.0f}, {"Other", -110.0f}};
    for (const auto& [id, bottom] : offsets) EXPECT_FLOAT_EQ(SetItemPosition::BottomOffsetOf(id), bottom) << id;

    auto device = std::make_shared<platform::TestDevice>();
    platform::Device::SetCurrent(device);
    engine::Ref<engine::GameObject> android = engine::GameObject::Create("RestoreAndroid");
    android->AddComponent<RestoreButtonIos>();
    // The platform changes between the two AddComponent calls without a frame in between, so each
    // button must read it as it is added. The Refs then tell whether the object still lives, which
    // a raw pointer could not.
    device->platform = platform::RuntimePlatform::IPhonePlayer;
    engine::Ref<engine::GameObject> ios = engine::GameObject::Create("RestoreIos");
    ios->AddComponent<RestoreButtonIos>();
    Step(2);
    EXPECT_FALSE(android) << "removes itself on Android";
    EXPECT_TRUE(ios);
    platform::Device::SetCurrent(nullptr);
}

TEST_F(ShopTest, TheCoinStoreKeepsItsOwnCountAndItsDialogPaysFromIt) {
    // The coin count is kept in PlayerPrefs, so the manager is reset at both ends to keep other
    // tests' coins out and these from leaking.
    Zorv::CoinManager::ResetForTests();
    Zorv::CoinManager* coins = Zorv::CoinManager::Instance();
    EXPECT_EQ(coins->GetCoins(), Zorv::CoinManager::STARTING_COINS);
    coins->Set(0);
    EXPECT_EQ(coins->GetCoins(), 10) << "the count cannot be set to 0";
    coins->Add(5);
    // 10 and 5 make 15, already stored without a separate save; taking 16 is then refused because
    // it is more than the count.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Zorv::CoinManager::COINS_KEY, 0), 15);
    EXPECT_FALSE(coins->Subtract(16));
    coins->hasInfiniteCoins = true;
    // Infinite mode accepts a price far above the 15 held, and the Add and Set that follow must
    // leave the stored count alone.
    EXPECT_TRUE(coins->Subtract(500));
    coins->Add(5);
    coins->Set(3);
    coins->hasInfiniteCoins = false;
    EXPECT_EQ(coins->GetCoins(), 15) << "infinite mode changes nothing";

    engine::GameObject* go = engine::GameObject::Create("BuyDialogUsingGems");
    auto* dialog = go->AddComponent<Zorv::BuyDialogUsingGems>();
    std::vector<bool> results;
    dialog->Result = [&results](bool bought) { results.push_back(bought); };
    dialog->Show("Sale", "Coins", "A bag of coins", 10);
    // The price of 10 comes off the 15 coins left above, leaving 5.
    dialog->Purchased();
    EXPECT_EQ(coins->GetCoins(), 5);
    dialog->Closed();
    // Purchased and Closed both call Result, so the list holds true for the purchase and then
    // false for the closing.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_FALSE(go->activeSelf()) << "gone at once";
    Zorv::CoinManager::ResetForTests();
}

}  // namespace
}  // namespace shop_test
