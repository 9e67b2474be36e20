/*
 * Keeps the process's one current store and the printable names of the store enums. Current builds
 * a store on first use from the selected name. SetCurrent replaces it, and Select empties the slot
 * so that the next Current builds the newly named one. The slot owns the store through a shared
 * pointer, so a reference from Current outlives a replacement only if someone else shares that
 * store.
 */
#include "platform/store/Store.h"

#include "platform/store/DesktopStore.h"
#include "platform/store/SandboxStore.h"
#include "platform/PollWork.h"

namespace platform {

namespace {

std::shared_ptr<Store>& Slot() {
    static std::shared_ptr<Store> store;
    return store;
}

// The flag is read before the assets and the data folder are known, so the store is made on first use.
std::string& SelectedName() {
    static std::string name = "desktop";
    return name;
}

}  // namespace

const char* FlavourName(StoreFlavour flavour) {
    switch (flavour) {
        case StoreFlavour::GooglePlay: return "GooglePlay";
        case StoreFlavour::AmazonAppstore: return "AmazonAppstore";
        case StoreFlavour::AppleAppStore: return "AppleAppStore";
        case StoreFlavour::Other: return "Other";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new enumerator is not handled.
    return "Other";
}

const char* ReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

Store& Store::Current() {
    // The selected name counts only while the slot is empty; an installed store wins over it.
    if (!Slot()) {
        if (SelectedName() == "sandbox") {
            Slot() = std::make_shared<SandboxStore>();
        } else {
            Slot() = std::make_shared<DesktopStore>();
        }
    }
    return *Slot();
}

void Store::SetCurrent(std::shared_ptr<Store> store) {
    // Null empties the slot, and the next Current then builds the store SelectedName holds.
    Slot() = std::move(store);
    PollWork::Note();  // the new one may have answers waiting
}

bool Store::Select(const std::string& name) {
    // An unknown name returns before anything changes, so the earlier choice and a running store
    // stay.
    if (name != "desktop" && name != "sandbox") return false;
    SelectedName() = name;
    Slot().reset();
    return true;
}

}  // namespace platform
