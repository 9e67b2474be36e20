/*
 * Finds the key settings file, reads it and checks it before its values are used. Load takes the
 * folder from AssetsDir, reads through a size cap, turns the JSON into a record and runs Decode on
 * it as a test; a failing step is logged and ends the load with none. Decode keeps no state, so it
 * can be run again on the returned record to get the bytes.
 */
#include "ZorvLib/Serializers/ZorvCrypterSetting.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/text/Utf8.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvHex.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace Zorv {
namespace {

constexpr std::streamsize kMaxFileBytes = 64 * 1024;

}  // namespace

std::string ZorvCrypterSetting::AssetsDir(std::string_view assetsDir) {
    if (!assetsDir.empty()) return std::string(assetsDir);
    if (const char* env = std::getenv("PLINKORY_ASSETS_DIR"); env != nullptr && *env != '\0') return env;
#ifdef PLINKORY_ASSETS_DIR
    return PLINKORY_ASSETS_DIR;
#else
    return "assets";
#endif
}

std::optional<ZorvCrypterSetting> ZorvCrypterSetting::Load(std::string_view assetsDir) {
    std::string path = AssetsDir(assetsDir) + "/" + FILE_NAME;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ZorvLog::Error("ZorvCrypterSetting: cannot read " + path);
        return std::nullopt;
    }
    // One byte more than the limit is asked for, so an oversized file shows without being read
    // whole: 65536 bytes pass, 65537 are refused.
    std::string text(static_cast<size_t>(kMaxFileBytes) + 1, '\0');
    file.read(text.data(), kMaxFileBytes + 1);
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > static_cast<size_t>(kMaxFileBytes)) {
        ZorvLog::Error("ZorvCrypterSetting: " + path + " is too large");
        return std::nullopt;
    }
    std::optional<std::shared_ptr<ZorvCrypterSetting>> read;
    // A blank file or a JSON null counts as a successful read that yields an empty pointer, hence
    // the last test.
    if (!ZorvJsonConvert::TryDeserializeObject(text, read) || !read || !*read) {
        ZorvLog::Error("ZorvCrypterSetting: " + path + " is not a settings record");
        return std::nullopt;
    }
    // Decode runs here only for its verdict; both arrays are dropped.
    std::array<uint8_t, 32> table{};
    std::array<uint8_t, 16> iv{};
    std::string error;
    if (!(*read)->Decode(table, iv, error)) {
        ZorvLog::Error("ZorvCrypterSetting: " + path + ": " + error);
        return std::nullopt;
    }
    return **read;
}

bool ZorvCrypterSetting::Decode(std::array<uint8_t, 32>& table, std::array<uint8_t, 16>& iv,
                                std::string& error) const {
    if (!ZorvHex::Decode(keyTable, table)) {
        error = "keyTable must be 64 hexadecimal digits";
        return false;
    }
    if (!ZorvHex::Decode(vector, iv)) {
        error = "vector must be 32 hexadecimal digits";
        return false;
    }
    std::set<int> positions;
    // The defaults of -1 make an entry with a missing member fail the range test. Positions 3, 3
    // and 7 leave two in the set and are refused below. The patches are checked but not written
    // into table.
    for (const ZorvCrypterKeyPatch& patch : keyPatch) {
        if (patch.position < 0 || patch.position > 31 || patch.value < 0 || patch.value > 255) {
            error = "keyPatch entries need a position 0-31 and a value 0-255";
            return false;
        }
        positions.insert(patch.position);
    }
    if (keyPatch.size() != 3 || positions.size() != 3) {
        error = "keyPatch must hold three entries at three different positions";
        return false;
    }
    // Lengths are in UTF-16 units because ZorvCrypterSym indexes its key that way.
    if (engine::Utf8::Utf16Length(symKey) != 9 || engine::Utf8::Utf16Length(symKeyPart) != 4) {
        error = "symKey must have 9 characters and symKeyPart 4";
        return false;
    }
    return true;
}

}  // namespace Zorv
