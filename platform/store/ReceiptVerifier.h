#pragma once
// Checks the signed receipt that comes with every transaction before the game grants it. A receipt is a JSON text
//   { "Store": "...", "TransactionID": "...", "Payload": "<JSON text>", "Signature": "<hex HMAC-SHA256 of Payload>" }
// whose payload names the order and the SKU: { "orderId": "...", "productId": "...", "purchaseTime": ms }.
// The key is a setting: the settings asset "StoreReceiptSetting" ({ "verifierKey": "..." }); without one no
// receipt passes. Neither receipts nor the key are ever logged.
#include <cstddef>
#include <string>

namespace platform {

class ReceiptVerifier {
public:
    static constexpr const char* SETTINGS_ASSET = "StoreReceiptSetting";
    /// Longest receipt looked at, in bytes.
    static constexpr size_t MAX_RECEIPT_BYTES = 16 * 1024;

    /// The verifier with the key of the settings asset.
    static ReceiptVerifier FromSettings();
    explicit ReceiptVerifier(std::string key) : key_(std::move(key)) {}

    bool HasKey() const { return !key_.empty(); }
    /// The receipt is well formed, its signature holds and it names this order and this SKU.
    bool Verify(const std::string& receipt, const std::string& sku, const std::string& orderId) const;
    /// A receipt for the order, signed with this key (the sandbox store's side); empty without a key.
    std::string Sign(const std::string& store, const std::string& orderId, const std::string& sku,
                     int64_t purchaseTimeMs) const;

private:
    std::string Mac(const std::string& text) const;
    std::string key_;
};

}  // namespace platform
