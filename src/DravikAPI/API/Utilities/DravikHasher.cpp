/*
 * Computes SHA-256 digests and HMACs through OpenSSL and derives signing keys from them. The text
 * overload of HmacSHA256 forwards to the byte overload, which does the work for the key chain and
 * the hexadecimal helpers. An OpenSSL failure surfaces as std::runtime_error, not as an empty
 * result.
 */
#include "DravikAPI/API/Utilities/DravikHasher.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace {

// A view without a copy: the text must outlive the returned span.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::vector<uint8_t> DravikHasher::HmacSHA256(std::string_view data, std::span<const uint8_t> key) {
    return HmacSHA256(BytesOf(data), key);
}

std::vector<uint8_t> DravikHasher::HmacSHA256(std::span<const uint8_t> data, std::span<const uint8_t> key) {
    // The buffer has room for OpenSSL's largest digest; the resize below cuts it to the length
    // reported, 32 bytes for SHA-256.
    std::vector<uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // OpenSSL wants a non-null key pointer even for an empty key.
    static const uint8_t none = 0;
    if (HMAC(EVP_sha256(), key.empty() ? &none : key.data(), static_cast<int>(key.size()),
             data.empty() ? &none : data.data(), data.size(), out.data(), &length) == nullptr) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    out.resize(length);
    return out;
}

std::vector<uint8_t> DravikHasher::HashSHA256(std::string_view value) {
    std::vector<uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(value.data(), value.size(), out.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    out.resize(length);
    return out;
}

std::vector<uint8_t> DravikHasher::GetSignatureKey(std::string_view key, std::string_view dateStamp,
                                                   std::string_view regionName, std::string_view serviceName) {
    // Kept in a named string because BytesOf only points into it while the first HMAC runs.
    const std::string secret = "AWS4" + std::string(key);
    std::vector<uint8_t> signing = HmacSHA256(dateStamp, BytesOf(secret));
    // Each digest becomes the key of the next step and the scope text is the data. Changing the
    // order or swapping the two roles yields a different signing key. The result is raw bytes,
    // ready to be the key of HmacAmazon.
    signing = HmacSHA256(regionName, signing);
    signing = HmacSHA256(serviceName, signing);
    return HmacSHA256(std::string_view("aws4_request"), signing);
}

std::string DravikHasher::HmacAmazon(std::string_view data, std::span<const uint8_t> key) {
    return Hex(HmacSHA256(data, key));
}

std::string DravikHasher::HashAmazon(std::string_view data) { return Hex(HashSHA256(data)); }

std::string DravikHasher::Hex(std::span<const uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High half first, and always two digits per byte: 0x0A gives "0a", since 0x0A >> 4 is 0
        // and 0x0A & 0x0F is 10.
        text += DIGITS[b >> 4];
        text += DIGITS[b & 0x0F];
    }
    return text;
}
