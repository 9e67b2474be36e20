/*
 * Signs and checks receipts with one shared key. Verify checks size and shape, then the signature
 * over the payload text, and only then reads the order and SKU inside it. Sign builds the same
 * envelope through the same Mac.
 */
#include "platform/store/ReceiptVerifier.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace platform {

ReceiptVerifier ReceiptVerifier::FromSettings() {
    const auto settings = engine::Resources::LoadSettings(SETTINGS_ASSET);
    if (!settings || !settings->is_object() || !settings->contains("verifierKey") ||
        !(*settings)["verifierKey"].is_string()) {
        engine::Log::Warning(std::string("ReceiptVerifier: no key in the settings asset ") + SETTINGS_ASSET +
                             "; no receipt can pass");
        // An empty key makes Verify refuse everything and Sign return an empty text.
        return ReceiptVerifier("");
    }
    return ReceiptVerifier((*settings)["verifierKey"].get<std::string>());
}

std::string ReceiptVerifier::Mac(const std::string& text) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
             reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length) == nullptr) {
        // Empty marks a failed computation; Verify tests for it before comparing.
        return {};
    }
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0xA7 becomes "a7", so the 32 bytes of a digest give 64 lower-case
        // characters.
        out += HEX[digest[i] >> 4];
        out += HEX[digest[i] & 15];
    }
    return out;
}

bool ReceiptVerifier::Verify(const std::string& receipt, const std::string& sku, const std::string& orderId) const {
    if (key_.empty() || receipt.empty() || receipt.size() > MAX_RECEIPT_BYTES) return false;
    // With false as the last argument bad JSON gives a discarded value instead of an exception,
    // and is_object then refuses it.
    const nlohmann::json outer = nlohmann::json::parse(receipt, nullptr, false);
    if (!outer.is_object()) return false;
    const auto payload = outer.find("Payload");
    const auto signature = outer.find("Signature");
    if (payload == outer.end() || signature == outer.end() || !payload->is_string() || !signature->is_string()) {
        return false;
    }
    const std::string expected = Mac(payload->get<std::string>());
    const std::string& given = signature->get_ref<const std::string&>();
    // The sizes must match first, since CRYPTO_memcmp reads that many bytes from both. Its running
    // time does not depend on where they differ.
    if (expected.empty() || given.size() != expected.size() ||
        CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0) {
        return false;
    }
    const nlohmann::json inner = nlohmann::json::parse(payload->get<std::string>(), nullptr, false);
    if (!inner.is_object()) return false;
    const auto order = inner.find("orderId");
    const auto product = inner.find("productId");
    // A validly signed receipt for another order or SKU is refused here. The outer Store and
    // TransactionID lie outside the signature and are not consulted.
    return order != inner.end() && product != inner.end() && order->is_string() && product->is_string() &&
           order->get<std::string>() == orderId && product->get<std::string>() == sku;
}

std::string ReceiptVerifier::Sign(const std::string& store, const std::string& orderId, const std::string& sku,
                                  int64_t purchaseTimeMs) const {
    if (key_.empty()) return {};
    // Dumped once, so the text signed is exactly the text embedded.
    const std::string payload =
        nlohmann::json{{"orderId", orderId}, {"productId", sku}, {"purchaseTime", purchaseTimeMs}}.dump();
    return nlohmann::json{{"Store", store}, {"TransactionID", orderId}, {"Payload", payload}, {"Signature", Mac(payload)}}
        .dump();
}

}  // namespace platform
