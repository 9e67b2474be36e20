// The catalogue's lookups, the purchase history's records and stored form, the receipt check and the connector's
// answers before and around its start.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "engine/storage/ObscuredPrefs.h"
#include "platform/store/ReceiptVerifier.h"

namespace store_test {
namespace {

// Checks four parts of the store code from the outside: catalogue parsing and lookups, the
// purchase history, receipt signing, and the connector's answers to early or late callers. The
// plain tests build their objects locally and read their own log recorder. The fixture tests run
// the game against the sandbox store, where a request is followed by Step before its outcome is
// checked. Both kinds touch process-wide instances, so the order of reset, flavour, initialise and
// step matters. CATALOGUE feeds the parser five rows, of which two are malformed.
constexpr const char* CATALOGUE = R"({"inAppProducts":[
  {"name":"Small","productId":"GemSmall","androidSKU":"sku.small","productType":0},
  {"name":"Small again","productId":"GemSmall","androidSKU":"sku.small.2","productType":0},
  {"name":"Pass","productId":"weeklypass","androidSKU":"sku.pass","childSKUs":["sku.pass.a","sku.pass.b"],"productType":2},
  {"name":"Broken","productId":"","androidSKU":"sku.none","productType":0},
  {"name":"Odd","productId":"Odd","androidSKU":"sku.odd","productType":7}]})";

TEST(CatalogueTest, LooksUpTheFirstEntryBothWaysAndLeavesBadRowsOut) {
    foundation_test::LogRecorder log;
    const ZorvBillingSettings settings = ZorvBillingSettings::FromJson(CATALOGUE);
    ASSERT_EQ(settings.inAppProducts.size(), 3u);
    EXPECT_EQ(settings.GetProductSKU("GemSmall"), "sku.small");
    // The second GemSmall row is kept although its product id is a duplicate. The lookup by id
    // stops at the first row, but this row's own SKU still leads back to the shared id.
    EXPECT_EQ(settings.GetProductIdBySKU("sku.small.2"), "GemSmall");
    EXPECT_EQ(settings.GetProductSKU("gemsmall"), "") << "exact and case-sensitive";
    EXPECT_TRUE(log.Contains("Product not found : gemsmall"));
    EXPECT_EQ(settings.GetProductIdBySKU("sku.none"), "");
    EXPECT_TRUE(log.Contains("Product not found : sku.none"));
    // The row with the empty productId and the row with productType 7 are dropped with one error
    // each, which is why five rows give the three entries counted above.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is left out"), 2);
}

TEST(CatalogueTest, AnUnreadableCatalogueSellsNothing) {
    foundation_test::LogRecorder log;
    for (const char* text : {"", "{", "[]", R"({"inAppProducts":{}})"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(ZorvBillingSettings::FromJson(text).inAppProducts.empty());
    }
    // One error for each text: nothing at all, a cut-off object, a root that is an array, and a
    // product list that is an object.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "unreadable"), 4);
}

TEST(CatalogueTest, TheShippedCatalogueListsEveryProductTheGameSells) {
    // The directory has to be set before Reload, which fills the shared instance from the shipped
    // assets.
    engine::Resources::SetAssetsDir(PLINKORY_ASSETS_DIR);
    ZorvBillingSettings::Reload();
    const ZorvBillingSettings& shipped = ZorvBillingSettings::Instance();
    using Ids = Zorv::ProductIds;
    for (const char* id : {Ids::GOLD_S, Ids::GOLD_M, Ids::GOLD_L, Ids::GOLD_XL, Ids::GOLD_XXL, Ids::MINI_BUNDLE,
                           Ids::MEGA_BUNDLE, Ids::PRO_BUNDLE, Ids::ULTRA_BUNDLE, Ids::WELCOME_PACK, Ids::PREMIUM_PACK,
                           Ids::CHRISTMAS_PACK, Ids::INDEPENDENCE_PACK, Ids::VIP_WEEKLY_SUBSCRIPTION,
                           Ids::VIP_MONTHLY_SUBSCRIPTION, Ids::CONTINUE_PACK_1, Ids::CONTINUE_PACK_2,
                           Ids::CONTINUE_PACK_3, Ids::CONTINUE_PACK_4, Ids::RETRY_HELP_PACK, Ids::LEVELUP_1,
                           Ids::LEVELUP_2, Ids::LEVELUP_5, Ids::PIGGY_BANK, Ids::ENDLESS_TREASURE,
                           Ids::ENDLESS_TREASURE_2, Ids::ENDLESS_TREASURE_3, Ids::ENDLESS_TREASURE_4,
                           Ids::ENDLESS_TREASURE_5}) {
        const InAppProduct* p = shipped.GetProductByProductId(id);
        // Has to be an ASSERT, because the next line dereferences p.
        ASSERT_NE(p, nullptr) << id;
        // Compares addresses, not contents. If two listed products shared a SKU, the lookup could
        // return only one of them and the other's comparison would fail.
        EXPECT_EQ(shipped.GetProductBySKU(p->androidSKU), p) << "one SKU, one product: " << id;
    }
    const InAppProduct* pass = shipped.GetProductByProductId(Ids::VIP_WEEKLY_SUBSCRIPTION);
    EXPECT_EQ(pass->productType, platform::StoreProductType::Subscription);
    EXPECT_FALSE(pass->childSKUs.empty()) << "the Amazon store sells the pass through its term";
    // pass points into the shared instance, so it must not be read after this reload.
    ZorvBillingSettings::Reload();
}

class FlavouredTest : public StoreTest {};

TEST_F(FlavouredTest, OnTheAmazonStoreEachSubscriptionBringsItsTermsRightAfterIt) {
    const ZorvBillingSettings settings = ZorvBillingSettings::FromJson(CATALOGUE);
    // Builds the list anew at each call, so the same settings object answers for whichever store
    // flavour is set at that moment.
    auto ids = [&] {
        std::vector<std::string> out;
        for (const auto& d : settings.GetAllProduct()) out.push_back(d.id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<std::string>{"sku.small", "sku.small.2", "sku.pass"}));
    store().SetFlavour(platform::StoreFlavour::AmazonAppstore);
    EXPECT_EQ(ids(), (std::vector<std::string>{"sku.small", "sku.small.2", "sku.pass", "sku.pass.a", "sku.pass.b"}));
    // GetAllProducts counts catalogue entries and stays at 3 on Amazon, while GetAllProduct, used
    // above, lists what is offered to the store and grows from 3 to 5.
    EXPECT_EQ(settings.GetAllProducts().size(), 3u);
    EXPECT_TRUE(settings.inAppProducts[2].IsAmazonSubscription());
    EXPECT_EQ(settings.GetProductIdBySKU("sku.pass.b"), "weeklypass") << "a term's purchase is the pass's";
}

TEST_F(FlavouredTest, OnTheAmazonStoreTheWeeklyPassIsBoughtThroughItsFirstTermAndGranted) {
    // The offered SKUs depend on the flavour, so the connector is dropped and initialised again
    // after the flavour is set. Otherwise the terms would be missing from what the store was
    // started with.
    IAPManager::ResetInstance();
    store().SetFlavour(platform::StoreFlavour::AmazonAppstore);
    billing().Initialize();
    ASSERT_TRUE(shop().StepUntilStarted());
    billing().PurchaseWeeklySubscription("Vip");
    const InAppProduct* pass = ZorvBillingSettings::Instance().GetProductByProductId("weeklypass");
    // The request carries the first child SKU instead of the pass's own androidSKU. It is in the
    // trace before any step, since Purchase reaches the store directly.
    EXPECT_EQ(store().Trace().back(), "purchase " + pass->childSKUs.front());
    Step(2);
    // The store answers for the term's SKU, but the award names the pass, because the lookup by
    // SKU also searches the child SKUs.
    EXPECT_EQ(events.back(), "awarded weeklypass");
}

TEST_F(FlavouredTest, AnUnavailableProductOnTheAmazonStoreClosesItsTransaction) {
    store().SetFlavour(platform::StoreFlavour::AmazonAppstore);
    IAPManager::Instance().Purchase("sku.nobody.sells", nullptr);
    Step(2);
    EXPECT_EQ(Traced("failed sku.nobody.sells ProductUnavailable"), 1);
    EXPECT_EQ(Traced("unfulfillable"), 1);
}

TEST_F(FlavouredTest, ARestoreOnTheAmazonStoreNeverAnswers) {
    store().SetFlavour(platform::StoreFlavour::AmazonAppstore);
    // Counts calls whatever their argument, so an answer of false would be caught as well as one
    // of true.
    int answers = 0;
    IAPManager::Instance().RestorePurchases([&](bool) { ++answers; });
    Step(5);
    EXPECT_EQ(answers, 0);
}

TEST(HistoryTest, RecordsOrdersAndKeepsGrantedOnesGranted) {
    Zorv::TransactionHistory h;
    h.UpdatePurchasedTransactions("A", "sku.a");
    h.UpdatePurchasedTransactions("B", "sku.b");
    ASSERT_EQ(h.Transactions.size(), 2u);
    EXPECT_EQ(h.Transactions[0].TransactionStatus, 3);
    EXPECT_EQ(h.Transactions[0].PurchaseStatus, Zorv::PurchaseStatus::PURCHASED);
    h.UpdateAwardedTransactions("A");
    h.UpdateAwardedTransactions("B");
    // Delivered again, the first record included: still one record each, still granted.
    h.UpdatePurchasedTransactions("A", "sku.a");
    h.UpdatePurchasedTransactions("B", "sku.b");
    EXPECT_EQ(h.Transactions.size(), 2u);
    EXPECT_TRUE(h.AwardedTransactionContains("A"));
    EXPECT_TRUE(h.AwardedTransactionContains("B"));
    EXPECT_FALSE(h.AwardedTransactionContains("a"));
    // Reporting is tracked apart from granting: B becomes the one reported order, while A and B
    // both stay among the awarded.
    h.UpdateReportedTransactions("B");
    ASSERT_EQ(h.Reported().size(), 1u);
    EXPECT_EQ(h.Reported()[0].TransactionId, "B");
    EXPECT_EQ(h.Awarded().size(), 2u);
    EXPECT_TRUE(h.PurchasedTransactionContains("B"));
    h.Purchased().clear();
    EXPECT_TRUE(h.Transactions.empty()) << "Purchased is the list itself";
}

TEST(HistoryTest, TheStoredFormReadsBackAndOlderOrBrokenRecordsLoseNoOrder) {
    Zorv::TransactionHistory h;
    h.UpdatePurchasedTransactions("A", "sku.a");
    h.UpdateAwardedTransactions("A");
    const std::string text = h.ToJson();
    // Pins the exact text, field names and order included. The purchase status is stored as a
    // number, 2 once granted, so renumbering the enum would change the meaning of histories
    // already saved.
    EXPECT_EQ(text, R"({"Transactions":[{"TransactionId":"A","ProductId":"sku.a","TransactionStatus":3,"PurchaseStatus":2}]})");
    Zorv::TransactionHistory back;
    ASSERT_TRUE(Zorv::TransactionHistory::FromJson(text, back));
    EXPECT_TRUE(back.AwardedTransactionContains("A"));

    foundation_test::LogRecorder log;
    // Of the three records, the first lacks its status and gets 3, the second has no TransactionId
    // and is dropped, and the third has the unknown status 9 and falls back to PURCHASED. Two
    // remain.
    ASSERT_TRUE(Zorv::TransactionHistory::FromJson(
        R"({"Transactions":[{"TransactionId":"old"},{"ProductId":"no id"},{"TransactionId":"odd","PurchaseStatus":9}]})", back));
    ASSERT_EQ(back.Transactions.size(), 2u);
    EXPECT_EQ(back.Transactions[0].TransactionStatus, 3);
    EXPECT_EQ(back.Transactions[1].PurchaseStatus, Zorv::PurchaseStatus::PURCHASED);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "TransactionHistory"), 2);
    for (const char* broken : {"", "{", R"({"Transactions":3})"}) {
        EXPECT_FALSE(Zorv::TransactionHistory::FromJson(broken, back)) << broken;
        // back still held two records from the parse above, so this also shows that a failed parse
        // empties its output instead of leaving old records in it.
        EXPECT_TRUE(back.Transactions.empty());
    }
}

class StoredHistoryTest : public StoreTest {};

TEST_F(StoredHistoryTest, AnUnreadableStoredHistoryIsKeptAsideAndLogged) {
    // Written before Initialize, because that is when the stored history is loaded.
    engine::ObscuredPrefs::SetString(BillingManager::PP_KEY_PastTransactions, "{broken");
    billing().Initialize();
    EXPECT_TRUE(billing().PastTransactions.Transactions.empty());
    EXPECT_EQ(engine::ObscuredPrefs::GetString(std::string(BillingManager::PP_KEY_PastTransactions) + ".Unreadable"),
              "{broken");
    EXPECT_TRUE(log.Contains("the stored purchase history is unreadable"));
}

TEST(ReceiptTest, OnlyASignedReceiptOfThisOrderAndThisSkuPasses) {
    const platform::ReceiptVerifier verifier("key-1");
    const std::string receipt = verifier.Sign("Sandbox", "O-1", "sku.a", 5);
    EXPECT_TRUE(verifier.Verify(receipt, "sku.a", "O-1"));
    // From here each check changes one thing against the passing call: the SKU, the order, the
    // key, then the receipt itself.
    EXPECT_FALSE(verifier.Verify(receipt, "sku.b", "O-1"));
    EXPECT_FALSE(verifier.Verify(receipt, "sku.a", "O-2"));
    EXPECT_FALSE(platform::ReceiptVerifier("key-2").Verify(receipt, "sku.a", "O-1"));
    EXPECT_FALSE(platform::ReceiptVerifier("").Verify(receipt, "sku.a", "O-1")) << "no key, no pass";
    EXPECT_FALSE(verifier.Verify("", "sku.a", "O-1"));
    // One byte over the limit is enough for a refusal.
    EXPECT_FALSE(verifier.Verify(std::string(platform::ReceiptVerifier::MAX_RECEIPT_BYTES + 1, ' '), "sku.a", "O-1"));
}

class ConnectorTest : public StoreTest {
protected:
    // Restarts the game without waiting for the store, so each test begins while the start is
    // still under way and decides itself when to step on.
    ConnectorTest() { Kill(false); }
};

TEST_F(ConnectorTest, RequestsBeforeTheStartAreRefusedAndTold) {
    EXPECT_EQ(IAPManager::Instance().InitializationState(), IAPManager::State::Initializing);
    EXPECT_EQ(IAPManager::Instance().GetProductPriceById(Sku("GemSmall")), "");
    bool closed = false;
    // The callback runs inside the call, with no step in between, so a caller waiting for it is
    // released even though nothing was asked of the store.
    IAPManager::Instance().Purchase(Sku("GemSmall"), [&] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(log.Contains("IAP isn't initialized yet, can't purchased items!"));
    // Starts as true, so that a false below proves the callback ran.
    bool restored = true;
    IAPManager::Instance().RestorePurchases([&](bool ok) { restored = ok; });
    EXPECT_FALSE(restored);
    IAPManager::Instance().Initialize({}, false);
    EXPECT_TRUE(log.Contains("IAP is already initializing!"));

    ASSERT_TRUE(shop().StepUntilStarted());
    EXPECT_EQ(IAPManager::Instance().GetProductPriceById(Sku("GemSmall")), "$0.99");
    EXPECT_EQ(IAPManager::Instance().GetProductPriceById("sku.unknown"), "");
}

TEST_F(ConnectorTest, ACallerAfterAFailedStartLearnsItAtOnceAndIsNotKept) {
    store().FailStarts(1);
    // True means the start has been answered, not that it succeeded; here the answer is the
    // failure set up above.
    ASSERT_TRUE(shop().StepUntilStarted());
    int told = 0;
    bool success = true;
    // Called back within AddOnInitialized itself. The lambda holds references to two locals, so a
    // connector that kept it would later write to variables that are gone.
    IAPManager::Instance().AddOnInitialized(this, [&](bool ok) {
        ++told;
        success = ok;
    });
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(success);
    EXPECT_TRUE(log.Contains("IAP initialization failed: PurchasingUnavailable"));
}

}  // namespace
}  // namespace store_test
