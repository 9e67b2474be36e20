/*
 * Answers a start with a failure at the next Poll, while a purchase only logs a warning and a
 * restore calls back inside the call.
 */
#include "platform/store/DesktopStore.h"

#include "engine/core/Log.h"
#include "platform/PollWork.h"

namespace platform {

void DesktopStore::Initialize(StoreListener* listener, const std::vector<StoreProductDefinition>&) {
    listener_ = listener;
    startAnswerDue_ = true;
    PollWork::Note();
}

void DesktopStore::InitiatePurchase(const std::string& sku) {
    engine::Log::Warning("DesktopStore: no store on this machine; nothing is bought (" + sku + ")");
}

void DesktopStore::RestoreTransactions(RestoreCallback onDone) {
    if (onDone) onDone(false, "no store on this machine");
}

void DesktopStore::Poll() {
    if (!startAnswerDue_ || listener_ == nullptr) return;
    // Cleared before the call, so a listener that starts the store again from its callback gets
    // another answer.
    startAnswerDue_ = false;
    listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "no store on this machine");
}

}  // namespace platform
