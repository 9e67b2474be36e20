#pragma once
// The support mail's text cipher: AES-256-CBC, PKCS#7, Base64. The key is a 32-byte table completed by three
// patch bytes at fixed positions, and the initialisation vector is fixed; all three come from the settings asset
// (ZorvCrypterSetting), never from code, and are never logged. Encrypt and Decrypt never fail outward: they log
// "ZorvCrypter.Encrypt Error : " / "ZorvCrypter.Decrypt Error : " + the failure's message and answer the default.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zorv {

class ZorvCrypter {
public:
    /// False until Initialize has completed the key.
    static inline bool isInitialized = false;

    /// Reads the key material from another assets folder (tests, tools); the next use initialises again.
    static void Configure(std::string_view assetsDir);
    /// Logs "Initializing the ZorvCrypter" (debug) and completes the key. False, with an error line, when the
    /// settings asset is missing or unusable. Running it again changes nothing.
    static bool Initialize();
    /// Initialize when not yet initialised.
    static void Check();

    /// Base64 of the encryption of `value`; `defaultValue` for an empty text or on failure.
    static std::string Encrypt(std::string_view value, std::string_view defaultValue);
    /// The text whose encryption `value` is; `defaultValue` for an empty text or on failure (bad Base64, wrong
    /// key, broken padding).
    static std::string Decrypt(std::string_view value, std::string_view defaultValue);

    /// The completed key and the vector (all zero while the settings are missing).
    static const std::array<uint8_t, 32>& key();
    static const std::array<uint8_t, 16>& vector();

private:
    static void LoadMaterial();
    /// Throws when the cipher cannot be used.
    static void EnsureReady();
};

}  // namespace Zorv
