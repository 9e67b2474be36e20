/*
 * Keeps settings rows in a SQLite file: the usable rows are read into memory when the file is
 * opened, and later changes are written in batches, one transaction per batch. Open works through
 * attempts made by TryOpen, whose outcome picks the next step: Corrupt moves the file aside and
 * looks for the backup, Failed tries read-only and then immutable access unless the file is
 * locked. The attempts share db_, lastError_ and lastCode_, so Close must come between them and a
 * reason must be copied before a later attempt overwrites it. Commit relies on statements that
 * Prepare makes only during a read-write open.
 */
#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Short enough that a stuck lock cannot stall the start for long, long enough to ride out a brief checkpoint.
constexpr int BUSY_TIMEOUT_MS = 500;
// Bytes a sealed value adds to its plain form (format byte, type byte, nonce, tag); see ObscuredPrefs.
constexpr size_t SEALED_OVERHEAD_BYTES = 64;
// Bounds the search in MoveAside: the names tried run from ".corrupt" through ".corrupt.999", and
// when all of them exist the damaged file stays where it is.
constexpr int MAX_CORRUPT_COPIES = 1000;

// The value column of prefs has no declared type, so SQLite converts nothing on the way in: an int
// 5, a float 5.0 and the text "5" come back as the three kinds they were bound as. Load depends on
// this to rebuild the right kind of value.
constexpr const char* SCHEMA_SQL =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS obscured_prefs (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;";

// A database file travels with these; a stale write-ahead log left beside a fresh file would be replayed into it.
constexpr const char* COMPANION_SUFFIXES[] = {"-wal", "-shm", "-journal"};

// Copies the bytes out because SQLite's buffer lasts only until the statement moves on. The
// pointer is fetched before the length, so the length describes the form just fetched. NULL and
// zero-length values both give an empty string, and embedded zero bytes survive because the length
// comes from SQLite.
std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    const void* data = sqlite3_column_blob(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    if (data == nullptr || size <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so `text` must stay alive and
// unchanged until the statement has run. The size check protects the narrowing to int.
bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    if (text.size() > static_cast<size_t>(INT_MAX)) return false;
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) == SQLITE_OK;
}

// The same lifetime rule as BindText applies. An empty string still has a non-null data pointer,
// so it is bound as a zero-length blob and not as NULL, which the NOT NULL column would reject.
bool BindBlob(sqlite3_stmt* statement, int index, const std::string& bytes) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return false;
    return sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC) ==
           SQLITE_OK;
}

// Picks the SQLite type from the alternative the value holds. SQLite has no boolean type, so true
// is stored as the integer 1 and Load hands it back as an int32_t; a float is widened to double
// without loss and narrowed again by Load.
bool BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
    struct Binder {
        sqlite3_stmt* statement;
        int index;
        bool operator()(int32_t v) const { return sqlite3_bind_int(statement, index, v) == SQLITE_OK; }
        bool operator()(float v) const { return sqlite3_bind_double(statement, index, v) == SQLITE_OK; }
        bool operator()(const std::string& v) const { return BindText(statement, index, v); }
        bool operator()(int64_t v) const { return sqlite3_bind_int64(statement, index, v) == SQLITE_OK; }
        bool operator()(bool v) const { return sqlite3_bind_int(statement, index, v ? 1 : 0) == SQLITE_OK; }
    };
    return std::visit(Binder{statement, index}, value);
}

// Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, which is SQLITE_BUSY. Comparing the full code would miss such variants.
bool IsLockedOut(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Runs a prepared write once and leaves it ready for reuse.
bool StepOnce(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    // A statement must be reset before it can be bound again. Clearing the bindings afterwards
    // drops the pointers into the caller's strings, which SQLite did not copy.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

}  // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsDatabase::PrefsDatabase() = default;

PrefsDatabase::~PrefsDatabase() { Close(); }

// Statements go before the connection, because sqlite3_close_v2 keeps a connection alive for as
// long as statements on it remain. lastOpen_, lastError_ and lastCode_ are left alone, so LastOpen
// still answers after a failed Open. Calling this with nothing open is harmless.
void PrefsDatabase::Close() {
    upsertPlain_.reset();
    deletePlain_.reset();
    upsertSealed_.reset();
    deleteSealed_.reset();
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
    readOnly_ = false;
    path_.clear();
}

bool PrefsDatabase::Open(const std::string& path, Contents& out, bool quiet) {
    const LogLevel unusable = quiet ? LogLevel::Debug : LogLevel::Error;
    Close();
    out = {};
    lastOpen_ = OpenResult::Failed;
    lastCode_ = SQLITE_OK;
    Outcome outcome = TryOpen(path, out);
    if (outcome == Outcome::Corrupt) {
        // The reason is copied because testing the backup overwrites lastError_, and the handle is
        // closed so that no connection is still using the file when it is renamed.
        std::string reason = lastError_;
        Close();
        out = {};
        if (!RestoreBackup(path, reason)) return false;
        // RestoreBackup has left either a copy of the backup or no file at `path`; this second
        // attempt reads the one or creates the other.
        outcome = TryOpen(path, out);
    }
    if (outcome == Outcome::Failed) {
        // A folder or file that cannot be written still holds the player's progress: show it, save nothing yet.
        // A file another process holds locked is left alone: reading it past the lock could see a half-made save.
        std::string reason = lastError_;
        std::error_code error;
        const bool exists = fs::exists(path, error);
        Close();
        out = {};
        // lastCode_ still describes the failed attempt, since Close does not touch it. For a
        // locked file both read-only attempts are skipped and the result becomes Unread.
        if (exists && !IsLockedOut(lastCode_)) {
            outcome = TryOpen(path, out, Access::ReadOnly);
            if (outcome != Outcome::Ok && !IsLockedOut(lastCode_)) {
                Close();
                out = {};
                outcome = TryOpen(path, out, Access::Immutable);
            }
            if (outcome == Outcome::Ok) {
                Log::Write(unusable, fmt::format("Settings store: \"{}\" cannot be written ({}); it was read, and "
                                                 "changes are kept until it can be written again",
                                                 path, reason));
                readOnly_ = true;
                lastOpen_ = OpenResult::ReadOnly;
                path_ = path;
                return true;
            }
        }
        // The read-only attempts may have replaced the message, so the reason the file could not
        // be opened for writing is put back for the log line below.
        lastError_ = reason;
        lastOpen_ = exists ? OpenResult::Unread : OpenResult::Failed;
    }
    if (outcome != Outcome::Ok) {
        Log::Write(unusable, fmt::format("Settings store: cannot use \"{}\" ({}); settings are kept in memory for "
                                         "this session only",
                                         path, lastError_));
        Close();
        out = {};
        return false;
    }
    lastOpen_ = OpenResult::Writable;
    path_ = path;
    return true;
}

// Answers whether Open should try `path` again, not whether a backup was restored: true also
// covers a missing or unusable backup, where the next attempt creates a fresh database. False
// means the damaged file could not be moved out of the way.
bool PrefsDatabase::RestoreBackup(const std::string& path, const std::string& reason) {
    std::optional<std::string> aside = MoveAside(path);
    if (!aside) {
        Log::Error(fmt::format("Settings store: \"{}\" is unreadable ({}) and could not be moved aside; settings "
                               "are kept in memory for this session only",
                               path, reason));
        lastOpen_ = OpenResult::Unread;
        return false;
    }
    const std::string backup = path + BACKUP_SUFFIX;
    std::error_code error;
    if (!fs::exists(backup, error)) {
        Log::Error(fmt::format("Settings store: \"{}\" is not a readable settings database ({}); moved it to \"{}\" "
                               "and starting with defaults",
                               path, reason, *aside));
        return true;
    }
    Contents unused;
    // The backup passes through the same integrity and shape checks as the main file before it is
    // trusted. Its rows are thrown away, because Open reads them again from the restored file.
    Outcome copyOutcome = TryOpen(backup, unused, Access::ReadOnly);
    std::string copyReason = lastError_;
    Close();
    if (copyOutcome == Outcome::Ok) {
        // Through a temporary name: a kill halfway leaves a damaged main file and the copy, so the next start
        // restores again.
        const std::string restoring = path + ".restoring";
        fs::copy_file(backup, restoring, fs::copy_options::overwrite_existing, error);
        if (!error) fs::rename(restoring, path, error);
        if (!error) {
            Log::Error(fmt::format("Settings store: \"{}\" is not a readable settings database ({}); moved it to "
                                   "\"{}\" and started from the last good copy \"{}\"",
                                   path, reason, *aside, backup));
            return true;
        }
        fs::remove(restoring, error);
        copyReason = "cannot copy it: " + error.message();
    }
    // Only a copy found to be damaged is renamed. One that failed for another reason, such as a
    // lock, keeps its name.
    std::optional<std::string> copyAside = copyOutcome == Outcome::Corrupt ? MoveAside(backup) : std::nullopt;
    Log::Error(fmt::format("Settings store: \"{}\" is not a readable settings database ({}) and neither is its last "
                           "good copy ({}); moved it to \"{}\"{} and starting with defaults",
                           path, reason, copyReason, *aside,
                           copyAside ? fmt::format(", the copy to \"{}\"", *copyAside) : std::string()));
    return true;
}

// path_ stays empty, which is what makes Backup refuse an in-memory database. LastOpen is not
// updated here and keeps the result of the last Open.
bool PrefsDatabase::OpenInMemory() {
    Close();
    Contents unused;
    if (TryOpen(":memory:", unused) != Outcome::Ok) {
        Log::Error(fmt::format("Settings store: cannot create an in-memory database ({})", lastError_));
        Close();
        return false;
    }
    return true;
}

// Makes one attempt and leaves cleaning up to the caller: on failure db_ may still hold a handle
// and `out` may hold some rows. db_ must be null on entry, or the earlier handle would be
// overwritten and leaked.
PrefsDatabase::Outcome PrefsDatabase::TryOpen(const std::string& path, Contents& out, Access access) {
    int rc = SQLITE_OK;
    if (access == Access::ReadWrite) {
        // SQLITE_OPEN_NOMUTEX turns off SQLite's own locking of the connection, so two threads
        // must not use this object at the same time.
        rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    } else {
        // Immutable: a folder where not even the shared-memory file of the write-ahead log can be made.
        char* uri = sqlite3_mprintf("file:%s%s", path.c_str(), access == Access::Immutable ? "?immutable=1" : "");
        if (uri == nullptr) return Outcome::Failed;
        rc = sqlite3_open_v2(uri, &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_free(uri);
    }
    if (rc != SQLITE_OK) return Classify(rc, "open");
    // A writable-looking open that SQLite quietly made read-only is no use for saving.
    if (access == Access::ReadWrite && sqlite3_db_readonly(db_, "main") == 1) {
        lastError_ = "open: the file is read-only";
        lastCode_ = SQLITE_READONLY;
        return Outcome::Failed;
    }
    // From here on, result codes may carry detail above the low byte, which is why later
    // comparisons mask with 0xff.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);

    // The check reads every page, so a damaged file is found now rather than halfway through a later save.
    sqlite3_stmt* raw = nullptr;
    // SQLite reads the file lazily, so a file that is not a database can open without error and is
    // first recognised here, as SQLITE_NOTADB. The argument 1 stops the check at the first
    // problem, since one is enough to reject the file.
    rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &raw, nullptr);
    Statement check(raw);
    if (rc != SQLITE_OK) return Classify(rc, "integrity check");
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return Classify(rc, "integrity check");
    const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
    if (verdict == nullptr || std::string_view(reinterpret_cast<const char*>(verdict)) != "ok") {
        lastError_ = "integrity check failed";
        return Outcome::Corrupt;
    }
    // The check has to be finalized before the journal mode changes below, because SQLite refuses
    // to switch to WAL while another statement is still running.
    check.reset();
    Outcome shape = CheckShape();
    if (shape != Outcome::Ok) return shape;
    // Read-only access ends here, before anything that writes. The four write statements therefore
    // stay null, and the readOnly_ test in Commit keeps them from being used.
    if (access != Access::ReadWrite) return Load(out);

    // A write-ahead log makes each save one synced append; FULL syncs it at every commit, so a committed save
    // survives power loss too. Where the log cannot be used SQLite keeps its rollback journal, which is just as safe.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL")) {
        return Classify(sqlite3_extended_errcode(db_), "configure");
    }
    if (!Exec(SCHEMA_SQL)) return Classify(sqlite3_extended_errcode(db_), "create tables");
    // Comes after the tables are created, as SQLite cannot prepare a statement against a table
    // that does not exist.
    Outcome outcome = Prepare();
    if (outcome != Outcome::Ok) return outcome;
    return Load(out);
}

// False has two meanings, told apart by `outcome`: Ok says the name is absent, anything else says
// the schema could not be read. Callers must look at `outcome` before treating the table as
// missing.
bool PrefsDatabase::HasTable(const char* name, Outcome& outcome) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_schema WHERE name = ?1", -1, &raw, nullptr);
    Statement exists(raw);
    if (rc != SQLITE_OK) {
        outcome = Classify(rc, "read schema");
        return false;
    }
    sqlite3_bind_text(exists.get(), 1, name, -1, SQLITE_STATIC);
    rc = sqlite3_step(exists.get());
    outcome = rc == SQLITE_ROW || rc == SQLITE_DONE ? Outcome::Ok : Classify(rc, "read schema");
    return rc == SQLITE_ROW;
}

PrefsDatabase::Outcome PrefsDatabase::CheckShape() {
    // Runs before anything is written: a database that is not ours must be moved aside exactly as it was found.
    struct Table {
        const char* name;
        const char* probe;
    };
    const Table tables[] = {{"prefs", "SELECT key, value FROM prefs WHERE 0"},
                            {"obscured_prefs", "SELECT key, value FROM obscured_prefs WHERE 0"}};
    for (const Table& table : tables) {
        Outcome outcome = Outcome::Ok;
        if (!HasTable(table.name, outcome)) {
            if (outcome != Outcome::Ok) return outcome;
            continue;  // created below
        }
        sqlite3_stmt* raw = nullptr;
        // Preparing the probe is enough, because SQLite resolves column names at that point. A
        // table prefs(name, value) fails with "no such column: key", which is SQLITE_ERROR, and
        // the file counts as Corrupt; extra columns do no harm.
        int rc = sqlite3_prepare_v2(db_, table.probe, -1, &raw, nullptr);
        Statement probe(raw);
        if ((rc & 0xff) == SQLITE_ERROR) {
            lastError_ = sqlite3_errmsg(db_);
            return Outcome::Corrupt;
        }
        if (rc != SQLITE_OK) return Classify(rc, "read schema");
    }
    return Outcome::Ok;
}

PrefsDatabase::Outcome PrefsDatabase::Prepare() {
    struct Item {
        Statement* target;
        const char* sql;
    };
    const Item items[] = {
        {&upsertPlain_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
        {&deletePlain_, "DELETE FROM prefs WHERE key = ?1"},
        {&upsertSealed_, "INSERT OR REPLACE INTO obscured_prefs (key, value) VALUES (?1, ?2)"},
        {&deleteSealed_, "DELETE FROM obscured_prefs WHERE key = ?1"},
    };
    for (const Item& item : items) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v3(db_, item.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        // Ownership is taken before the code is checked, so no path out of the loop can leak a
        // statement.
        item.target->reset(raw);
        // Tables of the same name but another shape mean the file is not ours.
        if ((rc & 0xff) == SQLITE_ERROR) {
            lastError_ = sqlite3_errmsg(db_);
            return Outcome::Corrupt;
        }
        if (rc != SQLITE_OK) return Classify(rc, "prepare");
    }
    return Outcome::Ok;
}

PrefsDatabase::Outcome PrefsDatabase::Load(Contents& out) {
    auto select = [this](const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
        statement.reset(raw);
        return rc;
    };

    // Asked again because a read-only open may reach this point without one of the tables, and
    // nothing has created it. A missing table is replaced by a query that yields no rows, so the
    // loops below need no special case.
    Outcome shape = Outcome::Ok;
    const bool hasPlain = HasTable("prefs", shape);
    if (shape != Outcome::Ok) return shape;
    const bool hasSealed = HasTable("obscured_prefs", shape);
    if (shape != Outcome::Ok) return shape;

    Statement plain;
    int rc = select(hasPlain ? "SELECT key, value FROM prefs" : "SELECT 1, 1 WHERE 0", plain);
    if ((rc & 0xff) == SQLITE_ERROR) {
        lastError_ = sqlite3_errmsg(db_);
        return Outcome::Corrupt;
    }
    if (rc != SQLITE_OK) return Classify(rc, "read");
    while ((rc = sqlite3_step(plain.get())) == SQLITE_ROW) {
        std::string key = ColumnBytes(plain.get(), 0);
        // The type is read before the size, because asking for the size can convert the value, and
        // SQLite leaves the type undefined after a conversion.
        int kind = sqlite3_column_type(plain.get(), 1);
        size_t size = static_cast<size_t>(sqlite3_column_bytes(plain.get(), 1));
        if (kind == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(plain.get(), 1);
            // 2147483647 is kept, while 2147483648 falls through to the warning. A skipped row is
            // only left out of `out`; it stays in the file.
            if (v >= INT32_MIN && v <= INT32_MAX) {
                out.plain.emplace_back(std::move(key), static_cast<int32_t>(v));
                continue;
            }
        } else if (kind == SQLITE_FLOAT) {
            out.plain.emplace_back(std::move(key), static_cast<float>(sqlite3_column_double(plain.get(), 1)));
            continue;
        } else if (kind == SQLITE_TEXT && size <= MAX_VALUE_BYTES) {
            out.plain.emplace_back(std::move(key), ColumnBytes(plain.get(), 1));
            continue;
        }
        Log::Warning(fmt::format("Settings store: ignoring the stored value of \"{}\" (not an int, float or text "
                                 "within {} bytes)",
                                 key, MAX_VALUE_BYTES));
    }
    // The loop ends on any code other than a row, so this separates the normal end from a read
    // that broke off halfway.
    if (rc != SQLITE_DONE) return Classify(rc, "read");

    Statement sealed;
    rc = select(hasSealed ? "SELECT key, value FROM obscured_prefs" : "SELECT 1, 1 WHERE 0", sealed);
    if ((rc & 0xff) == SQLITE_ERROR) {
        lastError_ = sqlite3_errmsg(db_);
        return Outcome::Corrupt;
    }
    if (rc != SQLITE_OK) return Classify(rc, "read");
    while ((rc = sqlite3_step(sealed.get())) == SQLITE_ROW) {
        std::string key = ColumnBytes(sealed.get(), 0);
        size_t size = static_cast<size_t>(sqlite3_column_bytes(sealed.get(), 1));
        // The limit is 1048576 + 64 = 1048640 bytes: a value of exactly that size is passed on,
        // one byte more is skipped. The bytes are not opened or verified here.
        if (size > MAX_VALUE_BYTES + SEALED_OVERHEAD_BYTES) {
            Log::Warning(fmt::format("Settings store: ignoring the protected value of \"{}\" ({} bytes, over the "
                                     "limit)",
                                     key, size));
            continue;
        }
        out.sealed.emplace_back(std::move(key), ColumnBytes(sealed.get(), 1));
    }
    if (rc != SQLITE_DONE) return Classify(rc, "read");
    return Outcome::Ok;
}

// Must run straight after the failing call, as sqlite3_errmsg describes only the latest call on
// the connection. Only NOTADB and CORRUPT lead to the file being moved aside; other errors, such
// as a full disk or a lock, say nothing against its contents.
PrefsDatabase::Outcome PrefsDatabase::Classify(int code, const char* step) {
    lastCode_ = code;
    lastError_ = fmt::format("{}: {}", step, db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    int primary = code & 0xff;
    return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? Outcome::Corrupt : Outcome::Failed;
}

bool PrefsDatabase::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool PrefsDatabase::Commit(const Batch& batch, bool quiet) {
    if (db_ == nullptr) return false;
    // Tested before readOnly_, so having nothing to save succeeds even on a read-only store.
    if (batch.Empty()) return true;
    if (readOnly_) return false;
    auto fail = [this, quiet](const char* step) {
        Log::Write(quiet ? LogLevel::Debug : LogLevel::Error,
                   fmt::format("Settings store: save failed at {} ({}); the changes are kept for the next save", step,
                               sqlite3_errmsg(db_)));
        // Autocommit is 0 only inside a transaction. After a failed BEGIN there is none, and
        // SQLite ends some transactions itself on errors such as a full disk, so a ROLLBACK then
        // would only fail. The log line comes first because ROLLBACK replaces the error message.
        if (sqlite3_get_autocommit(db_) == 0) Exec("ROLLBACK");
        return false;
    };

    // IMMEDIATE takes the write lock at once, so a competing writer shows up here, after the busy
    // timeout, and not partway through the rows.
    if (!Exec("BEGIN IMMEDIATE")) return fail("begin");
    // The clears run before the writes; the other way round they would erase rows this same batch
    // has just stored.
    if (batch.clearPlain && !Exec("DELETE FROM prefs")) return fail("clear");
    if (batch.clearSealed && !Exec("DELETE FROM obscured_prefs")) return fail("clear");
    for (const auto& [key, value] : batch.plain) {
        // A deletion binds only the key. Deleting a key that has no row still ends in SQLITE_DONE,
        // so it counts as success. Pairs apply in order, so the last one wins for a repeated key.
        sqlite3_stmt* statement = value ? upsertPlain_.get() : deletePlain_.get();
        bool bound = BindText(statement, 1, key) && (!value || BindValue(statement, 2, *value));
        if (!bound || !StepOnce(statement)) {
            sqlite3_reset(statement);
            return fail("write");
        }
    }
    // Runs in the same transaction as the plain rows, so a failure here undoes those as well and
    // the two key spaces stay in step.
    for (const auto& [key, bytes] : batch.sealed) {
        sqlite3_stmt* statement = bytes ? upsertSealed_.get() : deleteSealed_.get();
        bool bound = BindText(statement, 1, key) && (!bytes || BindBlob(statement, 2, *bytes));
        if (!bound || !StepOnce(statement)) {
            sqlite3_reset(statement);
            return fail("write");
        }
    }
    if (!Exec("COMMIT")) return fail("commit");
    return true;
}

bool PrefsDatabase::Backup() {
    if (db_ == nullptr || path_.empty()) return false;
    const std::string backup = path_ + BACKUP_SUFFIX;
    const std::string writing = backup + ".writing";
    std::error_code error;
    // What a kill during an earlier copy left: the copy starts from nothing.
    fs::remove(writing, error);
    for (const char* suffix : COMPANION_SUFFIXES) fs::remove(writing + suffix, error);
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(writing.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_exec(copy, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_backup* job = sqlite3_backup_init(copy, "main", db_, "main");
        if (job != nullptr) {
            // -1 copies all remaining pages in a single step, so success is SQLITE_DONE. Any other
            // code, such as BUSY, stays in rc and the copy is dropped.
            rc = sqlite3_backup_step(job, -1);
            sqlite3_backup_finish(job);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        } else {
            rc = sqlite3_errcode(copy);
        }
    }
    // Copied before the close, because the message belongs to the connection. It is used only when
    // rc reports a failure.
    const std::string reason = copy != nullptr ? sqlite3_errmsg(copy) : sqlite3_errstr(rc);
    sqlite3_close_v2(copy);
    // The rename waits until the copy is complete and closed, and then replaces the previous
    // backup in one step.
    if (rc == SQLITE_OK) fs::rename(writing, backup, error);
    if (rc != SQLITE_OK || error) {
        Log::Warning(fmt::format("Settings store: cannot write the last good copy \"{}\" ({}); the previous copy stays",
                                 backup, rc != SQLITE_OK ? reason : error.message()));
        fs::remove(writing, error);
        return false;
    }
    return true;
}

std::optional<std::string> PrefsDatabase::MoveAside(const std::string& path) {
    std::error_code error;
    for (int n = 0; n < MAX_CORRUPT_COPIES; ++n) {
        // With "prefs.db.corrupt" and "prefs.db.corrupt.1" already present, "prefs.db" becomes
        // "prefs.db.corrupt.2". Earlier damaged files are not overwritten.
        std::string aside = path + ".corrupt" + (n == 0 ? "" : "." + std::to_string(n));
        if (fs::exists(aside, error)) continue;
        fs::rename(path, aside, error);
        if (error) return std::nullopt;
        // Companions take the new base name, for example "prefs.db.corrupt-wal", so SQLite can
        // still match them to the file that was moved.
        for (const char* suffix : COMPANION_SUFFIXES) {
            std::string companion = path + suffix;
            if (!fs::exists(companion, error)) continue;
            fs::rename(companion, aside + suffix, error);
            // A companion that stayed behind would be read with the fresh file; it must go one way or the other.
            if (error && !fs::remove(companion, error)) return std::nullopt;
        }
        return aside;
    }
    return std::nullopt;
}

}  // namespace engine
