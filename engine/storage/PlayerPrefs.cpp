#include "engine/storage/PlayerPrefs.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/storage/PrefsTable.h"

namespace engine {
namespace {

static_assert(PlayerPrefs::MAX_VALUE_BYTES == PrefsDatabase::MAX_VALUE_BYTES);

struct PlainStore {
    PrefsDatabase database;
    PrefsTable table;
    bool warnedNoDatabase = false;
};

PlainStore& Store() {
    static PlainStore store;
    return store;
}

bool KeyFits(const std::string& key) {
    if (key.size() <= PlayerPrefs::MAX_VALUE_BYTES) return true;
    Log::Error(
        fmt::format("PlayerPrefs: refused a key of {} bytes (limit {})", key.size(), PlayerPrefs::MAX_VALUE_BYTES));
    return false;
}

template <typename T>
T Read(const std::string& key, const T& defaultValue) {
    const PrefValue* value = Store().table.Find(key);
    if (value == nullptr) return defaultValue;
    const T* typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : defaultValue;
}

void AfterOpen(const PrefsDatabase::Contents& contents) {
    PlainStore& store = Store();
    for (const auto& [key, value] : contents.plain) store.table.LoadSaved(key, value);
    ObscuredPrefs::AttachSealedRows(contents.sealed);
    store.warnedNoDatabase = false;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& dataDir) {
    // Values set while no file was open are kept: they are newer than the file's.
    if (IsOpen()) Close();
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        Log::Error(fmt::format("PlayerPrefs: cannot create the data folder \"{}\" ({}); settings are kept in memory "
                               "for this session only",
                               dataDir, error.message()));
        return false;
    }
    PrefsDatabase::Contents contents;
    std::string path = (std::filesystem::path(dataDir) / FILE_NAME).string();
    if (!Store().database.Open(path, contents)) return false;
    AfterOpen(contents);
    return true;
}

void PlayerPrefs::OpenInMemory() {
    Close();
    if (Store().database.OpenInMemory()) AfterOpen({});
}

bool PlayerPrefs::Save() {
    PlainStore& store = Store();
    if (!store.database.IsOpen()) {
        if (!store.warnedNoDatabase) {
            Log::Warning("PlayerPrefs: no settings database is open; changes are kept for this session only");
            store.warnedNoDatabase = true;
        }
        return false;
    }
    PrefsDatabase::Batch batch;
    batch.clearPlain = store.table.ClearsAll();
    batch.plain.reserve(store.table.PendingChanges().size());
    for (const auto& [key, value] : store.table.PendingChanges()) batch.plain.emplace_back(key, value);
    bool sealedCollected = ObscuredPrefs::CollectChanges(batch);
    if (!store.database.Commit(batch)) return false;
    store.table.MarkSaved();
    if (sealedCollected) ObscuredPrefs::ChangesSaved();
    return true;
}

void PlayerPrefs::Close() {
    PlainStore& store = Store();
    if (store.database.IsOpen()) {
        Save();
        store.database.Close();
    }
    store.table.Reset();
    ObscuredPrefs::DetachStore();
    store.warnedNoDatabase = false;
}

bool PlayerPrefs::IsOpen() { return Store().database.IsOpen(); }

std::string PlayerPrefs::DatabasePath() { return Store().database.Path(); }

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Read(key, defaultValue); }

void PlayerPrefs::SetInt(const std::string& key, int32_t value) {
    if (KeyFits(key)) Store().table.Set(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Read(key, defaultValue); }

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (KeyFits(key)) Store().table.Set(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, std::string_view value) {
    if (!KeyFits(key)) return;
    if (value.size() > MAX_VALUE_BYTES) {
        Log::Error(fmt::format("PlayerPrefs: refused a value of {} bytes for \"{}\" (limit {}); the old value stays",
                               value.size(), key, MAX_VALUE_BYTES));
        return;
    }
    Store().table.Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(const std::string& key) { return Store().table.Has(key); }

void PlayerPrefs::DeleteKey(const std::string& key) { Store().table.Delete(key); }

void PlayerPrefs::DeleteAll() {
    Store().table.DeleteAll();
    ObscuredPrefs::DeleteAll();
}

}  // namespace engine
