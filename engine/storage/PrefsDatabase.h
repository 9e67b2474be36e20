#pragma once
// The settings store's SQLite file: two key spaces (plain values and sealed protected values) in one database.
// Everything is read once at open; changes are written in one transaction per save, so a crash loses at most the
// changes of the save it interrupted and never leaves a half-written file.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase {
public:
    /// Every row of the file, as read at open.
    struct Contents {
        std::vector<std::pair<std::string, PrefValue>> plain;
        std::vector<std::pair<std::string, std::string>> sealed;  ///< key, sealed bytes of the protected value
    };

    /// One save. An empty optional deletes the key. The clear flags empty a key space before the writes apply.
    struct Batch {
        bool clearPlain = false;
        bool clearSealed = false;
        std::vector<std::pair<std::string, std::optional<PrefValue>>> plain;
        std::vector<std::pair<std::string, std::optional<std::string>>> sealed;

        bool Empty() const { return !clearPlain && !clearSealed && plain.empty() && sealed.empty(); }
    };

    /// Longest value accepted from disk or from the game; anything larger is refused and logged.
    static constexpr size_t MAX_VALUE_BYTES = 1024 * 1024;
    /// The last good copy lives beside the file, under the file's name followed by this.
    static constexpr const char* BACKUP_SUFFIX = ".backup";

    /// How Open found the file.
    enum class OpenResult {
        Writable,  ///< opened for reading and writing
        ReadOnly,  ///< read, but it cannot be written now (read-only folder or file): Commit fails until reopened
        Unread,    ///< a file is there but could not be read (locked, unreadable): nothing open, nothing touched
        Failed,    ///< no file could be opened or created (no folder, no space)
    };

    PrefsDatabase();
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    /// Opens (or creates) the database at `path` and reads every row into `out`. A file that is not a database, or
    /// fails its integrity check, is renamed to "<path>.corrupt" (".corrupt.1", ".corrupt.2"… when taken), logged at
    /// error level, and replaced by the last good copy ("<path>.backup") when that one reads well, else by a fresh
    /// database (a damaged copy is moved aside the same way). A file that cannot be written is opened read-only.
    /// Answers true when the file is open (writable or read-only; see `LastOpen`); false, closed and with `out`
    /// empty, when no database can be used (file locked by another process, no folder): such a file is left
    /// untouched. `quiet` (a retry of a file known to be unwritable) keeps the lines about that at debug level.
    bool Open(const std::string& path, Contents& out, bool quiet = false);
    /// How the last Open went.
    OpenResult LastOpen() const { return lastOpen_; }
    bool ReadOnly() const { return db_ != nullptr && readOnly_; }
    /// A private in-memory database, for tests.
    bool OpenInMemory();
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    /// The file in use, empty when closed or in memory.
    const std::string& Path() const { return path_; }

    /// Writes `batch` in one transaction, synced to disk before it answers. On failure nothing of it is written, the
    /// failure is logged (at debug level when `quiet`: a retry of a save known to fail), and false is returned so the
    /// caller keeps its changes for the next save.
    bool Commit(const Batch& batch, bool quiet = false);
    /// Copies the open database into "<path>.backup" with SQLite's online backup, through a temporary file so that
    /// the previous copy stays whole until the new one is. False (logged) when it cannot be written.
    bool Backup();

private:
    enum class Outcome { Ok, Corrupt, Failed };
    enum class Access { ReadWrite, ReadOnly, Immutable };
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    Outcome TryOpen(const std::string& path, Contents& out, Access access = Access::ReadWrite);
    Outcome CheckShape();
    bool HasTable(const char* name, Outcome& outcome);
    bool RestoreBackup(const std::string& path, const std::string& reason);
    Outcome Prepare();
    Outcome Load(Contents& out);
    Outcome Classify(int code, const char* step);
    bool Exec(const char* sql);
    static std::optional<std::string> MoveAside(const std::string& path);

    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    OpenResult lastOpen_ = OpenResult::Failed;
    std::string path_;
    std::string lastError_;
    int lastCode_ = 0;  ///< SQLite's code of the last failure Classify saw
    Statement upsertPlain_, deletePlain_, upsertSealed_, deleteSealed_;
};

}  // namespace engine
