/*
 * Reads the cipher's key material from its asset and assembles the final key and vector. Load
 * parses the record and proves it usable by running Complete on throwaway arrays; the caller then
 * runs Complete again to get the bytes. Problems are described by field name and expected shape,
 * so that the logged text carries no key data.
 */
#include "DravikAPI/Setting/DravikCrypterSetting.h"

#include <set>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvHex.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/scene/Resources.h"

namespace Zorv::Dravik {
namespace {

// Two passes: all entries are checked before a byte is written, so a false answer leaves the array
// untouched.
template <size_t N>
bool ApplyPatches(const std::vector<ZorvCrypterKeyPatch>& patches, size_t wanted, std::array<uint8_t, N>& bytes) {
    std::set<int> positions;
    for (const ZorvCrypterKeyPatch& patch : patches) {
        // The range test comes before the casts below, which would otherwise wrap a negative
        // position or cut a value to its low eight bits.
        if (patch.position < 0 || patch.position >= static_cast<int>(N) || patch.value < 0 || patch.value > 255) {
            return false;
        }
        positions.insert(patch.position);
    }
    // The set exposes duplicates: positions 4, 4 and 9 make three patches but only two distinct
    // positions, so the list is refused.
    if (patches.size() != wanted || positions.size() != wanted) return false;
    for (const ZorvCrypterKeyPatch& patch : patches) {
        bytes[static_cast<size_t>(patch.position)] = static_cast<uint8_t>(patch.value);
    }
    return true;
}

}  // namespace

std::optional<DravikCrypterSetting> DravikCrypterSetting::Load() {
    const std::string name = std::string("Settings/") + ASSET_NAME;
    std::optional<std::string> text = engine::Resources::LoadBytes(name, {".json"});
    std::optional<DravikCrypterSetting> read;
    if (!text || !ZorvJsonConvert::TryDeserializeObject(*text, read) || !read) {
        ZorvLog::Error(std::string(ASSET_NAME) + ": the cipher settings cannot be read; backend tokens stay empty");
        return std::nullopt;
    }
    // Scratch arrays, used only to learn whether Complete succeeds; the record itself is what Load
    // returns.
    std::array<uint8_t, 32> key{};
    std::array<uint8_t, 16> vector{};
    std::string error;
    if (!read->Complete(key, vector, error)) {
        ZorvLog::Error(std::string(ASSET_NAME) + ": " + error + "; backend tokens stay empty");
        return std::nullopt;
    }
    return read;
}

bool DravikCrypterSetting::Complete(std::array<uint8_t, 32>& key, std::array<uint8_t, 16>& vector,
                                    std::string& error) const {
    // The tables must be decoded before patching, because decoding fills the arrays and would
    // overwrite patched bytes. A later failure can leave the outputs partly filled, so callers
    // must go by the returned bool.
    if (!ZorvHex::Decode(keyTable, key)) {
        error = "keyTable must be 64 hexadecimal digits";
        return false;
    }
    if (!ZorvHex::Decode(vectorTable, vector)) {
        error = "vectorTable must be 32 hexadecimal digits";
        return false;
    }
    if (!ApplyPatches(keyPatch, 3, key)) {
        error = "keyPatch must hold three entries at different positions 0-31 with values 0-255";
        return false;
    }
    if (!ApplyPatches(vectorPatch, 2, vector)) {
        error = "vectorPatch must hold two entries at different positions 0-15 with values 0-255";
        return false;
    }
    return true;
}

}  // namespace Zorv::Dravik
