#pragma once
// Records kept as JSON text in the settings stores, through the JSON gateway (compact form, null members written).
// A record that cannot be written leaves the stored text as it was (the gateway logs the failure): a failed save
// never replaces the last good value. A missing key reads as the caller's default without a log line; a stored text
// that does not read as the record gives the default with one error line (see ZorvJsonConvert for "no object").
// Nothing here saves the store to disk.
#include <string>

#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zorv {

class ZorvJsonPrefs {
public:
    ZorvJsonPrefs() = delete;

    /// Stores the JSON of `value` as a text in the protected store under `key`; answers false, storing nothing,
    /// when it cannot be written. `defaultValue` is kept for the callers' signature and is never stored.
    template <class T>
    static bool SerializeObscuredPrefs(const std::string& key, const T& value, const std::string& defaultValue = {}) {
        (void)defaultValue;
        std::string text;
        if (!ZorvJsonConvert::TrySerializeObject(value, Formatting::None, JsonSerializerSettings{}, text)) return false;
        engine::ObscuredPrefs::SetString(key, text);
        return true;
    }

    /// The same into the plain store.
    template <class T>
    static bool SerializePlayerPrefs(const std::string& key, const T& value) {
        std::string text;
        if (!ZorvJsonConvert::TrySerializeObject(value, Formatting::None, JsonSerializerSettings{}, text)) return false;
        engine::PlayerPrefs::SetString(key, text);
        return true;
    }

    /// The record under `key` in the protected store (a value that is not a text reads as the empty text);
    /// `defaultValue` when the key is missing.
    template <class T>
    static T DeserializeObscuredPrefs(const std::string& key, T defaultValue) {
        if (!engine::ObscuredPrefs::HasKey(key)) return defaultValue;
        return ZorvJsonConvert::Deserialize<T>(engine::ObscuredPrefs::GetString(key, ""), std::move(defaultValue));
    }

    /// The record under `key` in the plain store; `defaultValue` when the key is missing.
    template <class T>
    static T DeserializePlayerPrefs(const std::string& key, T defaultValue) {
        if (!engine::PlayerPrefs::HasKey(key)) return defaultValue;
        return ZorvJsonConvert::Deserialize<T>(engine::PlayerPrefs::GetString(key, ""), std::move(defaultValue));
    }
};

}  // namespace Zorv
