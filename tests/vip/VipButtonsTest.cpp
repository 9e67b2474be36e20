// The VIP buy buttons on the map and in the store: hidden on a fresh install until the daily buy popup has been
// seen once, then shown while the feature is open, a running pass too; the store's button shows or hides its frame
// and marks the running pass; a tap opens the buy popup.
#include "Subscriptions/Scripts/SubscriptionBuyButton.h"
#include "Subscriptions/Scripts/SubscriptionBuyPopUp.h"
#include "Subscriptions/Scripts/SubscriptionStoreBuyButton.h"
#include "engine/core/GameObject.h"
#include "vip/VipTestSupport.h"

namespace vip_test {
namespace {

using Subscriptions::SubscriptionBuyButton;
using Subscriptions::SubscriptionBuyPopUp;
using Subscriptions::SubscriptionPanel;
using Subscriptions::SubscriptionStoreBuyButton;

class VipButtonsTest : public VipTest {
protected:
    /// The store's button inside its frame, with its running-pass mark, under the map's popup parent.
    struct StoreButton {
        engine::GameObject* frame = nullptr;
        engine::GameObject* activated = nullptr;
        SubscriptionStoreBuyButton* button = nullptr;
    };
    StoreButton MakeStoreButton() {
        StoreButton store;
        store.frame = engine::GameObject::Create("VipFrame", ShowAdPopup::Instance()->GetUIParent());
        engine::GameObject* go = engine::GameObject::Create("VipButton", store.frame->transform());
        store.activated = engine::GameObject::Create("Activated", store.frame->transform(), false);
        store.button = go->AddComponent<SubscriptionStoreBuyButton>();
        store.button->ParentObject = store.frame;
        store.button->ActivatedButton = store.activated;
        Step(2);
        return store;
    }
    static SubscriptionBuyButton* MapButton() {
        for (SubscriptionBuyButton* button : engine::FindObjectsOfType<SubscriptionBuyButton>(true)) {
            if (dynamic_cast<SubscriptionStoreBuyButton*>(button) == nullptr) return button;
        }
        return nullptr;
    }
};

TEST_F(VipButtonsTest, BothButtonsWaitForTheFirstBuyPopupThenStayForARunningPass) {
    Level(20);
    Vip().BuyPopUpShown();  // today's showing is used: the visit opens no buy popup
    ASSERT_TRUE(VisitMap(0.5).empty());
    SubscriptionBuyButton* map = MapButton();
    ASSERT_NE(map, nullptr);
    StoreButton store = MakeStoreButton();
    EXPECT_FALSE(map->gameObject()->activeSelf()) << "a fresh install has not seen the buy popup";
    EXPECT_FALSE(store.frame->activeSelf());

    // The buy popup opened once (from elsewhere) and closed: both buttons show from now on.
    Vip().ShowSubscriptionBuyPopUp("store");
    Step();
    SubscriptionPanel::FindOpen<SubscriptionBuyPopUp>()->ClosePopUp();
    StepSeconds(1.0);
    EXPECT_TRUE(map->gameObject()->activeSelf());
    EXPECT_TRUE(store.frame->activeSelf());
    EXPECT_TRUE(store.button->gameObject()->activeSelf()) << "the store's button hides its frame, not itself";
    EXPECT_FALSE(store.activated->activeSelf());

    map->FireClick();
    Step();
    SubscriptionBuyPopUp* buy = SubscriptionPanel::FindOpen<SubscriptionBuyPopUp>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->source, "MapIcon");
    BuyPass();
    ASSERT_TRUE(Vip().IsWeeklySubscriptionActive());
    map->ShowBtn();
    EXPECT_TRUE(map->gameObject()->activeSelf()) << "a running pass keeps the button";
    store.frame->SetActive(false);
    store.frame->SetActive(true);
    EXPECT_TRUE(store.activated->activeSelf()) << "shown again, the store's button marks the running pass";

    store.button->HideBtn();
    EXPECT_FALSE(store.frame->activeSelf());
}

}  // namespace
}  // namespace vip_test
