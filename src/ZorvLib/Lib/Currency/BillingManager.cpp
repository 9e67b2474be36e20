/*
 * Carries a purchase from the player's request to the granted goods, using IAPManager for the
 * store and ObscuredPrefs for the records. A request is captured on disk and raises the processing
 * guard. Update polls the store, and the answers reach PurchaseFinished, PurchaseFinishedWithFail
 * or PurchaseDeferred through the events subscribed in Initialize. A completion is checked,
 * granted and recorded within one commit; a failure is announced and then shown in a dialog.
 * PastTransactions prevents a second grant, capturedRequest keeps the terms shown, and
 * IsProcessing holds back a second request.
 */
#include "ZorvLib/Lib/Currency/BillingManager.h"

#include "Localization/Localization.h"
#include "Scripts/AppConfig.h"
#include "Scripts/BoostManager.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "Scripts/Shop/SaleManager.h"
#include "Scripts/Shop/SeasonalPackManager.h"
#include "Scripts/Purchasing/IAPManager.h"
#include "Scripts/Purchasing/ProductGrant.h"
#include "Scripts/Purchasing/ZorvBillingExtensions.h"
#include "Scripts/Purchasing/ZorvBillingSettings.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/components/Tween.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <cmath>

namespace Zorv {

namespace {

using Row = Localization::rowIds;

constexpr float RESTORE_TOAST_DELAY = 1.0f;
constexpr float RESTORE_TOAST_SECONDS = 4.0f;

}  // namespace

// ---- start ----------------------------------------------------------------------------------------------------

void BillingManager::Initialize() {
    // Initialize runs again when the network returns after a failed connection, so history and
    // request are read from storage afresh each time.
    const std::string stored = engine::ObscuredPrefs::GetString(PP_KEY_PastTransactions, "");
    TransactionHistory history;
    if (!stored.empty() && !TransactionHistory::FromJson(stored, history)) {
        // The text is kept aside: the records of what was bought must not be lost to a bad read.
        const std::string aside = std::string(PP_KEY_PastTransactions) + ".Unreadable";
        // Only the first unreadable text is kept; without this test a later one would overwrite
        // it.
        if (!engine::ObscuredPrefs::HasKey(aside)) engine::ObscuredPrefs::SetString(aside, stored);
        ZorvLog::Error(TypeLabel() + ": the stored purchase history is unreadable; it starts empty, the text is kept "
                                     "under " + aside);
    }
    PastTransactions = std::move(history);
    // Cleared before reading, so that an absent or unreadable stored request cannot leave one from
    // an earlier start in place.
    capturedRequest.reset();
    const std::string request = engine::ObscuredPrefs::GetString(PP_KEY_PurchaseRequest, "");
    if (!request.empty()) {
        std::optional<PurchaseRequest> read;
        if (ZorvJsonConvert::TryDeserializeObject(request, read) && read) {
            capturedRequest = std::move(read);
        } else {
            ZorvLog::Error(TypeLabel() + ": the stored purchase request is unreadable; a completion grants no sale bonus");
        }
    }
    // The catalogue and the verifier are ready before IAPManager starts, because a completion
    // handled later needs the verifier and every reconnect passes the same products.
    products = ZorvBillingSettings::Instance().GetAllProduct();
    verifier = platform::ReceiptVerifier::FromSettings();
    IAPManager& iap = IAPManager::Instance();
    iap.Initialize(this, [self = engine::Ref<BillingManager>(this)](bool res) {
        if (self) self->BillingFinished(res);
    }, products);
    iap.OnPurchaseCompleted.Add(this, [this](TransactionHolder& record) { PurchaseFinished(record); });
    iap.OnPurchaseFailed.Add(this, [this](const platform::StoreProduct& product, platform::PurchaseFailureReason reason) {
        PurchaseFinishedWithFail(product, reason);
    });
    iap.OnPurchaseDeferred.Add(this, [this](const platform::StoreProduct& product) { PurchaseDeferred(product); });
    isCancelDialogVisible = false;
}

bool BillingManager::IsBillingConnected() {
    return HasInstance() && IAPManager::Instance().InitializationState() == IAPManager::State::SuccessfullyInitialized;
}

void BillingManager::BillingFinished(bool res) {
    // Dropped before the outcome is looked at: after a success a returning network must not run
    // Initialize again, and a failure subscribes anew at the end.
    ZorvReachability::InternetAvailable.Remove(this);
    if (!IsMe()) return;
    // The callback's word is not enough; the manager's own state must agree before listeners are
    // told that prices can be read.
    if (res && IsBillingConnected()) {
        LastConnectionStatus = CONNECTION_SUCCESS;
        ZorvLog::Info("BillingManager: Billing Data Successfully Loaded");
        BillingLoaded.Invoke();
        return;
    }
    LastConnectionStatus = CONNECTION_FAILURE;
    // A failure with the network up is logged as an error, one while offline only as a warning,
    // since being offline explains it.
    if (ZorvReachability::IsReachable()) {
        ZorvLog::Error(CONNECTION_FAILURE);
    } else {
        ZorvLog::Warn(CONNECTION_FAILURE);
    }
    ZorvReachability::InternetAvailable.Add(this, [this] { Initialize(); });
}

void BillingManager::Update() {
    // The store's answers arrive on the main loop, here.
    if (!IsMe()) return;
    // Poll comes before the idle test, so answers already queued are handled before this component
    // goes to sleep.
    IAPManager::Instance().Poll();
    if (platform::Store::Current().PollIdle()) SleepUpdate();  // until the store queues an answer (pollWaker_)
}

void BillingManager::OnEnable() {
    IAPManager::Instance().OnPurchaseCompleted.Add(this, [this](TransactionHolder& record) { PurchaseFinished(record); });
    ZorvLog::Info("billing manager is enabled");
}

void BillingManager::OnDisable() {
    if (IAPManager* iap = &IAPManager::Instance()) iap->OnPurchaseCompleted.Remove(this);
    ZorvLog::Info("billing manager is disabled");
}

// ---- requests ---------------------------------------------------------------------------------------------------

void BillingManager::Purchase(const std::string& id, const std::string& source) {
    // Without a connection the call only starts the store again. The request is not remembered and
    // no failure is raised, so the player has to ask once more after BillingLoaded.
    if (!IsBillingConnected()) {
        IAPManager::Instance().Initialize(this, [self = engine::Ref<BillingManager>(this)](bool res) {
            if (self) self->BillingFinished(res);
        }, products);
        return;
    }
    ZorvLog::Warn("Billing purchase = " + id + source);
    if (IsProcessing) {
        ZorvLog::Error("BillingManager is still processing and you are trying to buy item");
        return;
    }
    // Nothing is sold that this build could not grant; the caller hears of a failure as from the store.
    if (!ProductGrant::Knows(id)) {
        ZorvLog::Error("Unknown product id: " + id + "; nothing is bought");
        // The failure carries the SKU, not the local id, because listeners and
        // IsSubscriptionFailure work with store ids. Nothing has been captured and the guard is
        // still down at this point.
        OnPurchaseFailed(false, ZorvBillingExtensions::Sku(id));
        return;
    }
    // The request is written before the store is called, so the completion can find its source and
    // sale bonus even if it arrives in a later run.
    CaptureRequest(id, source);
    ZorvLog::Info(gameObject()->name() + "Purchasing: " + id);
    ZorvGoogleAnalytics::SendEventHit(Analytics::CATEGORY, id, Analytics::START, -1);
    SetProcessing();
    purchaseSource = source;
    const std::string sku = ZorvBillingExtensions::Sku(id);
    ZorvLog::Warn("purchase id = " + sku);
    IAPManager::Instance().Purchase(sku, nullptr);
}

bool BillingManager::IsReadyToPurchase(const std::string& id, const std::string& source) {
    if (!IsBillingConnected()) {
        IAPManager::Instance().Initialize(this, [self = engine::Ref<BillingManager>(this)](bool res) {
            if (self) self->BillingFinished(res);
        }, products);
        return false;
    }
    if (IsProcessing) {
        ZorvLog::Error("BillingManager is still processing and you are trying to buy item");
        return false;
    }
    // A true result leaves the guard up and the request stored. The caller must go on to a store
    // purchase or call ResetProcessing, as PurchaseWeeklySubscription does; otherwise only the
    // timeout or a return from the background lifts the guard.
    SetProcessing();
    purchaseSource = source;
    CaptureRequest(id, source);
    return true;
}

void BillingManager::PurchaseWeeklySubscription(const std::string& source) {
    // Set before the readiness check, so it can stay set after a refused request. That is why
    // IsSubscriptionFailure goes by the product id whenever it has one.
    isSubscription = true;
    const std::string id = Ids::VIP_WEEKLY_SUBSCRIPTION;
    if (!IsReadyToPurchase(id, source)) return;
    ZorvLog::Info(gameObject()->name() + "Purchasing: " + id);
    const std::string sku = ZorvBillingExtensions::Sku(id);
    // Other stores sell the pass under its own SKU. The Amazon store sells its terms as child
    // SKUs, and the first one listed is bought.
    if (IAPManager::Instance().Flavour() != platform::StoreFlavour::AmazonAppstore) {
        IAPManager::Instance().Purchase(sku, nullptr);
        return;
    }
    const InAppProduct* product = ZorvBillingSettings::Instance().GetProductBySKU(sku);
    if (product != nullptr && !product->childSKUs.empty()) {
        IAPManager::Instance().Purchase(product->childSKUs.front(), nullptr);
        return;
    }
    // Nothing to buy: the guard must not wait for an answer that cannot come.
    ZorvLog::Error(TypeLabel() + ": the weekly pass has no term to buy on this store");
    ResetProcessing();
}

void BillingManager::RestorePurchases() {
    IAPManager::Instance().RestorePurchases([self = engine::Ref<BillingManager>(this)](bool success) {
        if (self) self->RestoreFinished(success);
    });
}

void BillingManager::RestoreFinished(bool success) {
    if (!success) return;
    // Only the message is handled here, one second after the success. The toast is looked up when
    // the delay ends, because it may have gone by then.
    engine::Tween::DelayedCall(
        gameObject(), RESTORE_TOAST_DELAY,
        [] {
            if (ZorvToast::HasInstance()) {
                ZorvToast::Instance()->ShowZorv(TextStrings::Get(Row::ID_RESTORE_COMPLETED), RESTORE_TOAST_SECONDS);
            }
        },
        true);
}

// ---- the processing guard ---------------------------------------------------------------------------------------

void BillingManager::SetProcessing() {
    IsProcessing = true;
    if (ZorvLoading::HasInstance()) ZorvLoading::Instance()->ShowPurchaseProcessing();
    // The timer of an earlier request must go first, or it would lift the guard of this one too
    // soon.
    CancelProcessingTween();
    engine::Ref<BillingManager> self = this;
    processingTween = engine::Tween::DelayedCall(
        gameObject(), RESET_PROCESSING_TIME,
        [self] {
            if (!self) return;
            // The handle is dropped before ResetProcessing, which would otherwise cancel the very
            // tween that is running this callback.
            self->processingTween.reset();
            ZorvLog::Warn("BillingManager: no answer from the store; the purchase guard lifts");
            self->ResetProcessing();
        },
        true);
}

void BillingManager::ResetProcessing() {
    // One answer can come through here twice, for example in PurchaseFinished and again in
    // OnPurchaseFailed; the second call leaves the loading screen alone.
    if (!IsProcessing) return;
    CancelProcessingTween();
    IsProcessing = false;
    if (ZorvLoading::HasInstance()) ZorvLoading::Instance()->HidePurchaseProcessing();
}

void BillingManager::CancelProcessingTween() {
    if (processingTween) engine::Tween::Cancel(*processingTween);
    processingTween.reset();
}

void BillingManager::OnApplicationPause(bool paused) {
    ZorvSingleton<BillingManager>::OnApplicationPause(paused);
    if (paused) {
        if (IsProcessing) wasShowingLoading = true;
    } else if (wasShowingLoading) {
        // Returning from the background lifts a guard that was up when the app was paused, without
        // waiting for the timeout. If an answer has already lowered it, the call returns at once.
        ResetProcessing();
    }
}

// ---- the store's answers ----------------------------------------------------------------------------------------

bool BillingManager::Grantable(const TransactionHolder& record, const std::string& localId) const {
    // The order id comes first because the history is keyed by it: without one, a repeated
    // delivery could not be told from a new purchase and would be granted again.
    if (record.orderId().empty()) {
        ZorvLog::Error(TypeLabel() + ": a completed purchase of " + record.storeProductId() +
                       " names no order; it is held, not granted");
        return false;
    }
    if (localId.empty()) {
        ZorvLog::Error(TypeLabel() + ": the store sold " + record.storeProductId() +
                       ", which the catalogue does not list; it is not granted");
        return false;
    }
    // Tested again although Purchase did so, since a delivery can also come from a restore or
    // another device and never pass through Purchase.
    if (!ProductGrant::Knows(localId)) {
        ZorvLog::Error("Unknown product id: " + localId + "; order " + record.orderId() +
                       " stays with the store until a build that grants it");
        return false;
    }
    if (!verifier.Verify(record.receipt(), record.storeProductId(), record.orderId())) {
        ZorvLog::Error(TypeLabel() + ": the receipt of order " + record.orderId() +
                       " did not pass the check; it is not granted");
        return false;
    }
    return true;
}

void BillingManager::PurchaseFinished(TransactionHolder& record) {
    // Built before the result is looked at, so the log names the order for pending and refused
    // deliveries as well.
    const ZorvPurchaseEventArgs args = GetZorvPurchaseEventArgs(&record);
    ZorvLog::Warn("ZorvBillingManager PurchaseFinished: " + GetTransactionStr(&args));
    ResetProcessing();
    ZorvLog::Info(std::string(" purchased  state - ") +
                  (record.result() == platform::PurchaseProcessingResult::Complete ? "Complete" : "Pending"));
    if (record.result() != platform::PurchaseProcessingResult::Complete) {
        OnPurchaseFailed(false, record.storeProductId());
        isSubscription = false;
        return;
    }
    if (!Grantable(record, args.LocalProductId)) {
        // The order stays open with the store, which can deliver it again, for instance to a build
        // that knows the product. The player sees a failure for now.
        record.KeepPending();
        OnPurchaseFailed(false, record.storeProductId());
        isSubscription = false;
        return;
    }
    ZorvLog::Info(gameObject()->name() + "[Success] Product " + record.storeProductId() + " purchased and consumed.");
    // Raised before the check for an earlier award, so a repeated delivery raises it too.
    // Listeners must not grant anything here; ProductAwarded follows an actual grant.
    OnPurchasedSuccess.Invoke(record.storeProductId());

    if (PastTransactions.AwardedTransactionContains(record.orderId())) {
        // Granted and saved before: the store only missed our answer.
        ZorvLog::Warn("Item already awarded: " + record.orderId());
        isSubscription = false;
        return;
    }
    // The goods and the record of the order belong in one commit. Saved apart, a kill between them
    // could leave goods without a record, to be granted twice, or a record without goods.
    engine::PlayerPrefs::BeginCommit();
    PastTransactions.UpdatePurchasedTransactions(record.orderId(), record.storeProductId());
    Award(args);
    ZorvGoogleAnalytics::SendEventHit(Analytics::CATEGORY, record.storeProductId(), record.storeProductId(), -1);
    LocalAnalytics::Instance()->ReportPurchase(GetTier(args.LocalProductId), ZorvUnbiasedTime::UtcNow());
    ReportPurchaseToAnalytics(args, args.LocalProductId);
    // Stored after Award and the report, as both add the order to PastTransactions; earlier, the
    // saved history would lack those marks.
    StoreHistory();
    if (!engine::PlayerPrefs::EndCommit()) {
        ZorvLog::Error(TypeLabel() + ": order " + record.orderId() +
                       " could not be saved; the store keeps it and delivers it again");
        // The stored history does not know this order, so the store must keep it for a later run
        // to grant.
        record.KeepPending();
    }
    isSubscription = false;
}

bool BillingManager::Award(const ZorvPurchaseEventArgs& args) {
    // A second barrier behind the one in PurchaseFinished, for any other caller. An empty order id
    // passes it, as there is nothing to look up.
    if (!args.TransactionId.empty() && PastTransactions.AwardedTransactionContains(args.TransactionId) &&
        args.PurchasedProductType == ZorvProductType::Consumable) {
        ZorvLog::Error("Item already awarded: " + GetTransactionStr(&args));
        return false;
    }
    const std::string& id = args.LocalProductId;
    // The request brings the sale bonus shown when the player asked, which may differ from the
    // sale running now.
    const PurchaseRequest request = RequestFor(id);
    // A refused grant leaves before the event and the award mark, so the order is not recorded as
    // awarded and can be tried again.
    if (!ProductGrant::Grant(request, GetRewardNumber(id, false), GetOrigRewardNumber(id))) return false;
    // Cleared only for its own product: an older order delivered in between must not take away the
    // terms of the request still open.
    if (capturedRequest && capturedRequest->productId == id) ClearRequest();
    ProductAwarded.Invoke(id);
    ZorvGoogleAnalytics::SendEventHit(Analytics::CATEGORY, id, Analytics::AWARD, -1);
    PastTransactions.UpdateAwardedTransactions(args.TransactionId);
    return true;
}

void BillingManager::ReportPurchaseToAnalytics(const ZorvPurchaseEventArgs& transaction,
                                               const std::string& localProductId) {
    if (ZorvLibSetting::IsAmazonUndergroundRuntime()) return;
    const std::string affiliation = ZorvLibSetting::IsAmazonRuntime()
                                        ? std::string("Amazon")
                                        : platform::Device::PlatformName(platform::Device::Current().Platform());
    // The order is added before the count is taken, so the first one reported is "Purchase_1".
    // Beyond REPORTED_PURCHASE_EVENTS that numbered event stops, while the transaction and item
    // hits continue.
    PastTransactions.UpdateReportedTransactions(transaction.TransactionId);
    const size_t count = PastTransactions.Reported().size();
    if (count <= REPORTED_PURCHASE_EVENTS) {
        ZorvGoogleAnalytics::SendEventHit("Purchase_" + std::to_string(count), localProductId,
                                          "Level_" + ZorvExtensions::ToLevelString(transaction.CurrentLevel),
                                          GetTier(localProductId));
    }
    // Prices come in millionths: 4,990,000 becomes 4.99. The step through float rounds it to
    // single precision, so the double sent is about 4.98999977.
    const double revenue = static_cast<float>(static_cast<double>(transaction.AmountMicros) / 1'000'000.0);
    ZorvGoogleAnalytics::SendTransactionHit(
        {transaction.TransactionId, affiliation, transaction.CurrencyCode, revenue, 0.0, 0.0});
    ZorvGoogleAnalytics::SendItemHit({transaction.TransactionId, transaction.Title, localProductId, revenue, 1,
                                      purchaseSource, transaction.CurrencyCode});
}

void BillingManager::CaptureRequest(const std::string& id, const std::string& source) {
    // The bonus is worked out now, not at completion, so a sale that ends while the store's sheet
    // is open still counts.
    capturedRequest = PurchaseRequest{id, source, SaleBonusAtRequest(id), DateTime::UtcNow()};
    engine::ObscuredPrefs::SetString(PP_KEY_PurchaseRequest, ZorvJsonConvert::SerializeObject(*capturedRequest, ""));
    // On disk before the store's sheet opens: a completion after a kill still finds what was shown.
    engine::PlayerPrefs::Save();
}

void BillingManager::ClearRequest() {
    capturedRequest.reset();
    engine::ObscuredPrefs::DeleteKey(PP_KEY_PurchaseRequest);
}

PurchaseRequest BillingManager::RequestFor(const std::string& localId) const {
    // The product must match, otherwise a delivery of something else would receive this request's
    // bonus.
    if (capturedRequest && capturedRequest->productId == localId) return *capturedRequest;
    // A delivery without a request of ours (a restore, an order made on another device): no sale was shown.
    return PurchaseRequest{localId, purchaseSource, 0, DateTime::UtcNow()};
}

void BillingManager::PurchaseFinishedWithFail(const platform::StoreProduct& product,
                                              platform::PurchaseFailureReason reason) {
    // The store refused a second sheet: the open one still answers, and the guard waits for it.
    const bool sheetStillOpen = reason == platform::PurchaseFailureReason::ExistingPurchasePending;
    OnPurchaseFailed(false, product.definition.id, !sheetStillOpen);
}

void BillingManager::PurchaseDeferred(const platform::StoreProduct& product) {
    // The sheet closed; the order completes later, through an ordinary completion.
    ZorvLog::Info(TypeLabel() + ": the purchase of " + product.definition.id + " waits for an approval");
    // Only the guard is lifted. The captured request stays, so an approval given later still finds
    // its source and sale bonus.
    ResetProcessing();
}

bool BillingManager::IsSubscriptionFailure(const std::string& productId) {
    // No record: only the flag tells that the request under way was the pass's.
    if (productId.empty()) return isSubscription;
    // By the product itself, whichever way it was bought (the gate without a question buys it as any product).
    const std::string sku = ZorvBillingExtensions::Sku(Ids::VIP_WEEKLY_SUBSCRIPTION);
    if (productId == sku) return true;
    // Where the pass is bought through a child SKU, the failure names the child, so the pass's
    // children count as the pass too.
    const InAppProduct* pass = ZorvBillingSettings::Instance().GetProductBySKU(sku);
    return pass != nullptr &&
           std::find(pass->childSKUs.begin(), pass->childSKUs.end(), productId) != pass->childSKUs.end();
}

void BillingManager::OnPurchaseFailed(bool nullTransaction, const std::string& productId, bool liftGuard) {
    // Decided now, as the flag is cleared before the dialog's frame comes; a flag left over from a pass request that
    // never reached the store must not turn another product's failure into the pass's.
    const bool subscription = IsSubscriptionFailure(productId);
    // With liftGuard false a sheet is still open: its source, guard and request must survive until
    // that sheet answers.
    if (liftGuard) {
        purchaseSource.clear();
        ResetProcessing();
        // The request holds a local id and the failure a store id, so they are compared as SKUs. A
        // failure of another product leaves the request alone.
        if (capturedRequest && ZorvBillingExtensions::Sku(capturedRequest->productId) == productId) ClearRequest();
    }
    std::string action;
    if (nullTransaction) {
        ZorvLog::Info("purchase Failed or Cancelled because transaction is null");
        action = "Transaction Null";
    } else {
        ZorvLog::Info(productId + " purchase Failed");
        action = productId;
    }
    ZorvGoogleAnalytics::SendEventHit(Analytics::CATEGORY, action, Analytics::CANCELLED, -1);
    // Listeners hear of the failure at once, while the dialog waits for a delayed call; what they
    // do happens before it opens.
    OnPurchasedFailed.Invoke(productId);
    engine::Ref<BillingManager> self = this;
    engine::Tween::DelayedCall(
        gameObject(), 0.0f,
        [self, subscription] {
            if (self) self->ShowCancelPurchaseDialog(subscription);
        },
        true);
}

void BillingManager::ShowCancelPurchaseDialog(bool subscription) {
    // The dialog's × ends it without raising Closed, so the dialog itself says whether it still stands.
    if (isCancelDialogVisible && (!cancelDialog || cancelDialog->isClosing())) isCancelDialogVisible = false;
    if (isCancelDialogVisible) return;
    isCancelDialogVisible = true;
    ZorvLog::Info(std::string(subscription ? "True" : "False") + " N pop");
    isSubscription = false;
    if (subscription) {
        ZorvLog::Info("S pop");
        // The flag stands for the common dialog only. It is lowered while the pass's own popup is
        // tried and raised again if that popup cannot open.
        isCancelDialogVisible = false;
        if (Subscriptions::SubscriptionManager::HasInstance() &&
            Subscriptions::SubscriptionManager::Instance()->ShowPurchaseFailedPopup()) {
            return;
        }
        // Off the map and the level no VIP popup can stand; the player still learns that nothing was charged.
        ZorvLog::Warn(TypeLabel() + ": the pass's failure popup cannot open here; the common dialog tells it");
        isCancelDialogVisible = true;
    }
    // The flag is already up although nothing is open yet, so the paths below that end without a
    // dialog lower it again.
    ZorvDialog* dialogs = ZorvDialog::HasInstance() ? ZorvDialog::Instance() : nullptr;
    if (dialogs == nullptr) {
        isCancelDialogVisible = false;
        return;
    }
    const engine::SpritePtr icon = engine::SpriteLibrary::Load(
        SpriteLoader::HasInstance() ? SpriteLoader::Instance()->purchaseFail.name : std::string("Icons/PurchaseFail"));
    ZorvDialogUI* dialog = dialogs->Show(TextStrings::Get(Row::ID_NO_CHARGE), TextStrings::Get(Row::ID_PURCHASE_FAILED),
                                         {}, true, icon, nullptr, true);
    if (dialog == nullptr) {
        isCancelDialogVisible = false;
        return;
    }
    // Kept so that the next failure can ask this dialog whether it is still standing.
    cancelDialog = dialog;
    dialog->SubscribeClosed(this, [self = engine::Ref<BillingManager>(this)](const std::string&) {
        if (self) self->isCancelDialogVisible = false;
    });
}

// ---- records ------------------------------------------------------------------------------------------------------

ZorvPurchaseEventArgs BillingManager::GetZorvPurchaseEventArgs(const TransactionHolder* record) const {
    ZorvPurchaseEventArgs args;
    if (record == nullptr) return args;
    // Empty when the catalogue does not list the store's product; Grantable then refuses the
    // order.
    args.LocalProductId = ZorvBillingExtensions::LocalProductId(record);
    ZorvLog::Info(">>>ProductId :" + args.LocalProductId + " transactionid :" + record->productId());
    const int maxLevel = UnlockManager::HasInstance() ? UnlockManager::Instance()->MaxLevelUnlocked() : 0;
    args.CurrentLevel = maxLevel;
    args.MaxLevel = maxLevel;
    args.ProductId = record->productId();
    args.TransactionId = record->orderId();
    args.ProductName = args.LocalProductId;
    // A product missing from the catalogue only leaves the title at its default; the other fields
    // are still filled for the logs.
    if (const InAppProduct* entry = ZorvBillingSettings::Instance().GetProductBySKU(record->storeProductId())) {
        args.Title = entry->name;
    }
    args.CurrencyCode = record->product().isoCurrencyCode;
    args.AmountMicros = record->product().localizedPriceMicros;
    // Every record is marked consumable, the weekly pass included, so Award's check for an order
    // already awarded applies to all of them.
    args.PurchasedProductType = ZorvProductType::Consumable;
    return args;
}

std::string BillingManager::GetTransactionStr(const ZorvPurchaseEventArgs* args) {
    if (args == nullptr) return " Null ";
    return args->TransactionId + " : " + args->ProductName;
}

void BillingManager::StoreHistory() { engine::ObscuredPrefs::SetString(PP_KEY_PastTransactions, PastTransactions.ToJson()); }

void BillingManager::Save() {
    ZorvSingleton<BillingManager>::Save();
    // An unreadable stored history stays as it is until there is something of ours to write.
    if (!PastTransactions.Transactions.empty()) StoreHistory();
}

// ---- prices -------------------------------------------------------------------------------------------------------

BillingManager::Currency BillingManager::GetOrigRewardNumber(const std::string& productId) {
    return AppConfig::GetOrigRewardNumber(productId);
}

std::string BillingManager::GetPrice(const std::string& productId) {
    const std::string sku = ZorvBillingExtensions::Sku(productId);
    engine::Log::Info("GetPrice - Id : " + productId + " sku " + sku);
    const std::string price = IAPManager::Instance().GetProductPriceById(sku);
    engine::Log::Info("Price : " + price);
    if (!price.empty()) return price;
    // A missing price while connected is an error in the catalogue or the store; before the
    // connection it is expected and only warned about. Callers get an empty string both ways and
    // must cope with it.
    if (IsBillingConnected()) {
        ZorvLog::Error("No price found for : " + productId);
    } else {
        ZorvLog::Warn("Billing is not loaded. Asking price for : " + productId);
    }
    return {};
}

std::string BillingManager::GetPriceForSubscription(const std::string& productId) {
    if (!IsBillingConnected()) return {};
    if (ZorvLibSetting::IsAmazon()) {
        if (const InAppProduct* entry = ZorvBillingSettings::Instance().GetProductBySKU(ZorvBillingExtensions::Sku(productId))) {
            // The children are asked in catalogue order and the first price found is used. If none
            // has one, the pass's own SKU is tried below.
            for (const std::string& child : entry->childSKUs) {
                const std::string price = IAPManager::Instance().GetProductPriceById(child);
                if (!price.empty()) return price;
            }
        }
    }
    return GetPrice(productId);
}

BillingManager::Currency BillingManager::GetRewardNumber(const std::string& productId, bool excludeSale) {
    Currency reward = GetOrigRewardNumber(productId);
    if (excludeSale) return reward;
    // Bundles keep their plain reward during a sale; other products go on to the sale step.
    for (const char* bundle : {Ids::MINI_BUNDLE, Ids::MEGA_BUNDLE, Ids::PRO_BUNDLE, Ids::ULTRA_BUNDLE}) {
        if (productId == bundle) return reward;
    }
    const int sale = SaleManager::Instance()->GetIAPSale();
    // The sale is a percentage on top, and the cast cuts off the fraction: 55 gold at a sale of 50
    // gives 55 * 1.5 = 82.5, so 82. Only Gold is changed.
    reward.Gold = static_cast<int>(static_cast<float>(reward.Gold) * (static_cast<float>(sale) / 100.0f + 1.0f));
    return reward;
}

int BillingManager::GetBaseGems(const std::string& productId) { return GetTier(productId) * AppConfig::BASE_GOLD_VALUE; }

int BillingManager::GetDiscountPercentage(const std::string& productId, bool excludeSale) {
    int k = 0;
    if (productId == Ids::GOLD_S) {
        k = 20;
    } else if (productId == Ids::GOLD_M || productId == Ids::GOLD_L || productId == Ids::GOLD_XL ||
               productId == Ids::GOLD_XXL) {
        k = 10;
    } else {
        ZorvLog::Info("Unknown product id: " + productId);
        return 0;
    }
    // The result is how far the gems exceed k per tier, in percent. With k = 10, a tier of 6 and
    // 67 gems, the base is 60 and the excess 7, so 700 / 60 = 11.67.
    const int gems = GetRewardNumber(productId, excludeSale).Gold;
    const int base = k * GetTier(productId);
    const float d = static_cast<float>((gems - base) * 100) / static_cast<float>(base);
    // Rounded to the nearest whole number, so 11.67 gives 12, where integer division would have
    // given 11.
    return static_cast<int>(std::nearbyint(d));
}

int BillingManager::GetMinimumPiggyCoinToBreak() { return GetTier(Ids::PIGGY_BANK) * AppConfig::BASE_GOLD_VALUE; }

// Tied to the minimum, so a change of the piggy bank's tier or of BASE_GOLD_VALUE moves both
// limits together.
int BillingManager::GetMaximumPiggyCoinToBreak() { return 2 * GetMinimumPiggyCoinToBreak(); }

PackOffer::PackType BillingManager::GetPack(const std::string& productId) {
    return SeasonalPackManager::PackOfProduct(productId);
}

int BillingManager::SaleBonusAtRequest(const std::string& productId) {
    // Needed because GetDiscountPercentage also counts what a pack gives beyond its base without
    // any sale; that part must not be recorded as a sale bonus.
    if (!SaleManager::Instance()->IsIAPSaleOn()) return 0;
    // Only the gold packs carry a bonus; any other product records 0 even while a sale is on.
    for (const char* gold : {Ids::GOLD_S, Ids::GOLD_M, Ids::GOLD_L, Ids::GOLD_XL, Ids::GOLD_XXL}) {
        if (productId == gold) return GetDiscountPercentage(productId, false);
    }
    return 0;
}

void BillingManager::Reset() {
    isSubscription = false;
    // Subscribers go before the store objects are dropped, so none of them is left attached to
    // these events for the next start.
    BillingLoaded.Clear();
    OnPurchasedSuccess.Clear();
    OnPurchasedFailed.Clear();
    ProductAwarded.Clear();
    onPaymentFailed.Clear();
    ContinueOnPurchase.Clear();
    PremiumCharacterUnlocked.Clear();
    // The manager, the catalogue and the current store are let go together; PastTransactions and
    // capturedRequest are not touched here, as Initialize reads them again from storage.
    IAPManager::ResetInstance();
    ZorvBillingSettings::Reload();
    platform::Store::SetCurrent(nullptr);
}

}  // namespace Zorv
