#pragma once
// The protected settings store: the same typed API as PlayerPrefs, in its own key space of the same database, with
// every value sealed by AES-256-GCM (see PrefsCipher) under a key taken from the build's settings asset
// "Settings/EngineStore.json" {"obscuredKey": "<base64 of 32 bytes>"}.
//
// A stored value that fails to open (edited, moved to another key, sealed under another key) reads as missing and is
// logged once per key, never with its value. Without a configured key nothing protected reaches the disk: values
// live in memory for the session and the missing key is logged once. Opening, saving and closing go through
// PlayerPrefs, which writes both key spaces in one transaction. Main thread only.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/PrefsDatabase.h"

namespace engine {

class ObscuredPrefs {
public:
    /// The settings asset, relative to the assets folder.
    static constexpr const char* SETTINGS_ASSET = "Settings/EngineStore.json";
    /// Largest settings asset read, in bytes.
    static constexpr size_t MAX_SETTINGS_BYTES = 64 * 1024;

    /// Uses a 32-byte key from now on and opens the stored values it can. Answers false (and leaves no key set) for
    /// any other length.
    static bool SetKey(std::span<const uint8_t> key);
    /// Reads "obscuredKey" from the settings asset at `path` and calls SetKey. A missing, malformed or wrong-length
    /// key is logged (without its text) and answers false.
    static bool LoadKeyFromSettings(const std::string& path = DefaultSettingsPath());
    /// The asset in the packaged assets folder.
    static std::string DefaultSettingsPath();
    static bool IsKeySet();
    /// Forgets the key (tests). Values already opened stay readable for the session.
    static void ClearKey();

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetInt(const std::string& key, int32_t value);
    static int64_t GetLong(const std::string& key, int64_t defaultValue = 0);
    static void SetLong(const std::string& key, int64_t value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = std::string());
    static void SetString(const std::string& key, std::string_view value);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Deletes every protected key (PlayerPrefs::DeleteAll also calls this).
    static void DeleteAll();
    /// Same as PlayerPrefs::Save: both key spaces are written together.
    static bool Save();

    /// \name The store's own hooks, called by PlayerPrefs; not for game code.
    ///@{
    /// The sealed rows read at open.
    static void AttachSealedRows(const std::vector<std::pair<std::string, std::string>>& rows);
    /// Adds the pending protected changes, sealed, to `batch`. Answers false (and adds nothing) when there are none or
    /// they cannot be sealed; they then stay pending.
    static bool CollectChanges(PrefsDatabase::Batch& batch);
    /// The collected changes are on disk.
    static void ChangesSaved();
    /// The store closed: forget every value (the key stays).
    static void DetachStore();
    ///@}
};

}  // namespace engine
