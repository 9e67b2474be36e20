/*
 * Holds one process-wide set of key material and wraps the AES cipher so that failures are logged
 * and answered with a default. Encrypt and Decrypt go through EnsureReady to Initialize, which
 * loads the settings and writes the patch bytes into the key. ZorvCrypterAES then fetches key and
 * vector back from here.
 */
#include "ZorvLib/Serializers/ZorvCrypter.h"

#include <optional>
#include <stdexcept>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvCrypterAES.h"
#include "ZorvLib/Serializers/ZorvCrypterSetting.h"

namespace Zorv {
namespace {

// `loaded` means a load was attempted, `usable` that the key and vector were decoded.
struct Material {
    bool loaded = false;
    bool usable = false;
    std::string assetsDir;
    std::array<uint8_t, 32> key{};
    std::array<uint8_t, 16> vector{};
    std::vector<ZorvCrypterKeyPatch> patches;
};

Material& TheMaterial() {
    static Material material;
    return material;
}

}  // namespace

void ZorvCrypter::Configure(std::string_view assetsDir) {
    Material& material = TheMaterial();
    material = Material();
    material.assetsDir = std::string(assetsDir);
    // Must be cleared with the material, or Check would skip the patches for the newly loaded key.
    isInitialized = false;
}

void ZorvCrypter::LoadMaterial() {
    Material& material = TheMaterial();
    if (material.loaded) return;
    // Set before reading, so a missing asset is not looked for again until Configure resets the
    // material.
    material.loaded = true;
    std::optional<ZorvCrypterSetting> setting = ZorvCrypterSetting::Load(material.assetsDir);
    if (!setting) return;
    std::string error;
    material.usable = setting->Decode(material.key, material.vector, error);
    material.patches = setting->keyPatch;
}

bool ZorvCrypter::Initialize() {
    ZorvLog::Dbg("Initializing the ZorvCrypter");
    LoadMaterial();
    Material& material = TheMaterial();
    if (!material.usable) {
        ZorvLog::Error("ZorvCrypter: the key settings are missing or invalid");
        return false;
    }
    // Bytes are overwritten, not combined, so a repeated run yields the same key.
    for (const ZorvCrypterKeyPatch& patch : material.patches) {
        material.key[static_cast<size_t>(patch.position)] = static_cast<uint8_t>(patch.value);
    }
    isInitialized = true;
    return true;
}

void ZorvCrypter::Check() {
    if (!isInitialized) Initialize();
}

// Turns Initialize's false into an exception, which the callers' catch blocks log before answering
// the default.
void ZorvCrypter::EnsureReady() {
    Check();
    if (!isInitialized) throw std::runtime_error("The key settings are missing or invalid.");
}

std::string ZorvCrypter::Encrypt(std::string_view value, std::string_view defaultValue) {
    try {
        EnsureReady();
        if (value.empty()) return std::string(defaultValue);
        return ZorvCrypterAES::Encrypt(value);
    } catch (const std::exception& e) {
        ZorvLog::Error(std::string("ZorvCrypter.Encrypt Error : ") + e.what());
    }
    return std::string(defaultValue);
}

std::string ZorvCrypter::Decrypt(std::string_view value, std::string_view defaultValue) {
    try {
        EnsureReady();
        if (value.empty()) return std::string(defaultValue);
        return ZorvCrypterAES::Decrypt(value);
    } catch (const std::exception& e) {
        ZorvLog::Error(std::string("ZorvCrypter.Decrypt Error : ") + e.what());
    }
    return std::string(defaultValue);
}

// Loads the material but does not apply the patches; the key is complete only after Initialize.
const std::array<uint8_t, 32>& ZorvCrypter::key() {
    LoadMaterial();
    return TheMaterial().key;
}

const std::array<uint8_t, 16>& ZorvCrypter::vector() {
    LoadMaterial();
    return TheMaterial().vector;
}

}  // namespace Zorv
