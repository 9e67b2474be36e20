/*
 * Encrypts and decrypts backend tokens with one key and vector shared by the whole process. The
 * first call in either direction loads them through Check, and later calls reuse them. Failures
 * inside the two public text calls are turned into a log line and the caller's default, while the
 * raw byte steps let exceptions through.
 */
#include "DravikAPI/API/Utilities/DravikCrypter.h"

#include <stdexcept>

#include "DravikAPI/Setting/DravikCrypterSetting.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvBase64.h"
#include "ZorvLib/Serializers/ZorvCrypterAES.h"

namespace Zorv::Dravik::API {

void DravikCrypter::Initialize() {
    ZorvLog::Dbg("Initializing the DravikAPICrypter");
    // Old material is wiped before loading, so a failed reload cannot go on using the previous
    // key. From here on keyUsable, not the array contents, tells whether there is a key.
    key.fill(0);
    vector.fill(0);
    keyUsable = false;
    if (std::optional<DravikCrypterSetting> setting = DravikCrypterSetting::Load()) {
        std::string error;
        // Load has already validated the record against scratch arrays; this second Complete is
        // what fills the shared ones.
        keyUsable = setting->Complete(key, vector, error);
    }
    // Set even when loading failed, so a bad asset is read and reported once instead of on each
    // call.
    initialized = true;
}

void DravikCrypter::Check() {
    if (!initialized) Initialize();
}

std::string DravikCrypter::Encrypt(std::string_view value, std::string_view defaultValue) {
    Check();
    // An empty text is answered before the key test, so it logs nothing even when no key is
    // loaded.
    if (value.empty()) return std::string(defaultValue);
    try {
        // Thrown inside the try on purpose: a missing key takes the same log-and-default path as a
        // cipher failure.
        if (!keyUsable) throw std::runtime_error("no usable key in the cipher settings");
        return ZorvBase64::Encode(EncryptStringToBytes_Aes(value, key, vector));
    } catch (const std::exception& e) {
        ZorvLog::Error(std::string("DravikCrypter.Encrypt Error : ") + e.what());
    }
    return std::string(defaultValue);
}

std::string DravikCrypter::Decrypt(std::string_view value, std::string_view defaultValue) {
    Check();
    if (value.empty()) return std::string(defaultValue);
    try {
        if (!keyUsable) throw std::runtime_error("no usable key in the cipher settings");
        std::vector<uint8_t> bytes;
        if (!ZorvBase64::TryDecode(value, bytes)) throw std::invalid_argument(ZorvBase64::INVALID_MESSAGE);
        return DecryptStringFromBytes_Aes(bytes, key, vector);
    } catch (const std::exception& e) {
        ZorvLog::Error(std::string("DravikCrypter.Decrypt Error : ") + e.what());
    }
    return std::string(defaultValue);
}

std::vector<uint8_t> DravikCrypter::EncryptStringToBytes_Aes(std::string_view plainText,
                                                             std::span<const uint8_t> Key,
                                                             std::span<const uint8_t> IV) {
    return ZorvCrypterAES::EncryptStringToBytes_Aes(plainText, Key, IV);
}

std::string DravikCrypter::DecryptStringFromBytes_Aes(std::span<const uint8_t> cipherText,
                                                      std::span<const uint8_t> Key, std::span<const uint8_t> IV) {
    return ZorvCrypterAES::DecryptStringFromBytes_Aes(cipherText, Key, IV);
}

void DravikCrypter::ResetForTests() {
    key.fill(0);
    vector.fill(0);
    // Makes the next Check load the settings asset again.
    initialized = false;
    keyUsable = false;
}

}  // namespace Zorv::Dravik::API
