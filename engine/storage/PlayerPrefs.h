#pragma once
// The plain settings store: typed int, float and text values by key, kept in "<data dir>/settings.db".
//
// Reads are answered from memory. Changes are buffered and written in one transaction by Save (the app saves at pause
// and at quit), so a crash loses at most the changes made since the last Save and never damages the file. A value set
// as one type and read as another answers the default. Main thread only.
//
// Before Open (or after a failed Open) the store works in memory for the session: nothing is written.
//
// A save that cannot be written (full or read-only folder) keeps its changes; SaveFailing tells the game, which tells
// the player, and the save is retried every RETRY_INTERVAL_SECONDS until the folder takes it. A file that is there but
// could not be read at open is never written in that session: the session's values started from defaults, and a good
// save must not be overwritten with them. After a successful save, at most once a minute, the database is copied to
// "settings.db.backup"; a damaged file is replaced by that copy at the next open.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    /// Name of the database file inside the data folder.
    static constexpr const char* FILE_NAME = "settings.db";
    /// Longest key or text value accepted, in bytes; longer ones are refused with an error line.
    static constexpr size_t MAX_VALUE_BYTES = 1024 * 1024;
    /// Least time between two copies of the database into its backup, in seconds of real time.
    static constexpr float BACKUP_INTERVAL_SECONDS = 60.0f;
    /// Time between two tries of a save that failed, in seconds of real time.
    static constexpr float RETRY_INTERVAL_SECONDS = 5.0f;

    /// Opens "<dataDir>/settings.db" (creating the folder and the file as needed) and loads every value, plain and
    /// protected; values set while no file was open override the file's and are written at the next Save. A
    /// damaged file is moved aside as "settings.db.corrupt" and the game starts with defaults. Answers
    /// false when no file can be used; the store then keeps values in memory for the session.
    static bool Open(const std::string& dataDir);
    /// Opens a fresh private in-memory database (tests).
    static void OpenInMemory();
    /// Writes every change since the last Save, plain and protected, in one synced transaction. Answers false (the
    /// changes stay pending for the next Save) when nothing could be written.
    static bool Save();
    /// Whether changes are waiting that could not be written to the file (full or read-only folder, file unusable).
    /// Cleared by the next save that succeeds.
    static bool SaveFailing();
    /// Tries a failed save again once RETRY_INTERVAL_SECONDS have passed since the last try; cheap otherwise. The app
    /// calls it once a frame.
    static void RetryPending();
    /// Holds every Save until the matching EndCommit, so that changes made by several owners (a purchase's grant,
    /// its history record, the spend level) reach the file together or not at all. A held Save answers true and
    /// keeps its changes pending. Holds nest.
    static void BeginCommit();
    /// Ends one hold; the last one writes everything pending in one transaction and answers Save's result (true
    /// while an outer hold remains).
    static bool EndCommit();
    /// Saves, then closes the file and forgets every value.
    static void Close();
    static bool IsOpen();
    /// The file in use; empty when closed or in memory.
    static std::string DatabasePath();

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetInt(const std::string& key, int32_t value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    /// The text of `key`; `defaultValue` (by default the empty text) when missing or not a text.
    static std::string GetString(const std::string& key, const std::string& defaultValue = std::string());
    static void SetString(const std::string& key, std::string_view value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Deletes every key of the store, the protected ones included (they live in the same store).
    static void DeleteAll();
};

}  // namespace engine
