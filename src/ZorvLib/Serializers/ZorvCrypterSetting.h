#pragma once
// The key material of the text crypters, read from the settings asset "Settings/ZorvCrypterSetting.json"
// (never compiled in, never logged). The readers of the support mail decrypt with the same values.
//
//   { "keyTable": "<64 hex digits>", "keyPatch": [{"position": 0-31, "value": 0-255} x3],
//     "vector": "<32 hex digits>", "symKey": "<9 characters>", "symKeyPart": "<4 characters>" }
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv {

struct ZorvCrypterKeyPatch {
    int position = -1;
    int value = -1;
};
ZORV_RECORD(ZorvCrypterKeyPatch, position, value)

struct ZorvCrypterSetting {
    std::string keyTable;
    std::vector<ZorvCrypterKeyPatch> keyPatch;
    std::string vector;
    std::string symKey;
    std::string symKeyPart;

    static constexpr const char* FILE_NAME = "Settings/ZorvCrypterSetting.json";

    /// The assets folder: `assetsDir` when given, else the PLINKORY_ASSETS_DIR environment variable, else the
    /// folder the build was configured with.
    static std::string AssetsDir(std::string_view assetsDir = {});
    /// Reads and validates the asset. Logs why it cannot be used (never a value) and answers none.
    static std::optional<ZorvCrypterSetting> Load(std::string_view assetsDir = {});

    /// Decoded and validated key material; false when the record is unusable (with the reason in `error`).
    bool Decode(std::array<uint8_t, 32>& table, std::array<uint8_t, 16>& iv, std::string& error) const;
};
ZORV_RECORD(ZorvCrypterSetting, keyTable, keyPatch, vector, symKey, symKeyPart)

}  // namespace Zorv
