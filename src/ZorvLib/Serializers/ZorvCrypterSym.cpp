/*
 * XORs UTF-16 text with a repeating key that is loaded on first use. EncryptDecrypt calls Check,
 * which runs Initialize if needed; that has Load fetch the two key parts and joins them in the one
 * SymKey that the calls share. Configure empties this state, so the next use loads again.
 */
#include "ZorvLib/Serializers/ZorvCrypterSym.h"

#include <optional>
#include <stdexcept>

#include "engine/text/Utf8.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvCrypterSetting.h"

namespace Zorv {
namespace {

struct SymKey {
    bool loaded = false;
    std::string assetsDir;
    std::u16string key;
    std::u16string part;
};

SymKey& TheKey() {
    static SymKey key;
    return key;
}

void Load() {
    SymKey& key = TheKey();
    if (key.loaded) return;
    // Set before the attempt, so a failed load is not repeated until Configure resets the state.
    key.loaded = true;
    if (std::optional<ZorvCrypterSetting> setting = ZorvCrypterSetting::Load(key.assetsDir)) {
        key.key = engine::Utf8::ToUtf16(setting->symKey);
        key.part = engine::Utf8::ToUtf16(setting->symKeyPart);
    }
}

}  // namespace

void ZorvCrypterSym::Configure(std::string_view assetsDir) {
    TheKey() = SymKey();
    TheKey().assetsDir = std::string(assetsDir);
    isInitialized = false;
}

void ZorvCrypterSym::Initialize() {
    ZorvLog::Dbg("Initializing the crypter");
    Load();
    SymKey& key = TheKey();
    // Joining gives 9 + 4 = 13 units, so a second Initialize finds 13, not 9, and appends nothing.
    if (key.key.size() == 9 && key.part.size() == 4) key.key += key.part;
    isInitialized = true;
}

void ZorvCrypterSym::Check() {
    if (!isInitialized) Initialize();
}

std::u16string ZorvCrypterSym::EncryptDecrypt(std::u16string_view value) {
    Check();
    // Empty text returns before the key test, so it works even without key settings.
    if (value.empty()) return {};
    const std::u16string& key = TheKey().key;
    if (key.size() != 13) throw std::runtime_error("The scrambler key settings are missing or invalid.");
    std::u16string out(value.size(), u'\0');
    for (size_t i = 0; i < value.size(); ++i) out[i] = static_cast<char16_t>(value[i] ^ key[i % key.size()]);
    return out;
}

}  // namespace Zorv
