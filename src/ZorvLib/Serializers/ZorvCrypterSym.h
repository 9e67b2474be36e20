#pragma once
// A symmetric XOR scrambler over UTF-16 code units, its own inverse. The 13-unit key is a 9-unit stored part
// plus a 4-unit part appended by Initialize, both from the settings asset (ZorvCrypterSetting).
// Nothing in the game calls it; it throws std::runtime_error when its key settings are missing.
#include <string>
#include <string_view>

namespace Zorv {

class ZorvCrypterSym {
public:
    static inline bool isInitialized = false;

    /// Reads the key parts from another assets folder; the next use initialises again.
    static void Configure(std::string_view assetsDir);
    /// Logs "Initializing the crypter" (debug) and completes the key.
    static void Initialize();
    static void Check();

    /// Unit i of the result is unit i of `value` XOR unit (i mod 13) of the key; the empty text stays empty.
    static std::u16string EncryptDecrypt(std::u16string_view value);
    static std::u16string Encrypt(std::u16string_view value) { return EncryptDecrypt(value); }
    static std::u16string Decrypt(std::u16string_view value) { return EncryptDecrypt(value); }
};

}  // namespace Zorv
