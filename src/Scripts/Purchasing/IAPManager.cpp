/*
 * Drives the store through a small state machine and passes its answers on to the game. Initialize
 * moves to Initializing, and the store's listener calls then settle the state as succeeded or
 * failed; purchases, restores and product lookups are turned away until it has succeeded. A
 * purchase stores its window-closed callback, and whichever listener call ends it, completed,
 * failed or deferred, tells the event's subscribers first and runs that callback last.
 */
#include "Scripts/Purchasing/IAPManager.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "Scripts/Purchasing/ZorvBillingSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// A function-local static is made on first use, so the slot is ready even when another static
// object asks for the manager during start-up.
std::unique_ptr<IAPManager>& Slot() {
    static std::unique_ptr<IAPManager> instance;
    return instance;
}

}  // namespace

IAPManager& IAPManager::Instance() {
    if (!Slot()) Slot() = std::make_unique<IAPManager>();
    return *Slot();
}

void IAPManager::ResetInstance() { Slot().reset(); }

void IAPManager::AddOnInitialized(engine::OwnerKey owner, InitializationCallback callback) {
    // A start that has already ended is answered here and the callback is not kept, so a later
    // retry will not reach it. While the start is pending or running, the callback is filed under
    // its owner.
    if (m_initializationState == State::SuccessfullyInitialized || m_initializationState == State::FailedToInitialize) {
        if (callback) callback(m_initializationState == State::SuccessfullyInitialized);
        return;
    }
    m_onInitialized.Add(std::move(owner), std::move(callback));
}

void IAPManager::RemoveOnInitialized(const engine::OwnerKey& owner) { m_onInitialized.Remove(owner); }

void IAPManager::Initialize(engine::OwnerKey owner, InitializationCallback callback,
                            const std::vector<platform::StoreProductDefinition>& products) {
    // Starting comes first on purpose. After a failed start an accepted retry moves the state back
    // to Initializing, so the callback waits for the new result; added earlier, it would be told
    // of the old failure at once. If the back-off refuses the retry, the callback hears false
    // straight away.
    Initialize(products, false);
    AddOnInitialized(std::move(owner), std::move(callback));
}

void IAPManager::Initialize(const std::vector<platform::StoreProductDefinition>& products,
                            bool initializeWithIAPCatalog) {
    if (m_initializationState == State::FailedToInitialize) {
        // A store that failed may come back (the network returned, the account signed in): ask again, but not
        // more often than the back-off allows.
        if (engine::Time::realtimeSinceStartup() - failedAt < retryBackoff) return;
        // The waits grow 5, 10, 20, 40, 80, 160 and then 300 s, as 320 is cut to the cap. The
        // doubling happens when a retry is accepted, so refused calls do not lengthen the wait.
        retryBackoff = std::min(retryBackoff * 2.0f, RETRY_BACKOFF_MAX_SECONDS);
    } else if (m_initializationState != State::PendingInitialize) {
        engine::Log::Warning("IAP is already initializing!");
        return;
    }
    engine::Log::Info("IAP online services started in the production environment");
    lastProducts = initializeWithIAPCatalog ? ZorvBillingSettings::Instance().GetAllProducts() : products;
    // Set before the store is called, because a store that answers inside the call would otherwise
    // have its result overwritten.
    m_initializationState = State::Initializing;
    Store().Initialize(this, lastProducts);
}

void IAPManager::OnInitialized() {
    m_initializationState = State::SuccessfullyInitialized;
    // A success brings the next wait back to 5 s.
    retryBackoff = RETRY_BACKOFF_SECONDS;
    Told(true);
}

void IAPManager::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) {
    std::string line = std::string("IAP initialization failed: ") + platform::ReasonName(reason);
    if (!message.empty()) line += "-message:" + message;
    engine::Log::Warning(line);
    // State and time are set before the subscribers are told, so one that calls Initialize from
    // its callback meets the back-off.
    m_initializationState = State::FailedToInitialize;
    failedAt = engine::Time::realtimeSinceStartup();
    Told(false);
}

void IAPManager::Told(bool success) { m_onInitialized.Invoke(success); }

void IAPManager::Purchase(const std::string& productID, NativeIAPWindowClosedCallback onClosed) {
    engine::Log::Info("IAP Manager purchase for : " + productID);
    if (!IsInitialized()) {
        engine::Log::Warning("IAP isn't initialized yet, can't purchased items!");
        // The caller is still told that the window closed, so it does not wait for a purchase that
        // never began.
        if (onClosed) onClosed();
        return;
    }
    // Stored before the request, as the store may answer within the call. There is one slot, so a
    // new purchase replaces a callback still waiting.
    onIAPWindowClosed = std::move(onClosed);
    Store().InitiatePurchase(productID);
}

void IAPManager::RestorePurchases(NativeRestoreWindowClosedCallback onClosed) {
    if (!IsInitialized()) {
        engine::Log::Warning("IAP isn't initialized yet, can't restore purchases!");
        if (onClosed) onClosed(false);
        return;
    }
    onRestoreWindowClosed = std::move(onClosed);
    const platform::StoreFlavour flavour = Store().Flavour();
    if (flavour != platform::StoreFlavour::GooglePlay && flavour != platform::StoreFlavour::AppleAppStore) return;
    // Goes through Slot() and not a captured this, since ResetInstance may have destroyed the
    // manager before the store answers. Slot() also avoids creating a new one, which Instance()
    // would do.
    Store().RestoreTransactions([](bool success, const std::string&) {
        if (Slot()) Slot()->OnNativeRestoreWindowClosed(success);
    });
}

// Searches the store's list by id and returns a copy, so the caller holds no reference into that
// list.
std::optional<platform::StoreProduct> IAPManager::GetProduct(const std::string& productID) const {
    if (!IsInitialized()) return std::nullopt;
    for (const platform::StoreProduct& p : Store().Products()) {
        if (p.definition.id == productID) return p;
    }
    return std::nullopt;
}

std::string IAPManager::GetProductPriceById(const std::string& productID) const {
    const auto product = GetProduct(productID);
    return product ? product->localizedPriceString : std::string();
}

platform::PurchaseProcessingResult IAPManager::ProcessPurchase(const platform::StoreProduct& product) {
    engine::Log::Info("Product purchased callback recieved");
    // Pending is the starting answer, so a purchase is acknowledged only after the subscribers
    // have run through without an exception.
    platform::PurchaseProcessingResult answer = platform::PurchaseProcessingResult::Pending;
    try {
        // On Google Play a purchase can arrive before it is paid. It is announced as deferred and
        // stays Pending, so nothing is granted for it yet.
        if (Store().Flavour() == platform::StoreFlavour::GooglePlay && Store().IsPurchasedProductDeferred(product)) {
            engine::Log::Info("product deffered");
            OnPurchaseDeferred.Invoke(product);
        } else {
            // The record starts as Complete and subscribers share it by reference; one that calls
            // KeepPending changes the answer read back below.
            TransactionHolder holder(product, platform::PurchaseProcessingResult::Complete);
            engine::Log::Info("invoking completed event");
            engine::Log::Info("purchase complete subscribers list : " + std::to_string(OnPurchaseCompleted.Count()));
            if (OnPurchaseCompleted.Count() == 0) {
                // Nobody to grant it: the store keeps it until someone listens.
                holder.KeepPending();
            }
            OnPurchaseCompleted.Invoke(holder);
            answer = holder.result();
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("IAP purchase processing failed: ") + e.what());
        // An exception leaves the purchase with the store even if an earlier subscriber had
        // already handled it, so subscribers must cope with seeing the same purchase again.
        answer = platform::PurchaseProcessingResult::Pending;
    }
    // Reached on the granted, deferred and exception paths alike, so the waiting caller is
    // released in each case.
    OnNativeIAPWindowClosed();
    return answer;
}

void IAPManager::OnPurchaseFailure(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) {
    engine::Log::Warning("IAP purchase failed for '" + product.definition.id + "': " + platform::ReasonName(reason));
    // The Amazon store is told separately that an unavailable product cannot be delivered, by the
    // transaction's id.
    if (reason == platform::PurchaseFailureReason::ProductUnavailable &&
        Store().Flavour() == platform::StoreFlavour::AmazonAppstore) {
        Store().NotifyUnableToFulfillUnavailableProduct(product.transactionId);
    }
    OnPurchaseFailed.Invoke(product, reason);
    OnNativeIAPWindowClosed();
}

// The purchase is still open at the store, yet its window is done, so the caller is released now.
void IAPManager::OnDeferredPurchase(const platform::StoreProduct& product) {
    engine::Log::Info("IAP purchase of " + product.definition.id + " is deferred");
    OnPurchaseDeferred.Invoke(product);
    OnNativeIAPWindowClosed();
}

void IAPManager::OnNativeIAPWindowClosed() {
    // Empty when no purchase is waiting, as when the store delivers an older purchase by itself,
    // or when the callback has already run.
    if (!onIAPWindowClosed) return;
    try {
        onIAPWindowClosed();
        onIAPWindowClosed = nullptr;
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("IAP window-closed callback failed: ") + e.what());
    }
}

void IAPManager::OnNativeRestoreWindowClosed(bool success) {
    engine::Log::Info(std::string("IAP purchases restored: ") + (success ? "True" : "False"));
    if (!onRestoreWindowClosed) return;
    // An exception from the callback is logged here and does not travel back into the store's
    // code.
    try {
        onRestoreWindowClosed(success);
        onRestoreWindowClosed = nullptr;
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("IAP restore callback failed: ") + e.what());
    }
}
