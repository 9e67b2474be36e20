/*
 * Seals and opens short texts with AES-256-GCM through OpenSSL's EVP interface. A sealed value is
 * laid out as one format byte, the nonce, the encrypted body and the tag, and Open takes it apart
 * in the same order. The format byte and the caller's associated data are authenticated but not
 * encrypted, so Open succeeds only with the same key, the same associated data and unchanged
 * bytes. SetKey must succeed before either works; failures come back as an empty optional.
 */
#include "engine/storage/PrefsCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace engine {
namespace {

// Lets unique_ptr free the context on every return path, the failing ones included.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

bool PrefsCipher::SetKey(std::span<const uint8_t> key) {
    // The old key goes first, so a key of the wrong length leaves the cipher without any key
    // rather than with the previous one.
    Clear();
    if (key.size() != KEY_BYTES) return false;
    std::copy(key.begin(), key.end(), key_.begin());
    hasKey_ = true;
    return true;
}

void PrefsCipher::Clear() {
    // OPENSSL_cleanse is used because a plain memset before the memory is reused or freed may be
    // optimized away.
    OPENSSL_cleanse(key_.data(), key_.size());
    hasKey_ = false;
}

std::optional<std::string> PrefsCipher::Seal(std::string_view associatedData, std::string_view plaintext) const {
    // EVP lengths are ints. Subtracting the overhead from INT_MAX, instead of adding it to the
    // size, keeps the check itself from overflowing.
    if (!hasKey_ || plaintext.size() > static_cast<size_t>(INT_MAX) - OVERHEAD_BYTES ||
        associatedData.size() > static_cast<size_t>(INT_MAX)) {
        return std::nullopt;
    }
    std::string sealed(OVERHEAD_BYTES + plaintext.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    out[0] = FORMAT_V1;
    unsigned char* nonce = out + 1;
    unsigned char* body = nonce + NONCE_BYTES;
    unsigned char* tag = body + plaintext.size();
    // GCM loses its protection if a nonce repeats under one key, so each call draws a new one and
    // gives up when the generator fails. Sealing the same text twice therefore gives different
    // bytes.
    if (RAND_bytes(nonce, NONCE_BYTES) != 1) return std::nullopt;

    Context context(EVP_CIPHER_CTX_new());
    int length = 0;
    // The order matters: the nonce length is set before key and nonce are loaded, updates with a
    // null output feed the authenticated data ahead of the body, and the tag exists only after the
    // final step.
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE_BYTES, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key_.data(), nonce) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, out, 1) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(associatedData),
                          static_cast<int>(associatedData.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), body, &length, Bytes(plaintext), static_cast<int>(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), body + length, &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag) != 1) {
        return std::nullopt;
    }
    return sealed;
}

std::optional<std::string> PrefsCipher::Open(std::string_view associatedData, std::string_view sealed) const {
    if (!hasKey_ || sealed.size() < OVERHEAD_BYTES || sealed.size() > static_cast<size_t>(INT_MAX) ||
        associatedData.size() > static_cast<size_t>(INT_MAX)) {
        return std::nullopt;
    }
    const unsigned char* in = Bytes(sealed);
    if (in[0] != FORMAT_V1) return std::nullopt;
    const unsigned char* nonce = in + 1;
    const unsigned char* body = nonce + NONCE_BYTES;
    // Cannot wrap, as shorter input was turned away above. A value of OVERHEAD_BYTES + 10 bytes
    // has a body of 10.
    size_t bodySize = sealed.size() - OVERHEAD_BYTES;
    // The tag is only read by OpenSSL, but its setter takes a mutable pointer.
    std::array<unsigned char, TAG_BYTES> tag{};
    std::copy(body + bodySize, body + bodySize + TAG_BYTES, tag.begin());

    std::string plaintext(bodySize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plaintext.data());
    Context context(EVP_CIPHER_CTX_new());
    int length = 0;
    // Mirrors the calls in Seal: the format byte and associated data must be fed in the same order
    // or the tag will not match. The expected tag is set before the final step, which does the
    // comparison; until then the decrypted bytes are unverified.
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE_BYTES, nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key_.data(), nonce) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, in, 1) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(associatedData),
                          static_cast<int>(associatedData.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &length, body, static_cast<int>(bodySize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + length, &length) != 1) {
        // Nothing of an unauthenticated plaintext may leave this function.
        OPENSSL_cleanse(plaintext.data(), plaintext.size());
        return std::nullopt;
    }
    return plaintext;
}

}  // namespace engine
