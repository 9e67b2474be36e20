/*
 * Keeps settings in an in-memory table and moves them to and from the database in batches. Opening
 * fills the table from the file and hands the sealed rows to ObscuredPrefs; getters and setters
 * then touch only the table, and Save gathers the pending changes of both stores into one commit.
 * The functions share a single PlainStore, whose saveFailing flag steers recovery: a failed or
 * read-only open, or a failed commit, raises it, and Save then goes through Reconnect before
 * writing. RetryPending drives those attempts at a limited pace, and Close makes a last one before
 * it resets the state.
 */
#include "engine/storage/PlayerPrefs.h"

#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/storage/PrefsTable.h"

namespace engine {
namespace {

// A value that passes the size check here must also fit the database, so the two limits may only
// change together.
static_assert(PlayerPrefs::MAX_VALUE_BYTES == PrefsDatabase::MAX_VALUE_BYTES);

struct PlainStore {
    PrefsDatabase database;
    PrefsTable table;
    bool warnedNoDatabase = false;
    std::string dataDir;      ///< the folder of the last Open, for the retries
    bool saveFailing = false;
    // Blocks Reconnect and RetryPending until Close or the next Open resets it.
    bool neverWrite = false;  ///< the file there was not read this session
    // Time of the last open or failed commit; empty means the next try is due at once.
    std::optional<float> lastTry;
    std::optional<float> lastBackup;
    // Number of BeginCommit calls still unmatched; Save writes nothing while it is above zero.
    int commitHolds = 0;
};

// Built on first use, so a call made during static initialization of another unit still finds a
// constructed store.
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

// T must be exactly one of PrefValue's alternatives. No conversion takes place: a key holding
// int32_t 3 read as float gives the default, not 3.0f.
template <typename T>
T Read(const std::string& key, const T& defaultValue) {
    const PrefValue* value = Store().table.Find(key);
    if (value == nullptr) return defaultValue;
    const T* typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : defaultValue;
}

// Runs after a retried open as well as a first one, so the table may already hold values set
// during the session.
void AfterOpen(const PrefsDatabase::Contents& contents) {
    PlainStore& store = Store();
    for (const auto& [key, value] : contents.plain) store.table.LoadSaved(key, value);
    ObscuredPrefs::AttachSealedRows(contents.sealed);
    store.warnedNoDatabase = false;
}

float Now() { return Time::realtimeSinceStartup(); }

// Whether `interval` seconds have passed since `last`; a clock that went back (a new App in the same process)
// counts as passed.
bool Due(const std::optional<float>& last, float interval) {
    // Without an earlier time there is nothing to wait for. With last = 100 and an interval of 5,
    // a clock at 104 is not due, 105 is, and 2 is too, since the elapsed time is -98.
    if (!last) return true;
    const float elapsed = Now() - *last;
    return elapsed >= interval || elapsed < 0.0f;
}

// Opens the file of the data folder; the folder itself may be missing or unwritable. A retry logs quietly.
bool OpenFolder(PlainStore& store, bool retry) {
    // The error_code overload reports a failure through `error` instead of throwing, so an
    // unusable folder ends in the false answer below.
    std::error_code error;
    std::filesystem::create_directories(store.dataDir, error);
    if (error) {
        Log::Write(retry ? LogLevel::Debug : LogLevel::Error,
                   fmt::format("PlayerPrefs: cannot create the data folder \"{}\" ({}); settings are kept in memory "
                               "for this session only",
                               store.dataDir, error.message()));
        return false;
    }
    PrefsDatabase::Contents contents;
    const std::string path = (std::filesystem::path(store.dataDir) / PlayerPrefs::FILE_NAME).string();
    const bool opened = store.database.Open(path, contents, retry);
    // Only a first open can set this; a retry leaves the flag as it was.
    if (!retry && store.database.LastOpen() == PrefsDatabase::OpenResult::Unread) store.neverWrite = true;
    if (opened) AfterOpen(contents);
    return opened;
}

// Logs on a change of state only, so a save that keeps failing every few seconds gives one error
// line, and one info line when it recovers.
void SetFailing(PlainStore& store, bool failing) {
    if (failing && !store.saveFailing) {
        Log::Error("PlayerPrefs: progress cannot be saved now; the game keeps it and tries again");
    } else if (!failing && store.saveFailing) {
        Log::Info("PlayerPrefs: saving works again; the kept changes are on disk");
    }
    store.saveFailing = failing;
}

// A file that could not be written when opened is opened again: the folder may take writes by now.
bool Reconnect(PlainStore& store) {
    if (store.neverWrite || store.dataDir.empty()) return false;
    // A file that is open and writable needs no reopening, so an explicit Save after a failed
    // commit tries again at once. The interval below limits only the reopening.
    if (store.database.IsOpen() && !store.database.ReadOnly()) return true;
    if (!Due(store.lastTry, PlayerPrefs::RETRY_INTERVAL_SECONDS)) return false;
    store.lastTry = Now();
    return OpenFolder(store, true) && !store.database.ReadOnly();
}

void BackUpIfDue(PlainStore& store) {
    if (store.database.Path().empty() || !Due(store.lastBackup, PlayerPrefs::BACKUP_INTERVAL_SECONDS)) return;
    // Set before the copy is made, so a backup that does not work out also waits a full interval.
    store.lastBackup = Now();
    store.database.Backup();
}

}  // namespace

bool PlayerPrefs::Open(const std::string& dataDir) {
    // Values set while no file was open are kept: they are newer than the file's.
    if (IsOpen()) Close();
    PlainStore& store = Store();
    store.dataDir = dataDir;
    store.neverWrite = false;
    store.lastTry = Now();
    store.lastBackup.reset();
    const bool opened = OpenFolder(store, false);
    // A file opened read-only answers true to the caller but still counts as failing, which makes
    // RetryPending look for a writable one later.
    SetFailing(store, !opened || store.database.ReadOnly());
    return opened;
}

void PlayerPrefs::OpenInMemory() {
    // Goes first so that pending changes are offered to the file in use and do not carry over into
    // the memory database.
    Close();
    if (Store().database.OpenInMemory()) AfterOpen({});
}

bool PlayerPrefs::Save() {
    PlainStore& store = Store();
    // Answers true although nothing is written yet; the changes stay pending until the last
    // EndCommit.
    if (store.commitHolds > 0) return true;
    if (store.saveFailing && !Reconnect(store)) return false;
    if (!store.database.IsOpen()) {
        if (!store.warnedNoDatabase) {
            Log::Warning("PlayerPrefs: no settings database is open; changes are kept for this session only");
            store.warnedNoDatabase = true;
        }
        return false;
    }
    PrefsDatabase::Batch batch;
    // Tells the batch that a DeleteAll is pending, so the old plain rows go in the same
    // transaction that writes the new ones.
    batch.clearPlain = store.table.ClearsAll();
    batch.plain.reserve(store.table.PendingChanges().size());
    for (const auto& [key, value] : store.table.PendingChanges()) batch.plain.emplace_back(key, value);
    // False leaves the protected changes pending without stopping the plain ones from being saved.
    bool sealedCollected = ObscuredPrefs::CollectChanges(batch);
    if (!store.database.Commit(batch, store.saveFailing)) {
        // Starts the wait for RetryPending from this failure. Neither table is marked as saved, so
        // the next Save collects the same changes again.
        store.lastTry = Now();
        SetFailing(store, true);
        return false;
    }
    store.table.MarkSaved();
    // Must follow a successful commit and only when sealed changes were in the batch; otherwise
    // unsaved protected changes would be taken for written.
    if (sealedCollected) ObscuredPrefs::ChangesSaved();
    SetFailing(store, false);
    // A Save with nothing to write makes no backup and does not use up the interval.
    if (!batch.Empty()) BackUpIfDue(store);
    return true;
}

bool PlayerPrefs::SaveFailing() { return Store().saveFailing; }

void PlayerPrefs::RetryPending() {
    PlainStore& store = Store();
    if (!store.saveFailing || store.neverWrite || !Due(store.lastTry, RETRY_INTERVAL_SECONDS)) return;
    Save();
}

void PlayerPrefs::BeginCommit() { ++Store().commitHolds; }

bool PlayerPrefs::EndCommit() {
    PlainStore& store = Store();
    // An EndCommit without a matching BeginCommit leaves the count at zero and acts as a plain
    // Save. With two holds, the first EndCommit brings 2 to 1 and answers true, the second reaches
    // 0 and writes.
    if (store.commitHolds > 0) --store.commitHolds;
    return store.commitHolds > 0 || Save();
}

void PlayerPrefs::Close() {
    PlainStore& store = Store();
    // The last chance this session: a failed save is tried once more whatever the interval.
    store.lastTry.reset();
    // saveFailing also covers a file that never opened: Save may still reach it through Reconnect.
    if (store.database.IsOpen() || store.saveFailing) {
        Save();
        store.database.Close();
    }
    store.table.Reset();
    store.commitHolds = 0;
    ObscuredPrefs::DetachStore();
    store.warnedNoDatabase = false;
    store.dataDir.clear();
    store.saveFailing = false;
    store.neverWrite = false;
    store.lastTry.reset();
    store.lastBackup.reset();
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
    // The table needs its own copy, as the view may point to text that ends with the caller.
    Store().table.Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(const std::string& key) { return Store().table.Has(key); }

void PlayerPrefs::DeleteKey(const std::string& key) { Store().table.Delete(key); }

void PlayerPrefs::DeleteAll() {
    Store().table.DeleteAll();
    ObscuredPrefs::DeleteAll();
}

}  // namespace engine
