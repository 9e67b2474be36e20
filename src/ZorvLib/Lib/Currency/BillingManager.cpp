#include "ZorvLib/Lib/Currency/BillingManager.h"

#include "Localization/Localization.h"
#include "Scripts/AppConfig.h"
#include "Scripts/BoostManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/LeastForms/ZorvGoogleAnalytics.h"
#include "Scripts/Purchasing/IAPManager.h"
#include "Scripts/Purchasing/ZorvBillingExtensions.h"
#include "Scripts/Purchasing/ZorvBillingSettings.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/components/Tween.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zorv {

namespace {

using Row = Localization::rowIds;

constexpr float RESTORE_TOAST_DELAY = 1.0f;
constexpr float RESTORE_TOAST_SECONDS = 4.0f;

}  // namespace

// ---- start ----------------------------------------------------------------------------------------------------

void BillingManager::Initialize() {
    const std::string stored = engine::ObscuredPrefs::GetString(PP_KEY_PastTransactions, "");
    TransactionHistory history;
    if (!stored.empty() && !TransactionHistory::FromJson(stored, history)) {
        // The text is kept aside: the records of what was bought must not be lost to a bad read.
        const std::string aside = std::string(PP_KEY_PastTransactions) + ".Unreadable";
        if (!engine::ObscuredPrefs::HasKey(aside)) engine::ObscuredPrefs::SetString(aside, stored);
        ZorvLog::Error(TypeLabel() + ": the stored purchase history is unreadable; it starts empty, the text is kept "
                                     "under " + aside);
    }
    PastTransactions = std::move(history);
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
    ZorvReachability::InternetAvailable.Remove(this);
    if (!IsMe()) return;
    if (res && IsBillingConnected()) {
        LastConnectionStatus = CONNECTION_SUCCESS;
        ZorvLog::Info("BillingManager: Billing Data Successfully Loaded");
        BillingLoaded.Invoke();
        return;
    }
    LastConnectionStatus = CONNECTION_FAILURE;
    if (ZorvReachability::IsReachable()) {
        ZorvLog::Error(CONNECTION_FAILURE);
    } else {
        ZorvLog::Warn(CONNECTION_FAILURE);
    }
    ZorvReachability::InternetAvailable.Add(this, [this] { Initialize(); });
}

void BillingManager::Update() {
    // The store's answers arrive on the main loop, here.
    if (IsMe()) IAPManager::Instance().Poll();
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
    ZorvLog::Info(gameObject()->name() + "Purchasing: " + id);
    ZorvGoogleAnalytics::SendEventHit(Analytics::CATEGORY, id, Analytics::START, -1);
    SetProcessing();
    purchaseSource = source;
    const std::string sku = ZorvBillingExtensions::Sku(id);
    ZorvLog::Warn("purchase id = " + sku);
    IAPManager::Instance().Purchase(sku, nullptr);
}

bool BillingManager::IsReadyToPurchase(const std::string&, const std::string& source) {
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
    SetProcessing();
    purchaseSource = source;
    return true;
}

void BillingManager::PurchaseWeeklySubscription(const std::string& source) {
    isSubscription = true;
    const std::string id = Ids::VIP_WEEKLY_SUBSCRIPTION;
    if (!IsReadyToPurchase(id, source)) return;
    ZorvLog::Info(gameObject()->name() + "Purchasing: " + id);
    const std::string sku = ZorvBillingExtensions::Sku(id);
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
    CancelProcessingTween();
    engine::Ref<BillingManager> self = this;
    processingTween = engine::Tween::DelayedCall(
        gameObject(), RESET_PROCESSING_TIME,
        [self] {
            if (!self) return;
            self->processingTween.reset();
            ZorvLog::Warn("BillingManager: no answer from the store; the purchase guard lifts");
            self->ResetProcessing();
        },
        true);
}

void BillingManager::ResetProcessing() {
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
        ResetProcessing();
    }
}

// ---- the store's answers ----------------------------------------------------------------------------------------

bool BillingManager::Grantable(const TransactionHolder& record, const std::string& localId) const {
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
    if (!verifier.Verify(record.receipt(), record.storeProductId(), record.orderId())) {
        ZorvLog::Error(TypeLabel() + ": the receipt of order " + record.orderId() +
                       " did not pass the check; it is not granted");
        return false;
    }
    return true;
}

void BillingManager::PurchaseFinished(TransactionHolder& record) {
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
        record.KeepPending();
        OnPurchaseFailed(false, record.storeProductId());
        isSubscription = false;
        return;
    }
    ZorvLog::Info(gameObject()->name() + "[Success] Product " + record.storeProductId() + " purchased and consumed.");
    OnPurchasedSuccess.Invoke(record.storeProductId());

    if (PastTransactions.AwardedTransactionContains(record.orderId())) {
        // Granted and saved before: the store only missed our answer.
        ZorvLog::Warn("Item already awarded: " + record.orderId());
        isSubscription = false;
        return;
    }
    engine::PlayerPrefs::BeginCommit();
    PastTransactions.UpdatePurchasedTransactions(record.orderId(), record.storeProductId());
    Award(args);
    ZorvGoogleAnalytics::SendEventHit(Analytics::CATEGORY, record.storeProductId(), record.storeProductId(), -1);
    LocalAnalytics::Instance()->ReportPurchase(GetTier(args.LocalProductId), ZorvUnbiasedTime::UtcNow());
    PastTransactions.UpdateReportedTransactions(record.orderId());
    StoreHistory();
    if (!engine::PlayerPrefs::EndCommit()) {
        ZorvLog::Error(TypeLabel() + ": order " + record.orderId() +
                       " could not be saved; the store keeps it and delivers it again");
        record.KeepPending();
    }
    isSubscription = false;
}

void BillingManager::Award(const ZorvPurchaseEventArgs& args) {
    if (PastTransactions.AwardedTransactionContains(args.TransactionId)) {
        ZorvLog::Warn("Item already awarded: " + args.TransactionId);
        return;
    }
    if (!ZorvBillingSettings::Instance().GetProductByProductId(args.LocalProductId)) {
        ZorvLog::Error("Unknown product id: " + args.LocalProductId);
        return;
    }
    const Currency reward = GetOrigRewardNumber(args.LocalProductId);
    if (ItemManager* items = ItemManager::Instance()) {
        items->AddGems(reward.Gold, ReasonLabel::Purchased);
        items->AddLife(reward.Hearts, false, false);
        if (reward.InfiniteLifeHours > 0) items->SetInfinite(60.0f * static_cast<float>(reward.InfiniteLifeHours));
    }
    if (BoostManager* boosts = BoostManager::Instance()) {
        boosts->AddBoost(BoostType::Bomb, reward.Bomb, ReasonLabel::Purchased);
        boosts->AddBoost(BoostType::Magic, reward.Colorful, ReasonLabel::Purchased);
        boosts->AddBoost(BoostType::Fireball, reward.Fireball, ReasonLabel::Purchased);
        boosts->AddBoost(BoostType::Snake, reward.Snake, ReasonLabel::Purchased);
    }
    PastTransactions.UpdateAwardedTransactions(args.TransactionId);
    ProductAwarded.Invoke(args.LocalProductId);
    ZorvGoogleAnalytics::SendEventHit(Analytics::CATEGORY, args.LocalProductId, Analytics::AWARD, -1);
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
    ResetProcessing();
}

void BillingManager::OnPurchaseFailed(bool nullTransaction, const std::string& productId, bool liftGuard) {
    if (liftGuard) {
        purchaseSource.clear();
        ResetProcessing();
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
    OnPurchasedFailed.Invoke(productId);
    engine::Ref<BillingManager> self = this;
    engine::Tween::DelayedCall(
        gameObject(), 0.0f,
        [self] {
            if (self) self->ShowCancelPurchaseDialog();
        },
        true);
}

void BillingManager::ShowCancelPurchaseDialog() {
    // The dialog's × ends it without raising Closed, so the dialog itself says whether it still stands.
    if (isCancelDialogVisible && (!cancelDialog || cancelDialog->isClosing())) isCancelDialogVisible = false;
    if (isCancelDialogVisible) return;
    isCancelDialogVisible = true;
    ZorvLog::Info(std::string(isSubscription ? "True" : "False") + " N pop");
    // The VIP screens bring their own failure popup; until they do, a weekly pass fails with the common dialog.
    isSubscription = false;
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
    cancelDialog = dialog;
    dialog->SubscribeClosed(this, [self = engine::Ref<BillingManager>(this)](const std::string&) {
        if (self) self->isCancelDialogVisible = false;
    });
}

// ---- records ------------------------------------------------------------------------------------------------------

ZorvPurchaseEventArgs BillingManager::GetZorvPurchaseEventArgs(const TransactionHolder* record) const {
    ZorvPurchaseEventArgs args;
    if (record == nullptr) return args;
    args.LocalProductId = ZorvBillingExtensions::LocalProductId(record);
    ZorvLog::Info(">>>ProductId :" + args.LocalProductId + " transactionid :" + record->productId());
    const int maxLevel = UnlockManager::HasInstance() ? UnlockManager::Instance()->MaxLevelUnlocked() : 0;
    args.CurrentLevel = maxLevel;
    args.MaxLevel = maxLevel;
    args.ProductId = record->productId();
    args.TransactionId = record->orderId();
    args.ProductName = args.LocalProductId;
    if (const InAppProduct* entry = ZorvBillingSettings::Instance().GetProductBySKU(record->storeProductId())) {
        args.Title = entry->name;
    }
    args.CurrencyCode = record->product().isoCurrencyCode;
    args.AmountMicros = record->product().localizedPriceMicros;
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
    const std::string price = IAPManager::Instance().GetProductPriceById(ZorvBillingExtensions::Sku(productId));
    if (price.empty()) {
        ZorvLog::Warn("No price known for product " + productId + (IsBillingConnected() ? "" : " (store not connected)"));
    }
    return price;
}

void BillingManager::Reset() {
    isSubscription = false;
    BillingLoaded.Clear();
    OnPurchasedSuccess.Clear();
    OnPurchasedFailed.Clear();
    ProductAwarded.Clear();
    onPaymentFailed.Clear();
    ContinueOnPurchase.Clear();
    PremiumCharacterUnlocked.Clear();
    IAPManager::ResetInstance();
    ZorvBillingSettings::Reload();
    platform::Store::SetCurrent(nullptr);
}

}  // namespace Zorv
