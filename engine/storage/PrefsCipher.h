#pragma once
// AES-256-GCM sealing of protected settings values. A sealed value is
//   format byte (1) | nonce (12, random per seal) | ciphertext | tag (16)
// authenticated together with the format byte and the caller's associated data (the value's key name), so a value
// that is edited, truncated or moved to another key fails to open.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class PrefsCipher {
public:
    static constexpr size_t KEY_BYTES = 32;
    static constexpr size_t NONCE_BYTES = 12;
    static constexpr size_t TAG_BYTES = 16;
    static constexpr uint8_t FORMAT_V1 = 1;
    /// Bytes a sealed value adds to its plaintext.
    static constexpr size_t OVERHEAD_BYTES = 1 + NONCE_BYTES + TAG_BYTES;

    PrefsCipher() = default;
    ~PrefsCipher() { Clear(); }
    PrefsCipher(const PrefsCipher&) = delete;
    PrefsCipher& operator=(const PrefsCipher&) = delete;

    /// Takes a copy of a 32-byte key; answers false (and keeps no key) for any other length.
    bool SetKey(std::span<const uint8_t> key);
    /// Wipes the key.
    void Clear();
    bool HasKey() const { return hasKey_; }

    /// Seals `plaintext` under a fresh random nonce. Empty when there is no key or OpenSSL fails.
    std::optional<std::string> Seal(std::string_view associatedData, std::string_view plaintext) const;
    /// Opens a sealed value. Empty when there is no key, the format is unknown, or authentication fails.
    std::optional<std::string> Open(std::string_view associatedData, std::string_view sealed) const;

private:
    std::array<uint8_t, KEY_BYTES> key_{};
    bool hasKey_ = false;
};

}  // namespace engine
