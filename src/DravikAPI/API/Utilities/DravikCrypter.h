#pragma once
// The backend's token cipher: AES-256 in CBC mode with PKCS#7 padding over UTF-8 text, as Base64. Key and vector
// are completed from the cipher settings asset at first use (DravikCrypterSetting) and never logged. The form (a
// fixed vector, no MAC) is the backend's protocol; DravikAPIAuth::SealToken is the one place that chooses it.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zorv::Dravik::API {

class DravikCrypter {
public:
    static constexpr int ENCRYPTER_ID = 1;

    /// Writes "Initializing the DravikAPICrypter" (debug), completes the key and vector from the settings and
    /// marks the cipher initialised; an unusable asset leaves it without a key (every call then answers its default).
    static void Initialize();
    /// Initialize unless done.
    static void Check();
    static bool isInitialized() { return initialized; }
    /// Whether the settings gave a usable key and vector.
    static bool HasKey() { return keyUsable; }

    /// Base64 of the encrypted UTF-8 text; `defaultValue` for an empty text or any failure (logged).
    static std::string Encrypt(std::string_view value, std::string_view defaultValue);
    /// The inverse; `defaultValue` for an empty text, bad Base64, a partial block, bad padding or no key (logged).
    static std::string Decrypt(std::string_view value, std::string_view defaultValue);

    /// The raw steps. Empty arguments throw std::invalid_argument naming "plainText"/"cipherText", "Key" or "IV".
    static std::vector<uint8_t> EncryptStringToBytes_Aes(std::string_view plainText, std::span<const uint8_t> Key,
                                                         std::span<const uint8_t> IV);
    static std::string DecryptStringFromBytes_Aes(std::span<const uint8_t> cipherText, std::span<const uint8_t> Key,
                                                  std::span<const uint8_t> IV);

    /// Back to the state before the first use (tests that change the settings asset).
    static void ResetForTests();

private:
    static inline std::array<uint8_t, 32> key{};
    static inline std::array<uint8_t, 16> vector{};
    static inline bool initialized = false;
    static inline bool keyUsable = false;
};

}  // namespace Zorv::Dravik::API
