#pragma once
// A store double with a real store's life cycle, for tests and for trying the shop by hand (--store sandbox).
//
// Its products and prices come from the settings asset "SandboxStore":
//   { "flavour": "GooglePlay" | "AmazonAppstore" | "AppleAppStore" | "Other",
//     "products": [ { "sku": "...", "type": "Consumable" | "NonConsumable" | "Subscription",
//                     "price": "0.99", "priceText": "$0.99", "currency": "USD", "periodDays": 7 } ] }
// Each purchase's outcome is scripted per SKU (complete now or after N frames, cancelled, failed with a reason,
// deferred until approved); unscripted purchases complete on the next frame. Order ids are stable ("SBX-000001",
// counting on over restarts). The ledger ("sandbox-store-ledger.json" in the data folder) keeps every transaction:
// one stays unacknowledged, and is delivered again at the next start, until the game answers Complete. A
// subscription expires on the game clock after its period unless renewed, and renews at a start unless its
// cancel flag is set. Every transaction carries a receipt signed with the receipt verifier's key.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/ReceiptVerifier.h"
#include "platform/store/Store.h"

namespace platform {

/// What the store does with the next purchase of a SKU.
struct SandboxOutcome {
    enum class Kind { Complete, Cancel, Fail, Defer };
    Kind kind = Kind::Complete;
    /// Frames from the request to the answer (at least 1: answers never come inside the request).
    int frames = 1;
    /// The reason of a failure (Cancel always answers UserCancelled).
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    /// The store delivers the completed purchase this many times.
    int deliveries = 1;
    /// The store's purchase data carries no order id.
    bool withoutOrderId = false;
    /// The receipt's signature does not hold.
    bool forgedReceipt = false;
};

/// One transaction of the ledger.
struct SandboxTransaction {
    std::string orderId;
    std::string sku;
    /// "deferred", "unacknowledged" or "acknowledged".
    std::string state;
    int64_t purchaseTimeMs = 0;
    /// Subscriptions only: when the term ends (game clock, ms since the epoch); 0 for other products.
    int64_t expiryMs = 0;
    bool cancelled = false;
    /// Renewals: the subscription's first order; empty on a first order and on other products.
    std::string originalOrderId;
};

class SandboxStore : public Store {
public:
    static constexpr const char* SETTINGS_ASSET = "SandboxStore";
    static constexpr const char* LEDGER_FILE = "sandbox-store-ledger.json";
    static constexpr size_t MAX_LEDGER_BYTES = 1024 * 1024;

    /// Products and flavour from the settings asset; the ledger in `ledgerDir`, or, when empty, in the folder of
    /// the settings database at the first start.
    explicit SandboxStore(std::filesystem::path ledgerDir = {});

    StoreFlavour Flavour() const override { return flavour_; }
    void Initialize(StoreListener* listener, const std::vector<StoreProductDefinition>& products) override;
    std::vector<StoreProduct> Products() const override;
    void InitiatePurchase(const std::string& sku) override;
    bool IsPurchasedProductDeferred(const StoreProduct& product) const override;
    void RestoreTransactions(RestoreCallback onDone) override;
    void NotifyUnableToFulfillUnavailableProduct(const std::string& transactionId) override;
    void Poll() override;
    std::optional<SubscriptionTerm> CurrentTerm(const std::string& sku) const override;

    /// \name Test hooks: script what happens next, read what was asked.
    ///@{
    void SetFlavour(StoreFlavour flavour) { flavour_ = flavour; }
    /// The next purchase of `sku` answers `outcome` (then back to completing).
    void Script(const std::string& sku, SandboxOutcome outcome) { scripts_[sku].push_back(outcome); }
    /// The next `count` starts fail with `reason`.
    void FailStarts(int count, InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable) {
        failStarts_ = count;
        failReason_ = reason;
    }
    /// The payment of a deferred order cleared: it is delivered on the next frame.
    bool Approve(const std::string& orderId);
    /// The store delivers an order again on the next frame, whatever its state.
    bool Redeliver(const std::string& orderId);
    /// The process dies before the store hears the game's answers: acknowledgements are not recorded.
    void LoseAcknowledgements(bool lose) { loseAcknowledgements_ = lose; }
    /// Sets a subscription's cancel flag: it will not renew.
    bool CancelSubscription(const std::string& sku);
    /// Ends a subscription's running term now (a refund or a revocation); it will not renew.
    bool RevokeSubscription(const std::string& sku);
    /// Every request and answer, one line each ("start", "started", "purchase SKU", "deliver ORDER",
    /// "ack ORDER", "pending ORDER", "failed SKU REASON", "deferred ORDER", "restore", "unfulfillable ORDER").
    const std::vector<std::string>& Trace() const { return trace_; }
    const std::vector<SandboxTransaction>& Ledger() const { return ledger_; }
    const SandboxTransaction* Find(const std::string& orderId) const;
    /// Reads a ledger text: false when it is not a ledger; rows without an order, a SKU or a known state are left
    /// out (logged).
    static bool ParseLedger(const std::string& text, int64_t& nextOrder, std::vector<SandboxTransaction>& rows);
    /// The purchase sheet is open.
    bool SheetOpen() const { return sheetOpen_; }
    /// The store prices `sku` so from now on (the player's store country changed); false for an unknown SKU.
    bool SetPrice(const std::string& sku, int64_t micros, const std::string& priceText, const std::string& currency);
    ///@}

private:
    struct ProductEntry {
        StoreProduct product;
        int periodDays = 0;
    };
    struct Due {
        uint64_t frame = 0;
        enum class What { Start, Deliver, Fail, Defer, Restore } what = What::Start;
        std::string orderId;
        std::string sku;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
        bool withoutOrderId = false;
        bool forgedReceipt = false;
        /// A refusal of a second sheet leaves the open one standing.
        bool keepsSheet = false;
        RestoreCallback onRestore;
    };

    void LoadSettings();
    void LoadLedger();
    void SaveLedger();
    std::filesystem::path LedgerPath() const;
    SandboxTransaction& NewTransaction(const std::string& sku, const std::string& state,
                                       const std::string& originalOrderId = {});
    void Queue(Due due, int frames);
    void Deliver(const Due& due);
    std::optional<StoreProduct> ProductFor(const std::string& sku) const;
    const ProductEntry* Entry(const std::string& sku) const;
    SandboxTransaction* FindMutable(const std::string& orderId);
    int64_t Now() const;

    StoreFlavour flavour_ = StoreFlavour::GooglePlay;
    std::filesystem::path ledgerDir_;
    ReceiptVerifier signer_;
    std::vector<ProductEntry> catalogue_;
    std::vector<StoreProductDefinition> defined_;
    StoreListener* listener_ = nullptr;
    bool started_ = false;
    bool ledgerLoaded_ = false;
    bool sheetOpen_ = false;
    bool loseAcknowledgements_ = false;
    int failStarts_ = 0;
    InitializationFailureReason failReason_ = InitializationFailureReason::PurchasingUnavailable;
    int64_t nextOrder_ = 1;
    uint64_t frame_ = 0;
    std::map<std::string, std::deque<SandboxOutcome>> scripts_;
    std::vector<SandboxTransaction> ledger_;
    std::vector<Due> due_;
    std::vector<std::string> trace_;
};

}  // namespace platform
