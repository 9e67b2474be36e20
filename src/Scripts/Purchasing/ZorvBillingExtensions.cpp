/*
 * Translates in both directions by asking the shared catalogue, which is loaded on first use.
 */
#include "Scripts/Purchasing/ZorvBillingExtensions.h"

#include "Scripts/Purchasing/ZorvBillingSettings.h"

std::string ZorvBillingExtensions::Sku(const std::string& id) { return ZorvBillingSettings::Instance().GetProductSKU(id); }

std::string ZorvBillingExtensions::LocalProductId(const TransactionHolder* transaction) {
    if (transaction == nullptr) return {};
    return LocalProductId(transaction->product());
}

std::string ZorvBillingExtensions::LocalProductId(const platform::StoreProduct& product) {
    // Answered here so that an empty SKU is not looked up and logged as a missing product.
    if (product.definition.id.empty()) return {};
    return ZorvBillingSettings::Instance().GetProductIdBySKU(product.definition.id);
}
