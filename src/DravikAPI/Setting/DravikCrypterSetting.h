#pragma once
// The key material of the backend's token cipher, read from the settings asset "DravikCrypterSetting"
// (assets/Settings/DravikCrypterSetting.json), never compiled in, never logged. The backend holds the same values.
//
//   { "keyTable": "<64 hex digits>", "keyPatch": [{"position": 0-31, "value": 0-255} x3],
//     "vectorTable": "<32 hex digits>", "vectorPatch": [{"position": 0-15, "value": 0-255} x2] }
//
// The tables alone are not the key: the patches replace three bytes of the key and two of the vector when the
// cipher first needs them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Serializers/ZorvCrypterSetting.h"

namespace Zorv::Dravik {

struct DravikCrypterSetting {
    static constexpr const char* ASSET_NAME = "DravikCrypterSetting";

    std::string keyTable;
    std::vector<ZorvCrypterKeyPatch> keyPatch;
    std::string vectorTable;
    std::vector<ZorvCrypterKeyPatch> vectorPatch;

    /// Reads and validates the asset; logs why it cannot be used (never a value) and answers none.
    static std::optional<DravikCrypterSetting> Load();
    /// The completed key and vector; false with the reason in `error` when the record is unusable.
    bool Complete(std::array<uint8_t, 32>& key, std::array<uint8_t, 16>& vector, std::string& error) const;
};
ZORV_RECORD(DravikCrypterSetting, keyTable, keyPatch, vectorTable, vectorPatch)

}  // namespace Zorv::Dravik
