// The gem shop's VIP section as a player meets it on the map: it follows the gem packs once the pass can be had,
// its "become a VIP" opens the buy popup with the shop out of its way, and a bought pass turns it to "subscribed".
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/Shop/ShopUI.h"
#include "Subscriptions/Scripts/SubscriptionBuyPopUp.h"
#include "engine/core/GameObject.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/ArtifactDir.h"
#include "vip/VipTestSupport.h"

namespace shop_test {
namespace {

constexpr const char* ROWS = "PopupCanvas/GemShop/Window/List/Rows/";

class ShopVipSectionTest : public vip_test::VipTest {
protected:
    void OpenShop() {
        PopupCanvas::Show(PopupCanvas::PopupType::DIAMOND_SHOP);
        StepSeconds(1.0);
    }
    static engine::GameObject* Row(const std::string& path) { return engine::GameObject::Find(std::string(ROWS) + path); }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Row(path);
        return go != nullptr && go->activeInHierarchy();
    }
    void Tap(engine::GameObject* go) {
        const engine::Rect r = engine::RectTransform::Of(go)->WorldRect();
        engine::testing::InputDriver(host()).Tap({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
        Step(2);
    }
};

TEST_F(ShopVipSectionTest, BelowTheVipLevelTheShopHasNoSection) {
    Level(8);
    VisitMap(0.5);
    OpenShop();
    ASSERT_TRUE(Shown("RowGemSmall"));
    EXPECT_FALSE(Shown("VipSection"));
}

TEST_F(ShopVipSectionTest, TheSectionFollowsTheGemPacksAndItsButtonOpensTheBuyPopupOverTheMap) {
    Level(20);
    Vip().BuyPopUpShown();
    VisitMap(0.5);
    OpenShop();
    ASSERT_TRUE(Shown("VipSection/SubscriptionStore/BecomeVip"));
    EXPECT_FALSE(Shown("VipSection/SubscriptionStore/Subscribed"));
    const float small = engine::RectTransform::Of(Row("RowGemSmall"))->anchoredPosition().y;
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(Row("VipSection"))->anchoredPosition().y, small - 105.0f - 16.0f - 210.0f)
        << "under the last gem pack";
    engine::FindObjectOfType<engine::ScrollRect>()->SetVerticalNormalizedPosition(0.0f);
    StepSeconds(0.3);
    EXPECT_TRUE(host().SaveScreenshot((testsupport::ArtifactDir("screens") / "shop-vip-section.png").string()));

    Tap(Row("VipSection/SubscriptionStore/BecomeVip"));
    StepSeconds(1.0);
    EXPECT_FALSE(ShopUI::Instance()->IsOpen()) << "the shop steps aside for the popup beneath it";
    EXPECT_NE(engine::FindObjectOfType<Subscriptions::SubscriptionBuyPopUp>(), nullptr);

    BuyPass();
    OpenShop();
    EXPECT_TRUE(Shown("VipSection/SubscriptionStore/Subscribed"));
    EXPECT_FALSE(Shown("VipSection/SubscriptionStore/BecomeVip"));
}

}  // namespace
}  // namespace shop_test
