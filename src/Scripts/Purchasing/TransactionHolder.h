#pragma once
// One completed purchase as the store connector hands it to the game: the store's product with its order and
// receipt, and the processing answer the game gives it (Complete acknowledges it with the store, Pending keeps it
// for a later delivery).
#include <string>

#include "platform/store/Store.h"

class TransactionHolder {
public:
    TransactionHolder() = default;
    TransactionHolder(platform::StoreProduct product, platform::PurchaseProcessingResult result)
        : m_product(std::move(product)), m_result(result) {}

    const platform::StoreProduct& product() const { return m_product; }
    /// The store product id (SKU) the product was defined with.
    const std::string& storeProductId() const { return m_product.definition.id; }
    platform::PurchaseProcessingResult result() const { return m_result; }
    /// The game holds the transaction back: the store delivers it again.
    void KeepPending() { m_result = platform::PurchaseProcessingResult::Pending; }
    const std::string& id() const { return m_product.storeSpecificId; }
    const std::string& productId() const { return m_product.storeSpecificId; }
    /// The store's order id; the same when the store delivers the order again, empty when it gives none.
    const std::string& orderId() const { return m_product.transactionId; }
    /// The signed receipt; never logged.
    const std::string& receipt() const { return m_product.receipt; }

private:
    platform::StoreProduct m_product;
    platform::PurchaseProcessingResult m_result = platform::PurchaseProcessingResult::Complete;
};
