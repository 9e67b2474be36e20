#pragma once
// platform::Store: the phone's in-app purchase service as the game's store connector sees it. It starts with the
// product definitions and answers later, on the main loop (Poll), through its listener: started or failed with a
// reason; every purchase it holds for the game (new, redelivered or restored) goes to ProcessPurchase, whose answer
// Complete acknowledges the transaction and Pending keeps it for a later delivery; failures and deferrals have
// their own notices.
//
// One store is current for the process: DesktopStore by default (no store on this machine), SandboxStore when the
// game is started with --store sandbox or a test installs one. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Which store the purchasing module runs against; every branch of the game can run here.
enum class StoreFlavour { GooglePlay, AmazonAppstore, AppleAppStore, Other };
enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

const char* FlavourName(StoreFlavour flavour);
const char* ReasonName(InitializationFailureReason reason);
const char* ReasonName(PurchaseFailureReason reason);

struct StoreProductDefinition {
    std::string id;  ///< the SKU
    StoreProductType type = StoreProductType::Consumable;
};

/// A product as the store reports it, with the transaction it carries when it comes with a purchase.
struct StoreProduct {
    StoreProductDefinition definition;
    std::string storeSpecificId;
    std::string localizedPriceString;  ///< "$0.99"
    int64_t localizedPriceMicros = 0;  ///< the price as an exact decimal, in millionths
    std::string isoCurrencyCode;
    std::string transactionId;  ///< the order id; empty when the store gives none
    std::string receipt;        ///< the signed receipt of the transaction; never logged
};

/// A subscription's latest term as the store knows it.
struct SubscriptionTerm {
    std::string orderId;
    std::string originalOrderId;
    /// When the term ends (ms since the epoch, UTC); a term ended early (refunded, revoked) ends when it was ended.
    int64_t expiryMs = 0;
    /// The store bills the next term when this one ends.
    bool autoRenewing = false;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    /// A purchase to hand to the game; Complete acknowledges it with the store.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailure(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    /// The purchase waits for an approval (Google Play's pending payments, Apple's Ask to Buy).
    virtual void OnDeferredPurchase(const StoreProduct& product) = 0;
};

class Store {
public:
    using RestoreCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~Store() = default;
    virtual StoreFlavour Flavour() const = 0;
    /// Starts the store; the answer reaches `listener` from a later Poll. The listener must outlive the store's use.
    virtual void Initialize(StoreListener* listener, const std::vector<StoreProductDefinition>& products) = 0;
    /// The started store's products (empty before a successful start).
    virtual std::vector<StoreProduct> Products() const = 0;
    /// Opens the store's purchase sheet for a SKU; the outcome comes through the listener.
    virtual void InitiatePurchase(const std::string& sku) = 0;
    /// Google Play: whether the purchase waits for its payment.
    virtual bool IsPurchasedProductDeferred(const StoreProduct& product) const = 0;
    /// Google Play and Apple: asks for the earlier purchases; they come back through ProcessPurchase.
    virtual void RestoreTransactions(RestoreCallback onDone) = 0;
    /// Amazon: the product cannot be fulfilled; closes the transaction.
    virtual void NotifyUnableToFulfillUnavailableProduct(const std::string& transactionId) = 0;
    /// Delivers the answers that are due; called once per frame.
    virtual void Poll() = 0;
    /// Poll would deliver nothing until a call queues an answer (and tells PollWork so): its poller may sleep.
    virtual bool PollIdle() const { return false; }
    /// The latest term of a subscription SKU; none when the store holds none or sells no subscriptions.
    virtual std::optional<SubscriptionTerm> CurrentTerm(const std::string& sku) const {
        (void)sku;
        return std::nullopt;
    }

    /// The store of this process (a DesktopStore until something else is installed).
    static Store& Current();
    /// Installs `store` as current; null goes back to the desktop store.
    static void SetCurrent(std::shared_ptr<Store> store);
    /// The store a --store flag names: "desktop" (the default) or "sandbox"; false for another name.
    static bool Select(const std::string& name);
};

}  // namespace platform
