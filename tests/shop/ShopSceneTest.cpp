// The shop in the real home scene: the gem counter opens the gem shop with its rows, prices, badges and footer; a
// row's tap goes through the parental gate's number pad to the sandbox store and the grant, and the counter rolls
// to the new total; the lives counter opens the life shop, which sells a full set for gems.
#include "ShopTestSupport.h"

#include "Scenes/HomeScene.h"
#include "Scenes/ShopScreens.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Shop/AgeGateUI.h"
#include "Scripts/Shop/BuyDialog.h"
#include "Scripts/Shop/BuyLifeUI.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/Shop/SaleItem.h"
#include "Scripts/Shop/ShopUI.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "platform/device/TestDevice.h"
#include "platform/rate/SandboxRatePrompt.h"

namespace shop_test {
namespace {

using Ids = Zorv::ProductIds;
// Paths from the canvas down. They are plain C strings, so one side has to become a std::string
// before a row's path can be added.
constexpr const char* SHOP = "PopupCanvas/GemShop/Window";
constexpr const char* PAD = "PopupCanvas/AgeGate/AgeGatePanel/Window";

// Runs each test in the real home scene and reaches its objects by path, so renaming an object
// there breaks these tests.
class ShopSceneTest : public ShopTest {
protected:
    ShopSceneTest() {
        // The builder must be registered under index 3 before that index is loaded. The steps
        // afterwards let the scene settle before the first tap.
        engine::SceneRegistry::Register(3, "Home", &HomeScene::Build);
        engine::SceneManager::LoadSceneNow(3);
        Step(30);
    }
    // The registry and the current device are static and outlive the fixture. Resetting them here
    // also covers a test that an assertion ended early.
    ~ShopSceneTest() override {
        engine::SceneRegistry::Clear();
        platform::Device::SetCurrent(nullptr);
    }

    // Taps the middle of the object's rectangle through the input driver instead of calling its
    // handler, so the touch takes the player's way. A missing or inactive object gives false and
    // fails the caller's assertion.
    bool TapUi(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        if (go == nullptr || !go->activeInHierarchy()) return false;
        const engine::Rect r = engine::RectTransform::Of(go)->WorldRect();
        engine::testing::InputDriver(host()).Tap({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
        return true;
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        // A missing object gives its path as the text, so the failed comparison names what was not
        // found.
        return go != nullptr ? go->GetComponent<engine::Text>()->text() : "<missing " + path + ">";
    }
    // Missing and hidden both give false; where the difference matters, a test has to look the
    // object up itself.
    static bool Active(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go != nullptr && go->activeInHierarchy();
    }
};

TEST_F(ShopSceneTest, TheGemCounterOpensTheShopWithItsPricesAndDuringASaleItsBadges) {
    // The sale starts before the shop opens, so the rows are shown with it from the beginning.
    RunSale(10, 45);
    ASSERT_TRUE(TapUi("HomeCanvas/Gems"));
    // Long enough for the counts to finish rolling; read sooner, a row could still show a number
    // on the way to 120.
    Step(300);
    ASSERT_TRUE(ShopUI::Instance()->IsOpen());
    EXPECT_EQ(TextAt(std::string(SHOP) + "/List/Rows/RowGemLarge/Price/Label"), "$9.99");
    EXPECT_TRUE(Active(std::string(SHOP) + "/List/Rows/RowGemLarge/SaleHolder/Sale"));
    // 105 gems with the 10 % sale make 115, which is 15 % above a base of 100. The small pack goes
    // from 20 to 22 and so shows the plain 10 %.
    EXPECT_EQ(TextAt(std::string(SHOP) + "/List/Rows/RowGemLarge/SaleHolder/Sale/Label"), "15%");
    EXPECT_EQ(TextAt(std::string(SHOP) + "/List/Rows/RowGemSmall/SaleHolder/Sale/Label"), "10%");
    // The badge's 15 % on 105 gems is 120.75, cut to 120; the row below it keeps the 105 from
    // before the sale.
    EXPECT_EQ(TextAt(std::string(SHOP) + "/List/Rows/RowGemLarge/Count"), "120") << "counted up to what the badge grants";
    EXPECT_EQ(TextAt(std::string(SHOP) + "/List/Rows/RowGemLarge/PreSaleCount"), "105");
    EXPECT_EQ(TextAt(std::string(SHOP) + "/Footer/Label"), " Sale ends in 45:00") << "the device clock stands still";
    EXPECT_TRUE(Screenshot("shop-sale.png"));
    EXPECT_FALSE(Active(std::string(SHOP) + "/RestoreButton")) << "only iOS restores by hand";

    // The bundle panel replaces the shop.
    ASSERT_TRUE(TapUi(std::string(SHOP) + "/BundleButton"));
    Step(30);
    EXPECT_TRUE(Active("PopupCanvas/BundlePanel"));
    // The sale is still running, and the bundle's gems stay as they are.
    EXPECT_EQ(TextAt("PopupCanvas/BundlePanel/Window/RowUltraBundle/Count"), "850");
    EXPECT_TRUE(Screenshot("shop-bundles.png"));
}

TEST_F(ShopSceneTest, ARowBuysThroughTheGateAndTheStoreAndTheCounterRollsToTheNewTotal) {
    auto device = std::make_shared<platform::TestDevice>();
    platform::Device::SetCurrent(device);
    PopupCanvas::Show(PopupCanvas::PopupType::DIAMOND_SHOP);
    Step(60);
    ASSERT_TRUE(TapUi(std::string(SHOP) + "/List/Rows/RowGemMedium"));
    Step(30);
    AgeGateUI* gate = engine::FindObjectOfType<AgeGateUI>();
    ASSERT_TRUE(gate->IsOpen());
    EXPECT_FALSE(ShopUI::Instance()->IsOpen()) << "the shop steps aside for the gate";
    // The tap alone must not reach the store: the request waits for the right answer.
    EXPECT_EQ(Traced("purchase"), 0);
    // Types the answer from its first digit to its last: 12 would tap Key1 and then Key2.
    for (char digit : std::to_string(gate->correctAnswer)) {
        ASSERT_TRUE(TapUi(std::string(PAD) + "/Key" + digit));
        Step(8);
    }
    EXPECT_TRUE(Screenshot("shop-gate.png"));
    ASSERT_TRUE(TapUi(std::string(PAD) + "/KeyOK"));
    Step(3);
    EXPECT_FALSE(gate->IsOpen());
    // Exactly one request, under the store's SKU for the row that was tapped.
    EXPECT_EQ(Traced("purchase " + Sku(Ids::GOLD_M)), 1);
    // The counter's label runs behind the real total, so it gets time to roll up before both are
    // compared with 51.
    Step(300);
    EXPECT_EQ(Gems(), 51);
    EXPECT_EQ(TextAt("HomeCanvas/Gems/Count"), "51");
}

TEST_F(ShopSceneTest, AnOfferShowsItsPriceAndTheLifeShopRefillsForGems) {
    ASSERT_NE(BuyDialog::Instance()->BuyItem(Ids::GOLD_L), nullptr);
    Step(40);
    EXPECT_TRUE(Screenshot("shop-buy-dialog.png"));
    OpenDialogs()[0]->ButtonClicked("");
    Step(40);

    // Spends whatever lives there are, as the text about being out of lives and the refusal below
    // both need 0.
    ItemManager::Instance()->SpendLife(ItemManager::Lifes);
    // One below the price of 10 that the window shows.
    ItemManager::Instance()->SetGems(9);
    ASSERT_TRUE(TapUi("HomeCanvas/Lives"));
    Step(40);
    BuyLifeUI* shop = engine::FindObjectOfType<BuyLifeUI>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(TextAt("PopupCanvas/LifeShop/Window/Description"), "Oh no, you are out of lives !");
    EXPECT_EQ(TextAt("PopupCanvas/LifeShop/Window/BuyButton/Cost"), "10");
    EXPECT_TRUE(Screenshot("shop-lives.png"));
    shop->BuyLife();
    Step(60);
    EXPECT_TRUE(ShopUI::Instance()->IsOpen()) << "one gem short: the gem shop opens";
    // The refused purchase must not give lives first and ask for gems afterwards.
    EXPECT_EQ(ItemManager::Lifes, 0);
    // The gem shop that the refusal opened is closed before the second try.
    ShopUI::Instance()->Close();
    // Exactly the price: having just enough gems is enough, and the total ends at 0.
    ItemManager::Instance()->SetGems(10);
    shop->BuyLife();
    EXPECT_EQ(ItemManager::Lifes, ItemManager::CapOfLife);
    EXPECT_EQ(ItemManager::Gems, 0);
    Step(90);
    EXPECT_FALSE(Active("PopupCanvas/LifeShop")) << "closed a second later";
}

// The list stacks what is shown with no hole where a row is left out.
float RowY(const std::string& row) {
    engine::GameObject* go = engine::GameObject::Find(std::string(SHOP) + "/List/Rows/" + row);
    // A missing row gets a height far outside the list, so a comparison with a real position fails
    // instead of crashing.
    return go != nullptr ? engine::RectTransform::Of(go)->anchoredPosition().y : 1.0e9f;
}

TEST_F(ShopSceneTest, WhileARatingIsDueTheListEndsWithGemsForRatingTheGame) {
    // Takes the place of the platform's rating prompt and records the calls made to it, which the
    // last check reads.
    auto prompt = std::make_shared<platform::SandboxRatePrompt>();
    platform::RatePrompt::SetCurrent(prompt);
    // This progress is what makes a rating due; the next test leaves it out and finds no such row.
    UnlockUpTo(30);
    ASSERT_TRUE(TapUi("HomeCanvas/Gems"));
    Step(60);
    const std::string rows = std::string(SHOP) + "/List/Rows/";
    EXPECT_FALSE(Active(rows + "RowLevelUp")) << "no level is being played";
    EXPECT_FALSE(Active(rows + "VipSection")) << "the VIP popups cannot open on the home screen";
    ASSERT_TRUE(Active(rows + "RateRow"));
    // Heights get smaller down the list, so the first row sits at -135. A gap kept for the hidden
    // rows would push it lower.
    EXPECT_FLOAT_EQ(RowY("RowGemExtraExtraLarge"), -30.0f - 105.0f) << "the first shown row starts the list";
    EXPECT_FLOAT_EQ(RowY("RateRow"), RowY("RowGemSmall") - 226.0f) << "right under the last gem pack";
    // The reward is one of three amounts, so each of them is accepted.
    const std::string offer = TextAt(rows + "RateRow/Reward/Amount");
    EXPECT_TRUE(offer == "4" || offer == "5" || offer == "6") << offer;

    // 0 is the bottom of the scroll view. The rate row is the last one, and the tap goes to its
    // place on the screen, so it has to be scrolled into view first.
    engine::FindObjectOfType<engine::ScrollRect>()->SetVerticalNormalizedPosition(0.0f);
    Step(10);
    EXPECT_TRUE(Screenshot("shop-rate-row.png"));
    ASSERT_TRUE(TapUi(rows + "RateRow"));
    Step(2);
    EXPECT_EQ(prompt->trace.back(), "OpenRatingPage");
    platform::RatePrompt::SetCurrent(nullptr);
}

TEST_F(ShopSceneTest, WithNoRatingDueTheRateRowRemovesItself) {
    ASSERT_TRUE(TapUi("HomeCanvas/Gems"));
    Step(60);
    // Looks for the object itself, because Active would also be false for a row that is merely
    // hidden.
    EXPECT_EQ(engine::GameObject::Find(std::string(SHOP) + "/List/Rows/RateRow"), nullptr);
    // Shows that the list was built, so the missing rate row is not just the sign of an empty
    // shop.
    EXPECT_TRUE(Active(std::string(SHOP) + "/List/Rows/RowGemSmall"));
}

}  // namespace
}  // namespace shop_test
