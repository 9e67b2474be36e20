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

    PrefsDatabase();
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    /// Opens (or creates) the database at `path` and reads every row into `out`. A file that is not a database, or
    /// fails its integrity check, is renamed to "<path>.corrupt" (".corrupt.1", ".corrupt.2"… when taken), logged at
    /// error level, and a fresh database is created in its place. Answers false, closed and with `out` empty, when no
    /// database can be used (unwritable folder, file locked by another process): such a file is left untouched.
    bool Open(const std::string& path, Contents& out);
    /// A private in-memory database, for tests.
    bool OpenInMemory();
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    /// The file in use, empty when closed or in memory.
    const std::string& Path() const { return path_; }

    /// Writes `batch` in one transaction, synced to disk before it answers. On failure nothing of it is written, the
    /// failure is logged, and false is returned so the caller keeps its changes for the next save.
    bool Commit(const Batch& batch);

private:
    enum class Outcome { Ok, Corrupt, Failed };
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    Outcome TryOpen(const std::string& path, Contents& out);
    Outcome CheckShape();
    Outcome Prepare();
    Outcome Load(Contents& out);
    Outcome Classify(int code, const char* step);
    bool Exec(const char* sql);
    static std::optional<std::string> MoveAside(const std::string& path);

    sqlite3* db_ = nullptr;
    std::string path_;
    std::string lastError_;
    Statement upsertPlain_, deletePlain_, upsertSealed_, deleteSealed_;
};

}  // namespace engine
