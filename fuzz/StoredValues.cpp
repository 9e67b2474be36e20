// Values read back from the settings file, which the player can edit: plain texts read as dates and booleans,
// protected rows whose bytes were changed (they must fail their check and read as defaults), protected rows that
// pass the check but hold any plaintext, and the named-timer table.
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ZorvLib/Core/EventInfo.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsCipher.h"

namespace {

constexpr const char* KEY = "Fuzz.value";

std::vector<uint8_t> FixedKey() {
    std::vector<uint8_t> key(engine::PrefsCipher::KEY_BYTES);
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i * 7 + 3);
    return key;
}

void ReadEveryWay() {
    engine::ObscuredPrefs::GetInt(KEY, 1);
    engine::ObscuredPrefs::GetLong(KEY, 1);
    engine::ObscuredPrefs::GetFloat(KEY, 1.0f);
    engine::ObscuredPrefs::GetString(KEY, "d");
    engine::ObscuredPrefs::GetBool(KEY, true);
    Zorv::ZorvObscuredPrefs::GetDate(KEY);
    Zorv::ZorvObscuredPrefs::GetTime(KEY);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    static const bool opened = [] {
        engine::PlayerPrefs::OpenInMemory();
        return engine::ObscuredPrefs::SetKey(FixedKey());
    }();
    if (!opened || size == 0) return 0;
    const std::string rest(fuzzsupport::Text(data + 1, size - 1));
    switch (data[0] % 4) {
        case 0:
            engine::PlayerPrefs::SetString(KEY, rest);
            Zorv::ZorvPlayerPrefs::GetDate(KEY);
            Zorv::ZorvPlayerPrefs::GetBool(KEY, true);
            break;
        case 1:
            // Bytes of a protected row changed by hand.
            engine::ObscuredPrefs::AttachSealedRows({{KEY, rest}});
            ReadEveryWay();
            break;
        case 2: {
            // A row that passes the check with any plaintext: what a leaked key would let someone write.
            engine::PrefsCipher cipher;
            const std::vector<uint8_t> key = FixedKey();
            cipher.SetKey(key);
            if (auto sealed = cipher.Seal(KEY, rest)) {
                engine::ObscuredPrefs::AttachSealedRows({{KEY, *sealed}});
                ReadEveryWay();
            }
            break;
        }
        default: {
            std::optional<std::map<std::string, Zorv::EventInfo>> timers;
            Zorv::ZorvJsonConvert::TryDeserializeObject(rest, timers);
            break;
        }
    }
    engine::PlayerPrefs::DeleteAll();
    return 0;
}
