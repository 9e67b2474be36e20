#pragma once
// The thin layer between the game and the platform's store: starts it with the product definitions, tracks whether
// the start succeeded, forwards purchase and restore requests, hears the store as its listener and hands
// completed, failed and deferred purchases to the subscribers (the purchase flow). A completed purchase is
// acknowledged with the store only when every subscriber left it Complete.
//
// After a failed start the store may be started again, no sooner than a back-off that doubles after each failure;
// earlier requests learn the failure at once. Subscribers are filed by owner, so one owner is told once however
// often it asked.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Purchasing/TransactionHolder.h"
#include "engine/core/Event.h"
#include "platform/store/Store.h"

class IAPManager : public platform::StoreListener {
public:
    enum class State { PendingInitialize = 0, Initializing = 1, SuccessfullyInitialized = 2, FailedToInitialize = 3 };
    using InitializationCallback = std::function<void(bool success)>;
    using NativeIAPWindowClosedCallback = std::function<void()>;
    using NativeRestoreWindowClosedCallback = std::function<void(bool success)>;

    /// Seconds of real time before a failed start may be tried again; doubles after each failure, up to the cap.
    static constexpr float RETRY_BACKOFF_SECONDS = 5.0f;
    static constexpr float RETRY_BACKOFF_MAX_SECONDS = 300.0f;

    /// Every completed purchase; a subscriber calls KeepPending on the record to keep it unacknowledged.
    engine::Event<TransactionHolder&> OnPurchaseCompleted;
    /// Every failed or cancelled purchase.
    engine::Event<const platform::StoreProduct&, platform::PurchaseFailureReason> OnPurchaseFailed;
    /// A purchase now waits for its payment or an approval; it completes later.
    engine::Event<const platform::StoreProduct&> OnPurchaseDeferred;

    static IAPManager& Instance();
    /// Forgets the instance (tests): the next access starts from PendingInitialize.
    static void ResetInstance();

    State InitializationState() const { return m_initializationState; }
    bool IsInitialized() const { return m_initializationState == State::SuccessfullyInitialized; }
    bool isStoreControllerNull() const { return !IsInitialized() || Store().Products().empty(); }
    platform::StoreFlavour Flavour() const { return Store().Flavour(); }

    /// Told of the start's result: at once when the start has ended (and not kept), otherwise kept, one per owner.
    void AddOnInitialized(engine::OwnerKey owner, InitializationCallback callback);
    void RemoveOnInitialized(const engine::OwnerKey& owner);
    /// The purchase flow's start: Initialize(products, false), then AddOnInitialized.
    void Initialize(engine::OwnerKey owner, InitializationCallback callback,
                    const std::vector<platform::StoreProductDefinition>& products);
    void Initialize(const std::vector<platform::StoreProductDefinition>& products, bool initializeWithIAPCatalog);

    void Purchase(const std::string& productID, NativeIAPWindowClosedCallback onIAPWindowClosed);
    void RestorePurchases(NativeRestoreWindowClosedCallback onRestoreWindowClosed);
    /// The store's localized price text of a SKU; empty before the start or for a SKU the store does not know.
    std::string GetProductPriceById(const std::string& productID) const;
    /// The store's product of a SKU, when started and known.
    std::optional<platform::StoreProduct> GetProduct(const std::string& productID) const;

    /// Lets the store deliver what is due (once per frame).
    void Poll() { Store().Poll(); }

    void OnNativeIAPWindowClosed();
    void OnNativeRestoreWindowClosed(bool success);

    // The store's listener.
    void OnInitialized() override;
    void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& product) override;
    void OnPurchaseFailure(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override;
    void OnDeferredPurchase(const platform::StoreProduct& product) override;

private:
    static platform::Store& Store() { return platform::Store::Current(); }
    void Told(bool success);

    State m_initializationState = State::PendingInitialize;
    engine::Event<bool> m_onInitialized;
    NativeIAPWindowClosedCallback onIAPWindowClosed;
    NativeRestoreWindowClosedCallback onRestoreWindowClosed;
    std::vector<platform::StoreProductDefinition> lastProducts;
    float retryBackoff = RETRY_BACKOFF_SECONDS;
    float failedAt = 0.0f;
};
