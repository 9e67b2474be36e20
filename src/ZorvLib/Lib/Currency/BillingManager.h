#pragma once
// The game's side of in-app purchases. At launch it starts the store connector with the catalogue's products;
// purchase requests (by local product id) go to the store by SKU under a processing guard, and what the store
// reports becomes game outcomes: the purchase history, the grant (Award), the static events the screens listen to,
// analytics events and, on failure, the "purchase failed" dialog.
//
// A completed purchase is granted only when it names an order, its SKU is in the catalogue, its receipt passes the
// verifier and the history does not hold the order as granted. The grant, the history and the spend level are
// written in one commit of the settings store, and only once that commit is on disk is the store told Complete;
// anything short of that keeps the transaction pending, so the store delivers it again and nothing is lost or
// granted twice.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Purchasing/TransactionHolder.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/Currency/Currency.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Currency/PurchaseRequest.h"
#include "ZorvLib/Lib/Currency/TransactionHistory.h"
#include "ZorvLib/Lib/Currency/ZorvPurchaseEventArgs.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/PackOffer.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/core/Event.h"
#include "platform/store/ReceiptVerifier.h"
#include "platform/store/Store.h"
#include "platform/PollWork.h"



namespace Zorv {

class BillingManager : public ZorvSingleton<BillingManager> {
public:
    /// Seconds of real time after which a purchase guard whose store answer never came lifts by itself. The store
    /// answers every request (completion, failure or deferral), and each answer lifts the guard.
    static constexpr float RESET_PROCESSING_TIME = 120.0f;
    static constexpr const char* PP_KEY_PastTransactions = "BillingManager.PastTransaction";
    /// Protected store: the request under way, with the sale bonus it was shown.
    static constexpr const char* PP_KEY_PurchaseRequest = "BillingManager.PurchaseRequest";
    /// Revenue events are sent for this many first purchases.
    static constexpr size_t REPORTED_PURCHASE_EVENTS = 5;
    static constexpr const char* CONNECTION_SUCCESS = "Success";
    static constexpr const char* CONNECTION_FAILURE = "BillingManager: Failure Billing connection ";

    struct Analytics {
        static constexpr const char* CATEGORY = "Purchase";
        static constexpr const char* START = "Start";
        static constexpr const char* CANCELLED = "Cancelled";
        static constexpr const char* AWARD = "Award";
    };

    using Ids = ProductIds;
    using Currency = Zorv::Currency;

    /// A completed purchase (store product id).
    static inline engine::Event<const std::string&> OnPurchasedSuccess;
    /// A failure or cancellation (store product id; empty when the store delivered no record).
    static inline engine::Event<const std::string&> OnPurchasedFailed;
    /// The end of every grant (local product id).
    static inline engine::Event<const std::string&> ProductAwarded;
    /// The store connector started.
    static inline engine::Event<> BillingLoaded;
    /// Never raised here; screens subscribe to them.
    static inline engine::Event<> onPaymentFailed;
    static inline engine::Event<> ContinueOnPurchase;
    static inline engine::Event<> PremiumCharacterUnlocked;

    /// A weekly-pass purchase is under way.
    static inline bool isSubscription = false;

    bool IsProcessing = false;
    std::string LastConnectionStatus;
    std::vector<platform::StoreProductDefinition> products;
    TransactionHistory PastTransactions;
    std::optional<int> processingTween;
    std::string purchaseSource;
    bool wasShowingLoading = false;
    bool isCancelDialogVisible = false;

    BillingManager() = default;

    /// Reads the history and starts the store connector; also run when the internet comes back after a failed start.
    void Initialize();
    /// The manager exists and the store connector started.
    static bool IsBillingConnected();
    void ForceInit() { Init(); }
    /// Buys a product by local id; `source` tags the purchase for analytics.
    void Purchase(const std::string& id, const std::string& source);
    bool IsReadyToPurchase(const std::string& id, const std::string& source);
    void PurchaseWeeklySubscription(const std::string& source);
    void RestorePurchases();

    /// The store's localized price of a local product id; empty (logged) when the store does not know it.
    static std::string GetPrice(const std::string& productId);
    /// The weekly pass's price (on the Amazon flavour the first priced term); empty while billing is not connected.
    static std::string GetPriceForSubscription(const std::string& productId);
    /// The product's reward from the economy tuning (none for an unknown product).
    static Currency GetOrigRewardNumber(const std::string& productId);
    /// The bundle as shown while the largest in-app sale runs: only gems grow, bundles never.
    static Currency GetRewardNumber(const std::string& productId, bool excludeSale);
    static int GetTier(const std::string& productId) { return ProductIds::GetTier(productId); }
    /// Tier × 10.
    static int GetBaseGems(const std::string& productId);
    /// The discount badge of a gem pack: how many per cent more gems than its tier's base; 0 for other ids.
    static int GetDiscountPercentage(const std::string& productId, bool excludeSale);
    /// The event piggy bank breaks from the piggy-bank product's gems (60) up to twice that.
    static int GetMinimumPiggyCoinToBreak();
    static int GetMaximumPiggyCoinToBreak();
    static PackOffer::PackType GetPack(const std::string& productId);
    /// The sale bonus a purchase of `productId` requested now would grant: the gem pack's badge while an in-app
    /// sale runs, else 0.
    static int SaleBonusAtRequest(const std::string& productId);
    /// The request under way, if any.
    const std::optional<PurchaseRequest>& CapturedRequest() const { return capturedRequest; }

    void Save() override;

    /// \name The store connector's answers.
    ///@{
    void BillingFinished(bool res);
    void PurchaseFinished(TransactionHolder& record);
    void PurchaseFinishedWithFail(const platform::StoreProduct& product, platform::PurchaseFailureReason reason);
    void PurchaseDeferred(const platform::StoreProduct& product);
    void RestoreFinished(bool success);
    ///@}

    /// Grants a completed purchase's product unless the history holds its order as granted; ends with
    /// ProductAwarded and the order marked AWARDED. False, with nothing granted, for an order already granted and
    /// for a product this build cannot grant.
    bool Award(const ZorvPurchaseEventArgs& args);
    /// The revenue of a granted purchase, to analytics: an event for each of the first five, and the
    /// transaction and item hits.
    void ReportPurchaseToAnalytics(const ZorvPurchaseEventArgs& transaction, const std::string& localProductId);

    /// The event record of a completed purchase.
    ZorvPurchaseEventArgs GetZorvPurchaseEventArgs(const TransactionHolder* record) const;
    static std::string GetTransactionStr(const ZorvPurchaseEventArgs* args);

    /// Statics back to their first-run values (tests).
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    // Wakes the sleeping poll when a service queues an answer.
    platform::PollWaker pollWaker_{[this] { WakeUpdate(); }};
    void SetProcessing();
    void ResetProcessing();
    void CancelProcessingTween();
    void OnPurchaseFailed(bool nullTransaction, const std::string& productId, bool liftGuard = true);
    /// The VIP failure popup for a failure of the pass (`subscription`), else the common dialog.
    void ShowCancelPurchaseDialog(bool subscription);
    /// A failure of `productId` (a SKU, empty without record) is a failure of the weekly pass.
    static bool IsSubscriptionFailure(const std::string& productId);
    void StoreHistory();
    void CaptureRequest(const std::string& id, const std::string& source);
    void ClearRequest();
    /// The captured request when it is for `localId`; else a request without sale bonus.
    PurchaseRequest RequestFor(const std::string& localId) const;
    /// Whether a completion may be granted; logs why not.
    bool Grantable(const TransactionHolder& record, const std::string& localId) const;

    engine::Ref<ZorvDialogUI> cancelDialog;
    std::optional<PurchaseRequest> capturedRequest;
    /// Read at every start, so a key that arrives with an update is used from the next start on.
    platform::ReceiptVerifier verifier{""};
};

}  // namespace Zorv
