// The VIP pass's help, terms and failure popups as a player reaches them on the map: the help with the store's
// weekly cost (an empty one without a store), the terms' link opened by a tap on it, a pass purchase the store
// does not complete told by the VIP failure popup (not the common dialog), its retry, the common dialog where no
// VIP popup can stand, and another product's failure after a pass request the store never saw.
#include <optional>

#include "Scripts/Purchasing/IAPManager.h"
#include "Scripts/Purchasing/ZorvBillingExtensions.h"
#include "Subscriptions/Scripts/SubscriptionBuyPopUp.h"
#include "Subscriptions/Scripts/SubscriptionHelpPopUp.h"
#include "Subscriptions/Scripts/SubscriptionPaymentFailedPopup.h"
#include "Subscriptions/Scripts/SubscriptionTOSPopUp.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/browser/Browser.h"
#include "platform/browser/SandboxBrowser.h"
#include "support/ParamNames.h"
#include "vip/VipTestSupport.h"

namespace vip_test {
namespace {

using Subscriptions::SubscriptionBuyPopUp;
using Subscriptions::SubscriptionHelpPopUp;
using Subscriptions::SubscriptionPanel;
using Subscriptions::SubscriptionPaymentFailedPopup;
using Outcome = platform::SandboxOutcome;

class VipPopupsTest : public VipTest {
protected:
    /// The first visit of the map at level 20 opens the daily buy popup.
    SubscriptionBuyPopUp* BuyPopupOnTheMap() {
        Level(20);
        EXPECT_EQ(VisitMap(1.5), std::vector<std::string>{"VipBuy"});
        return SubscriptionPanel::FindOpen<SubscriptionBuyPopUp>();
    }
    /// Taps the button at `path` under the popup's root.
    static bool Tap(engine::Component* popup, const std::string& path) {
        engine::Transform* at = popup->transform()->Find(path);
        auto* button = at != nullptr ? at->gameObject()->GetComponent<Zorv::ZorvButtonInteractable>() : nullptr;
        if (button == nullptr) return false;
        button->FireClick();
        return true;
    }
    static int CommonDialogs() {
        int open = 0;
        for (ZorvDialogUI* dialog : engine::FindObjectsOfType<ZorvDialogUI>()) open += dialog->isClosing() ? 0 : 1;
        return open;
    }
    static std::string Shown(engine::Component* popup, const std::string& path) {
        engine::Transform* at = popup->transform()->Find(path);
        auto* text = at != nullptr ? at->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("(no text at ") + path + ")";
    }
};

TEST_F(VipPopupsTest, TheHelpButtonOfTheBuyPopupShowsThePerksAndTheStoresWeeklyCost) {
    SubscriptionBuyPopUp* buy = BuyPopupOnTheMap();
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(Tap(buy, "Window/HelpButton"));
    StepSeconds(1.0);
    SubscriptionHelpPopUp* help = SubscriptionPanel::FindOpen<SubscriptionHelpPopUp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Shown(help, "Window/Cost"), "Cost is " + Zorv::BillingManager::GetPrice(SubscriptionManager::WEEKLY_PASS));
    EXPECT_EQ(Shown(help, "Window/Cost").substr(0, 9), "Cost is $");
    EXPECT_EQ(Shown(help, "Window/Perk2/Text"), "2 free continue per day, cannot be stacked");
    ASSERT_TRUE(Tap(help, "Window/OkButton"));
    StepSeconds(1.0);
    EXPECT_EQ(SubscriptionPanel::FindOpen<SubscriptionHelpPopUp>(), nullptr);
    EXPECT_NE(SubscriptionPanel::FindOpen<SubscriptionBuyPopUp>(), nullptr) << "the buy popup stays beneath";

    // Without a connected store the cost has no price rather than a wrong one.
    IAPManager::ResetInstance();
    ASSERT_FALSE(Zorv::BillingManager::IsBillingConnected());
    Vip().ShowHelpPopup();
    Step();
    help = SubscriptionPanel::FindOpen<SubscriptionHelpPopUp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Shown(help, "Window/Cost"), "Cost is ");
}

TEST_F(VipPopupsTest, TappingTheLinkInTheTermsOpensItsAddressInTheBrowser) {
    auto browser = std::make_shared<platform::SandboxBrowser>();
    platform::Browser::SetCurrent(browser);
    Level(20);
    VisitMap(0.5);
    Vip().ShowSubscriptionTosPopup();
    StepSeconds(1.0);
    auto* terms = SubscriptionPanel::FindOpen<Subscriptions::SubscriptionTOSPopUp>();
    ASSERT_NE(terms, nullptr);
    engine::Text* text = terms->tosTxt->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    const int height = 960;
    // Where the link's words are drawn (screen pixels, origin bottom-left).
    std::optional<engine::Vec2> at;
    for (int y = 0; y < height && !at; y += 3) {
        for (int x = 0; x < 540 && !at; x += 3) {
            const engine::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
            if (!text->LinkAt(point).empty()) at = point;
        }
    }
    ASSERT_TRUE(at.has_value()) << "the terms show a link";
    // A tap beside the words opens nothing; a tap on them opens the store's help page.
    host().Click(270, 30);
    Step(2);
    EXPECT_TRUE(browser->opened.empty());
    host().Click(static_cast<int>(at->x) + 1, height - static_cast<int>(at->y) - 1);
    Step(2);
    ASSERT_EQ(browser->opened.size(), 1u);
    EXPECT_EQ(browser->opened[0], "https://support.google.com/googleplay/answer/7018481?hl=en");
    platform::Browser::SetCurrent(nullptr);
}

struct FailureCase {
    const char* name;
    Outcome outcome;
};

Outcome Declined() {
    Outcome declined{Outcome::Kind::Fail};
    declined.reason = platform::PurchaseFailureReason::PaymentDeclined;
    return declined;
}

Outcome WithoutOrder() {
    Outcome completion{Outcome::Kind::Complete};
    completion.withoutOrderId = true;
    return completion;
}

class VipFailureTest : public VipPopupsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(VipFailureTest, APassPurchaseTheStoreDoesNotCompleteIsToldByTheVipPopup) {
    SubscriptionBuyPopUp* buy = BuyPopupOnTheMap();
    ASSERT_NE(buy, nullptr);
    store().Script(Sku(), GetParam().outcome);
    ASSERT_TRUE(Tap(buy, "Window/BuyButton"));
    StepSeconds(1.0);
    EXPECT_FALSE(Vip().IsWeeklySubscriptionActive());
    SubscriptionPaymentFailedPopup* failed = SubscriptionPanel::FindOpen<SubscriptionPaymentFailedPopup>();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(Shown(failed, "Window/Message"), "The payment for your Weekly Subscription failed");
    EXPECT_EQ(CommonDialogs(), 0) << "not the common dialog as well";
    EXPECT_TRUE(log.Contains("S pop"));
}

INSTANTIATE_TEST_SUITE_P(Answers, VipFailureTest,
                         ::testing::Values(FailureCase{"cancelled", Outcome{Outcome::Kind::Cancel}},
                                           FailureCase{"declined", Declined()},
                                           FailureCase{"completed without order", WithoutOrder()}),
                         testsupport::CaseName{});

TEST_F(VipPopupsTest, RetryingAfterAFailureBuysThePassFromTheBuyPopupBeneath) {
    SubscriptionBuyPopUp* buy = BuyPopupOnTheMap();
    ASSERT_NE(buy, nullptr);
    store().Script(Sku(), Outcome{Outcome::Kind::Cancel});
    ASSERT_TRUE(Tap(buy, "Window/BuyButton"));
    StepSeconds(1.0);
    SubscriptionPaymentFailedPopup* failed = SubscriptionPanel::FindOpen<SubscriptionPaymentFailedPopup>();
    ASSERT_NE(failed, nullptr);
    // A second failure while the first is told adds no second popup.
    store().Script(Sku(), Outcome{Outcome::Kind::Cancel});
    Vip().RequestPurchase("test");
    StepSeconds(1.0);
    EXPECT_EQ(engine::FindObjectsOfType<SubscriptionPaymentFailedPopup>().size(), 1u);

    ASSERT_TRUE(Tap(failed, "Window/RetryButton"));
    StepSeconds(1.0);
    EXPECT_EQ(SubscriptionPanel::FindOpen<SubscriptionPaymentFailedPopup>(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<SubscriptionBuyPopUp>().size(), 1u) << "the one beneath, not a second";
    ASSERT_TRUE(Tap(buy, "Window/BuyButton"));
    StepSeconds(1.0);
    EXPECT_TRUE(Vip().IsWeeklySubscriptionActive());
    EXPECT_EQ(SubscriptionPanel::FindOpen<SubscriptionBuyPopUp>(), nullptr) << "the purchase closes the buy popup";

    // A failure told from elsewhere (the store's section) brings the buy popup back with the retry.
    LeaveMap();
    VisitMap(0.5);
    Vip().ShowPurchaseFailedPopup();
    Step();
    failed = SubscriptionPanel::FindOpen<SubscriptionPaymentFailedPopup>();
    ASSERT_NE(failed, nullptr);
    ASSERT_TRUE(Tap(failed, "Window/RetryButton"));
    StepSeconds(1.0);
    EXPECT_NE(SubscriptionPanel::FindOpen<SubscriptionBuyPopUp>(), nullptr);
}

TEST_F(VipPopupsTest, OffTheMapAndTheLevelAFailedPassIsToldByTheCommonDialog) {
    Level(20);
    VisitMap(0.5);
    LeaveMap();
    store().Script(Sku(), Outcome{Outcome::Kind::Cancel});
    Vip().RequestPurchase("test");
    StepSeconds(1.0);
    EXPECT_EQ(SubscriptionPanel::FindOpen<SubscriptionPaymentFailedPopup>(), nullptr);
    EXPECT_EQ(CommonDialogs(), 1) << "a failure is never silent";
    EXPECT_TRUE(log.Contains("the pass's failure popup cannot open here"));
}

TEST_F(VipPopupsTest, AnotherProductsFailureAfterAPassRequestTheStoreNeverSawGetsTheCommonDialog) {
    SubscriptionBuyPopUp* buy = BuyPopupOnTheMap();
    ASSERT_NE(buy, nullptr);
    const std::string gems = ZorvBillingExtensions::Sku(Zorv::ProductIds::GOLD_S);
    Outcome slow{Outcome::Kind::Cancel};
    slow.frames = 30;
    store().Script(gems, slow);
    shopBilling().Purchase(Zorv::ProductIds::GOLD_S, "Shop");
    // The pass is asked for while the gem pack's sheet is open: refused, and its flag stays up.
    shopBilling().PurchaseWeeklySubscription("SubscriptionPopUp");
    ASSERT_TRUE(Zorv::BillingManager::isSubscription);
    StepSeconds(1.0);
    EXPECT_EQ(SubscriptionPanel::FindOpen<SubscriptionPaymentFailedPopup>(), nullptr);
    EXPECT_EQ(CommonDialogs(), 1);
    EXPECT_FALSE(Zorv::BillingManager::isSubscription);

    // The pass bought the way the gate with a question buys it, and refused: the VIP popup after all.
    for (ZorvDialogUI* dialog : engine::FindObjectsOfType<ZorvDialogUI>()) dialog->Close();
    StepSeconds(1.0);
    store().Script(Sku(), Outcome{Outcome::Kind::Cancel});
    shopBilling().PurchaseWeeklySubscription("SubscriptionPopUp");
    StepSeconds(1.0);
    EXPECT_NE(SubscriptionPanel::FindOpen<SubscriptionPaymentFailedPopup>(), nullptr);
    EXPECT_EQ(CommonDialogs(), 0);
}

}  // namespace
}  // namespace vip_test
