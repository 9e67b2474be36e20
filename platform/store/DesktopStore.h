#pragma once
// The desktop has no in-app purchase store: a start fails (purchasing unavailable) at the next poll, and every
// request is refused. Nothing pretends to sell.
#include "platform/store/Store.h"

namespace platform {

class DesktopStore : public Store {
public:
    StoreFlavour Flavour() const override { return StoreFlavour::Other; }
    void Initialize(StoreListener* listener, const std::vector<StoreProductDefinition>& products) override;
    std::vector<StoreProduct> Products() const override { return {}; }
    void InitiatePurchase(const std::string& sku) override;
    bool IsPurchasedProductDeferred(const StoreProduct&) const override { return false; }
    void RestoreTransactions(RestoreCallback onDone) override;
    void NotifyUnableToFulfillUnavailableProduct(const std::string&) override {}
    void Poll() override;
    bool PollIdle() const override { return !startAnswerDue_; }

private:
    StoreListener* listener_ = nullptr;
    bool startAnswerDue_ = false;
};

}  // namespace platform
