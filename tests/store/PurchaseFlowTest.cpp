// The purchase flow end to end through the sandbox store, as the Android store: a purchase's events, its record and
// its acknowledgement; failures and their dialog; redeliveries and kills that must not grant twice; deferrals;
// unknown products; a second request while one is open; a store that starts only on a later try; restores.
#include "StoreTestSupport.h"

#include "Scripts/AppConfig.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "platform/store/DesktopStore.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/ParamNames.h"

namespace store_test {
namespace {

using Ids = Zorv::ProductIds;

// Sends purchases from BillingManager through IAPManager to the sandbox store and checks what
// comes back in the event list, the store's trace, the purchase history and the gem count. A test
// usually scripts an Outcome for a SKU, asks for the purchase and then steps the game until the
// store has answered. Kill plays a process death: saved game data and the store's ledger survive
// it, while the trace counts start again. The central rule is that an order id is granted once,
// however often it is delivered, and is acknowledged only after its grant.
const int SMALL_GEMS = AppConfig::GetOrigRewardNumber(Ids::GOLD_S).Gold;

class PurchaseFlowTest : public StoreTest {};

TEST_F(PurchaseFlowTest, AGemPackIsAnnouncedRecordedGrantedAndAcknowledgedAfterItIsOnDisk) {
    ASSERT_TRUE(BillingManager::IsBillingConnected());
    // A configured reward of zero would let the gem comparisons pass without any grant.
    ASSERT_GT(SMALL_GEMS, 0);
    EXPECT_EQ(BillingManager::GetPrice(Ids::GOLD_S), "$0.99");
    events.clear();
    billing().Purchase(Ids::GOLD_S, "Shop");
    // The guard and the store request are both in place when Purchase returns; the answer arrives
    // only with the steps below.
    EXPECT_TRUE(billing().IsProcessing);
    EXPECT_EQ(store().Trace().back(), "purchase " + Sku(Ids::GOLD_S));
    Step(2);
    // Success is announced before the award, and the two name different things: the first carries
    // the store's SKU, the second the game's product id.
    EXPECT_EQ(events, (std::vector<std::string>{"success " + Sku(Ids::GOLD_S), "awarded GemSmall"}));
    EXPECT_FALSE(billing().IsProcessing);
    EXPECT_EQ(Gems(), SMALL_GEMS);
    ASSERT_EQ(billing().PastTransactions.Transactions.size(), 1u);
    const Zorv::BillingTransaction& record = billing().PastTransactions.Transactions[0];
    EXPECT_EQ(record.TransactionId, "SBX-000001");
    EXPECT_EQ(record.ProductId, Sku(Ids::GOLD_S));
    EXPECT_EQ(record.PurchaseStatus, Zorv::PurchaseStatus::AWARDED);
    EXPECT_EQ(record.TransactionStatus, Zorv::BillingTransaction::STATUS_REPORTED);
    EXPECT_EQ(store().Find("SBX-000001")->state, "acknowledged");
    // The $0.99 pack counts as 1 in this whole-number total.
    EXPECT_EQ(Zorv::LocalAnalytics::Instance()->GetDollarsInAppPurchase(), 1);

    // What a kill right now leaves on disk already holds the grant, the record and the spend level.
    Kill();
    EXPECT_EQ(Gems(), SMALL_GEMS);
    EXPECT_TRUE(billing().PastTransactions.AwardedTransactionContains("SBX-000001"));
    EXPECT_EQ(Zorv::LocalAnalytics::Instance()->GetDollarsInAppPurchase(), 1);
    EXPECT_EQ(Traced("deliver"), 0) << "an acknowledged order is not delivered again";
}

TEST_F(PurchaseFlowTest, AFailureAfterTheFirstFailureDialogWasClosedWithItsCrossShowsTheDialogAgain) {
    store().Script(Sku(Ids::GOLD_S), {Outcome::Kind::Cancel});
    billing().Purchase(Ids::GOLD_S, "Shop");
    Step(3);
    EXPECT_EQ(events.back(), "failed " + Sku(Ids::GOLD_S));
    EXPECT_FALSE(billing().IsProcessing) << "the store answered: the guard lifts at once";
    EXPECT_EQ(billing().purchaseSource, "");
    std::vector<ZorvDialogUI*> dialogs = OpenDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->mainText->text(), "No charges were made. Please try again.");
    EXPECT_EQ(dialogs[0]->titleText->text(), "Purchase failed");
    Step(30);
    EXPECT_TRUE(Screenshot("store-purchase-failed.png"));
    dialogs[0]->Close();  // the ×
    // Gives the closed dialog time to go, so that the single dialog counted below is the one from
    // the second failure.
    Step(60);

    Outcome declined{Outcome::Kind::Fail};
    declined.reason = platform::PurchaseFailureReason::PaymentDeclined;
    store().Script(Sku(Ids::GOLD_S), declined);
    billing().Purchase(Ids::GOLD_S, "Shop");
    Step(3);
    EXPECT_EQ(Traced("failed " + Sku(Ids::GOLD_S) + " PaymentDeclined"), 1);
    EXPECT_EQ(OpenDialogs().size(), 1u);
    EXPECT_EQ(Gems(), 0);
    // A failed purchase leaves no record, so a later order cannot be mistaken for one already
    // seen.
    EXPECT_TRUE(billing().PastTransactions.Transactions.empty());
}

TEST_F(PurchaseFlowTest, ASecondFailureWhileTheDialogStandsShowsNothingNew) {
    for (int i = 0; i < 2; ++i) {
        store().Script(Sku(Ids::GOLD_S), {Outcome::Kind::Cancel});
        billing().Purchase(Ids::GOLD_S, "Shop");
        // The first failure has to arrive before the next round, because it lifts the guard.
        // Otherwise the second request would be refused and never reach its own failure.
        Step(3);
    }
    EXPECT_EQ(OpenDialogs().size(), 1u);
}

// order is a zero-based index into the history, which keeps the orders as they were bought. name
// becomes the test's suffix, so it may hold only letters, digits and underscores.
struct RedeliveryCase {
    const char* name;
    size_t order;  ///< which of three bought orders comes again
};

class RedeliveryTest : public StoreTest, public ::testing::WithParamInterface<RedeliveryCase> {};

TEST_P(RedeliveryTest, AnOrderDeliveredAgainIsGrantedOnce) {
    for (int i = 0; i < 3; ++i) {
        billing().Purchase(Ids::GOLD_S, "Shop");
        // Each purchase has to finish before the next, or the processing guard would refuse it and
        // fewer than three orders would exist.
        Step(2);
    }
    ASSERT_EQ(Gems(), 3 * SMALL_GEMS);
    const std::string order = billing().PastTransactions.Transactions.at(GetParam().order).TransactionId;
    events.clear();
    ASSERT_TRUE(store().Redeliver(order));
    Step(2);
    EXPECT_EQ(Gems(), 3 * SMALL_GEMS);
    // A repeated delivery still announces success but no award, so a listener that handed out
    // goods on success would do so twice.
    EXPECT_EQ(events, (std::vector<std::string>{"success " + Sku(Ids::GOLD_S)}));
    EXPECT_EQ(billing().PastTransactions.Transactions.size(), 3u);
    EXPECT_EQ(store().Trace().back(), "ack " + order) << "granted before: acknowledged, so it stops coming";
    EXPECT_TRUE(log.Contains("Item already awarded: " + order));
}

INSTANTIATE_TEST_SUITE_P(Orders, RedeliveryTest,
                         ::testing::Values(RedeliveryCase{"First", 0}, RedeliveryCase{"Middle", 1},
                                           RedeliveryCase{"Last", 2}),
                         [](const ::testing::TestParamInfo<RedeliveryCase>& info) { return info.param.name; });

TEST_F(PurchaseFlowTest, AStoreThatDeliversACompletionTwiceGrantsItOnce) {
    // A default Outcome is a completed purchase; only the number of deliveries is changed here.
    Outcome twice;
    twice.deliveries = 2;
    store().Script(Sku(Ids::GOLD_S), twice);
    billing().Purchase(Ids::GOLD_S, "Shop");
    Step(4);
    EXPECT_EQ(Traced("deliver SBX-000001"), 2);
    EXPECT_EQ(Gems(), SMALL_GEMS);
}

TEST_F(PurchaseFlowTest, AKillAfterTheGrantAndBeforeTheAcknowledgementGrantsOnceInAll) {
    // The game still grants and acknowledges, but the store does not take note, so its order stays
    // unacknowledged as if the process had died in between.
    store().LoseAcknowledgements(true);
    billing().Purchase(Ids::GOLD_S, "Shop");
    Step(2);
    ASSERT_EQ(Gems(), SMALL_GEMS);
    ASSERT_EQ(store().Find("SBX-000001")->state, "unacknowledged");
    // Returns before the store has started, which leaves room to let acknowledgements through
    // again before the order is redelivered.
    Kill(false);
    store().LoseAcknowledgements(false);
    ASSERT_TRUE(shop().StepUntilStarted());
    Step(2);
    // The delivery from before the kill is not in this count, as the trace began anew with the
    // restart.
    EXPECT_EQ(Traced("deliver SBX-000001"), 1) << "the store delivers what it never heard acknowledged";
    EXPECT_EQ(store().Find("SBX-000001")->state, "acknowledged");
    EXPECT_EQ(Gems(), SMALL_GEMS);
    EXPECT_EQ(billing().PastTransactions.Transactions.size(), 1u);
    // The spend total is guarded like the gems: the redelivered order does not add its price
    // again.
    EXPECT_EQ(Zorv::LocalAnalytics::Instance()->GetDollarsInAppPurchase(), 1);
}

TEST_F(PurchaseFlowTest, AKillBeforeTheGrantWasSavedGrantsAtTheNextStart) {
    // The store sold it and the process died before the game heard: the next start delivers it and grants it.
    Outcome late;
    // The answer is due after 30 frames and the kill comes after one, so the game has neither a
    // record nor a grant when it dies.
    late.frames = 30;
    store().Script(Sku(Ids::GOLD_S), late);
    billing().Purchase(Ids::GOLD_S, "Shop");
    Step(1);
    Kill();
    Step(2);
    EXPECT_EQ(Gems(), SMALL_GEMS);
    EXPECT_EQ(store().Find("SBX-000001")->state, "acknowledged");
}

struct FlavourCase {
    const char* name;
    platform::StoreFlavour flavour;
};

class DeferredPurchaseTest : public StoreTest, public ::testing::WithParamInterface<FlavourCase> {};

TEST_P(DeferredPurchaseTest, ADeferredPurchaseIsGrantedOnceApproved) {
    store().SetFlavour(GetParam().flavour);
    store().Script(Sku(Ids::GOLD_M), {Outcome::Kind::Defer});
    events.clear();
    billing().Purchase(Ids::GOLD_M, "Shop");
    Step(2);
    EXPECT_EQ(Traced("deferred SBX-000001"), 1);
    // A deferral is neither a success nor a failure, so listeners hear nothing until the order is
    // decided.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(billing().IsProcessing) << "the sheet closed: another purchase may start";
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(store().Find("SBX-000001")->state, "deferred");
    // The approval delivers the same order id with no purchase open in the game, so granting must
    // not depend on a request being in progress.
    ASSERT_TRUE(store().Approve("SBX-000001"));
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"success " + Sku(Ids::GOLD_M), "awarded GemMedium"}));
    EXPECT_EQ(Gems(), AppConfig::GetOrigRewardNumber(Ids::GOLD_M).Gold);
    EXPECT_EQ(store().Find("SBX-000001")->state, "acknowledged");
}

INSTANTIATE_TEST_SUITE_P(Stores, DeferredPurchaseTest,
                         ::testing::Values(FlavourCase{"GooglePlay", platform::StoreFlavour::GooglePlay},
                                           FlavourCase{"AppleAppStore", platform::StoreFlavour::AppleAppStore}),
                         [](const ::testing::TestParamInfo<FlavourCase>& info) { return info.param.name; });

TEST_F(PurchaseFlowTest, ACompletionTheGameCannotTrustIsHeldNotGranted) {
    struct Case {
        const char* name;
        Outcome outcome;
        const char* errorFragment;
    };
    Outcome noOrder;
    noOrder.withoutOrderId = true;
    Outcome forged;
    forged.forgedReceipt = true;
    const std::vector<Case> cases = {
        {"without an order id", noOrder, "names no order"},
        {"with a forged receipt", forged, "did not pass the check"},
    };
    // The trace runs on through both cases, so the expected number of pending orders grows from 1
    // to 2. The log runs on too, which is why each case looks for its own fragment.
    int orders = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        store().Script(Sku(Ids::GOLD_S), c.outcome);
        billing().Purchase(Ids::GOLD_S, "Shop");
        Step(3);
        ++orders;
        EXPECT_TRUE(log.Contains(c.errorFragment));
        // The player is told of a failure although the store completed the sale, because the order
        // is neither recorded nor granted.
        EXPECT_EQ(events, (std::vector<std::string>{"failed " + Sku(Ids::GOLD_S)}));
        EXPECT_EQ(Gems(), 0);
        EXPECT_TRUE(billing().PastTransactions.Transactions.empty());
        EXPECT_EQ(Traced("pending"), orders) << "kept by the store for a later delivery";
    }
}

TEST_F(PurchaseFlowTest, ASkuTheCatalogueDoesNotListFailsAndIsNotAcknowledged) {
    // The store sells what the game started it with; the catalogue then lost the entry (an update dropped it).
    const std::string sku = Sku(Ids::GOLD_S);
    auto& products = ZorvBillingSettings::Instance().inAppProducts;
    // Changes the shared catalogue after the store was started from it. The check below makes sure
    // the erased first entry really was the gem pack, so a reordered catalogue stops the test
    // here.
    products.erase(products.begin());
    ASSERT_EQ(ZorvBillingSettings::Instance().GetProductBySKU(sku), nullptr);
    events.clear();
    // Goes straight to the connector, because BillingManager would look up the product id first
    // and fail before the store was asked, as the second half shows.
    IAPManager::Instance().Purchase(sku, nullptr);
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"failed " + sku}));
    EXPECT_TRUE(log.Contains("Product not found : " + sku));
    EXPECT_TRUE(billing().PastTransactions.Transactions.empty());
    EXPECT_EQ(store().Find("SBX-000001")->state, "unacknowledged");
    EXPECT_EQ(Gems(), 0);

    // A local id the catalogue lacks fails at once: the store is not asked for what the game cannot grant.
    events.clear();
    const int asked = Traced("purchase");
    billing().Purchase("NoSuchPack", "Shop");
    Step(2);
    // Nothing follows the word, since an id without a catalogue entry has no SKU to report.
    EXPECT_EQ(events, (std::vector<std::string>{"failed "}));
    EXPECT_EQ(Traced("purchase"), asked);
}

TEST_F(PurchaseFlowTest, ASecondPurchaseWhileTheSheetIsOpenIsRefused) {
    Outcome slow;
    slow.frames = 30;
    store().Script(Sku(Ids::GOLD_S), slow);
    billing().Purchase(Ids::GOLD_S, "Shop");
    // Ten of the thirty frames: the first sheet is still open for both attempts below.
    Step(10);
    billing().Purchase(Ids::GOLD_M, "Shop");
    EXPECT_TRUE(log.Contains("BillingManager is still processing and you are trying to buy item"));
    EXPECT_EQ(Traced("purchase"), 1);
    // The store refuses a second sheet by itself too.
    IAPManager::Instance().Purchase(Sku(Ids::GOLD_M), nullptr);
    Step(1);
    EXPECT_EQ(Traced("failed " + Sku(Ids::GOLD_M) + " ExistingPurchasePending"), 1);
    EXPECT_TRUE(store().SheetOpen());
    // With the 11 steps before, this makes 41, past the 30 the first purchase needs. It completes
    // normally, so the refused request did not disturb it.
    Step(30);
    EXPECT_EQ(Gems(), SMALL_GEMS);
    EXPECT_EQ(Traced("deliver"), 1);
}

TEST_F(PurchaseFlowTest, AGuardWhoseAnswerNeverComesLiftsAfterTheSafetyTime) {
    // The answer is set 100000 frames away, far beyond the safety time, so only the timer can lift
    // the guard.
    store().Script(Sku(Ids::GOLD_S), {Outcome::Kind::Defer, 100000});
    billing().Purchase(Ids::GOLD_S, "Shop");
    // The time is in seconds and the game steps 60 times a second. The guard is checked ten steps
    // before the limit and, after 20 more, ten steps past it.
    Step(static_cast<int>(BillingManager::RESET_PROCESSING_TIME * 60.0f) - 10);
    EXPECT_TRUE(billing().IsProcessing);
    Step(20);
    EXPECT_FALSE(billing().IsProcessing);
}

class StoreStartTest : public StoreTest {
protected:
    // Leaves the start unanswered, so that a test can still make it fail or replace the store.
    StoreStartTest() { Kill(false); }
};

TEST_F(StoreStartTest, AFailedStartTriesAgainWhenTheInternetComesBackAndTellsItsCallerOnce) {
    // Only one start fails, so the retry further down succeeds.
    store().FailStarts(1);
    events.clear();
    ASSERT_TRUE(shop().StepUntilStarted());
    EXPECT_FALSE(BillingManager::IsBillingConnected());
    EXPECT_EQ(billing().LastConnectionStatus, BillingManager::CONNECTION_FAILURE);
    // A request now learns the failure at once and sells nothing; the back-off keeps the store from being asked.
    billing().Purchase(Ids::GOLD_S, "Shop");
    EXPECT_EQ(Traced("start"), 2);  // "start" and "start failed"
    EXPECT_EQ(Traced("purchase"), 0);

    // One step past the back-off, so that the signal sent next finds a new try allowed.
    Step(static_cast<int>(IAPManager::RETRY_BACKOFF_SECONDS * 60.0f) + 1);
    Zorv::ZorvReachability::InternetAvailable.Invoke();
    EXPECT_EQ(IAPManager::Instance().InitializationState(), IAPManager::State::Initializing);
    // Requests while it starts wait for the same start.
    billing().Purchase(Ids::GOLD_S, "Shop");
    billing().Purchase(Ids::GOLD_S, "Shop");
    // A second signal during the start must not begin another one; the single "started" below
    // confirms it.
    Zorv::ZorvReachability::InternetAvailable.Invoke();
    Step(2);
    EXPECT_TRUE(BillingManager::IsBillingConnected());
    EXPECT_EQ(billing().LastConnectionStatus, BillingManager::CONNECTION_SUCCESS);
    // The failed start and the requests made without a store add no events of their own, so
    // listeners hear one load and nothing else.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(Traced("started"), 1);

    billing().Purchase(Ids::GOLD_S, "Shop");
    Step(2);
    EXPECT_EQ(Gems(), SMALL_GEMS);
}

TEST_F(StoreStartTest, TheDesktopHasNoStoreAndSellsNothing) {
    // The connector has already begun with the sandbox store, so it is dropped before the desktop
    // store takes its place and billing is initialised again.
    IAPManager::ResetInstance();
    platform::Store::SetCurrent(std::make_shared<platform::DesktopStore>());
    billing().Initialize();
    Step(2);
    EXPECT_FALSE(BillingManager::IsBillingConnected());
    EXPECT_TRUE(log.Contains("IAP initialization failed: PurchasingUnavailable"));
    billing().Purchase(Ids::GOLD_S, "Shop");
    Step(2);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(BillingManager::GetPrice(Ids::GOLD_S), "");
    bool restored = true;
    // Answered within the call, without a step, so the reference to the local is still good when
    // the callback runs.
    IAPManager::Instance().RestorePurchases([&](bool success) { restored = success; });
    EXPECT_FALSE(restored);
}

TEST_F(PurchaseFlowTest, TheWeeklyPassComesBackOnARestoreOnlyWhereItWasNotGranted) {
    events.clear();
    billing().PurchaseWeeklySubscription("Vip");
    // A static flag that holds only while the request is open; once the store has answered it is
    // false again, so it says nothing about owning the pass.
    EXPECT_TRUE(BillingManager::isSubscription);
    Step(2);
    EXPECT_FALSE(BillingManager::isSubscription);
    EXPECT_EQ(events.back(), "awarded weeklypass");
    // On this install the pass was granted: a restore brings it, and nothing twice.
    events.clear();
    billing().RestorePurchases();
    Step(3);
    EXPECT_EQ(Traced("restore"), 1);
    // One delivery from the purchase and one from the restore, both under the same order id. That
    // id is already awarded, so the second brings a success event and no award.
    EXPECT_EQ(Traced("deliver SBX-000001"), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"success " + Sku(Ids::VIP_WEEKLY_SUBSCRIPTION)}));
    // A little over a second at 60 steps a second, to give the restore's result time to reach the
    // log.
    Step(70);
    EXPECT_TRUE(log.Contains("IAP purchases restored: True"));
}

TEST_F(PurchaseFlowTest, ARestoreOnANewInstallGrantsOwnedProductsButNotConsumedOnesOrEndedTerms) {
    // A product the catalogue marks not consumable is owned for good, like the pass for its term.
    for (InAppProduct& p : ZorvBillingSettings::Instance().inAppProducts) {
        if (p.productId == Ids::PREMIUM_PACK) p.productType = platform::StoreProductType::NonConsumable;
    }
    // The store learns the product types when it is started, so the changed type takes effect only
    // with a new connector.
    IAPManager::ResetInstance();
    billing().Initialize();
    ASSERT_TRUE(shop().StepUntilStarted());
    billing().PurchaseWeeklySubscription("Vip");
    Step(2);
    billing().Purchase(Ids::PREMIUM_PACK, "Shop");
    Step(2);
    billing().Purchase(Ids::GOLD_S, "Shop");
    Step(2);
    // All three must be granted first; otherwise the gem pack's absence from the restore below
    // would prove nothing.
    ASSERT_EQ(billing().PastTransactions.Awarded().size(), 3u);
    // The new install: the store's ledger stays, the game's data does not.
    billing().PastTransactions.Transactions.clear();
    events.clear();
    billing().RestorePurchases();
    Step(3);
    // Owned products come back in the order they were bought, each with its success and then its
    // award. The gem pack was consumed and is missing.
    EXPECT_EQ(events, (std::vector<std::string>{"success " + Sku(Ids::VIP_WEEKLY_SUBSCRIPTION), "awarded weeklypass",
                                                "success " + Sku(Ids::PREMIUM_PACK), "awarded PremiumPack"}));

    // A cancelled pass ends with its term and does not come back.
    billing().PastTransactions.Transactions.clear();
    // Cancelled before the clock moves; a pass still running would renew when its term ends, as
    // the next test shows.
    ASSERT_TRUE(store().CancelSubscription(Sku(Ids::VIP_WEEKLY_SUBSCRIPTION)));
    // Eight days take the clock past the pass's seven-day term.
    engine::Clock::Advance(std::chrono::hours(24 * 8));
    events.clear();
    billing().RestorePurchases();
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"success " + Sku(Ids::PREMIUM_PACK), "awarded PremiumPack"}));
}

TEST_F(PurchaseFlowTest, APassThatWasNotCancelledRenewsAtTheNextStartAfterItsTerm) {
    billing().PurchaseWeeklySubscription("Vip");
    Step(2);
    engine::Clock::Advance(std::chrono::hours(24 * 8));
    // The clock was moved before this restart, so the store finds the term over when it starts and
    // renews the pass.
    Kill();
    Step(2);
    // A renewal is a new order with its own id, so the rule of one grant per order lets it through
    // and the history ends with two awarded records.
    EXPECT_EQ(Traced("deliver SBX-000002"), 1);
    EXPECT_EQ(billing().PastTransactions.Awarded().size(), 2u);
}

TEST_F(PurchaseFlowTest, NoLogLineCarriesAReceiptOrTheVerifierKey) {
    const auto key = engine::Resources::LoadSettings("StoreReceiptSetting");
    ASSERT_TRUE(key.has_value());
    const std::string secret = (*key)["verifierKey"].get<std::string>();
    Outcome forged;
    // A refused receipt is included because the refusal writes its own log line, where the
    // receipt's text could slip in.
    forged.forgedReceipt = true;
    store().Script(Sku(Ids::GOLD_M), forged);
    billing().Purchase(Ids::GOLD_S, "Shop");
    Step(2);
    billing().Purchase(Ids::GOLD_M, "Shop");
    Step(3);
    // Goes through the entries of the whole test, so both the accepted and the refused purchase
    // are covered.
    for (const engine::LogEntry& e : log.Entries()) {
        EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("Signature"), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("Payload"), std::string::npos) << e.text;
    }
}

}  // namespace
}  // namespace store_test
