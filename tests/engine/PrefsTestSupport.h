#pragma once
// Shared by the settings-store tests: a throw-away data folder, a log recorder, raw SQLite access to the store's file
// (to play the player who edits it), and a child process runner.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace prefstest {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "plinkory-prefs-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code error;
        if (!path_.empty()) fs::remove_all(path_, error);
    }
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return (fs::path(path_) / name).string(); }

private:
    std::string path_;
};

class LogRecorder {
public:
    LogRecorder() {
        id_ = engine::Log::AddListener([this](const engine::LogEntry& entry) { entries_.push_back(entry); });
    }
    ~LogRecorder() { engine::Log::RemoveListener(id_); }
    int Count(engine::LogLevel level, const std::string& fragment) const {
        int count = 0;
        for (const auto& entry : entries_) {
            count += entry.level == level && entry.text.find(fragment) != std::string::npos;
        }
        return count;
    }
    bool AnyContains(const std::string& fragment) const {
        for (const auto& entry : entries_) {
            if (entry.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    void Clear() { entries_.clear(); }

private:
    int id_ = 0;
    std::vector<engine::LogEntry> entries_;
};

/// A direct connection to the store's file, outside the engine.
class RawDb {
public:
    explicit RawDb(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "cannot open " << path;
        sqlite3_busy_timeout(db_, 2000);
    }
    ~RawDb() { sqlite3_close(db_); }
    bool Exec(const std::string& sql) {
        char* message = nullptr;
        int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) ADD_FAILURE() << sql << ": " << (message ? message : "?");
        sqlite3_free(message);
        return rc == SQLITE_OK;
    }
    /// The bytes of the single column of the first row of `sql` with `key` bound as ?1.
    std::string Blob(const std::string& sql, const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        std::string out;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const void* data = sqlite3_column_blob(statement, 0);
            out.assign(static_cast<const char*>(data), static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
        }
        sqlite3_finalize(statement);
        return out;
    }
    void SetBlob(const std::string& sql, const std::string& key, const std::string& bytes) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(statement, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(statement) != SQLITE_DONE) ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
    }
    std::string IntegrityCheck() {
        std::string verdict;
        sqlite3_exec(
            db_, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "";
                return 0;
            },
            &verdict, nullptr);
        return verdict;
    }

private:
    sqlite3* db_ = nullptr;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Runs `body` in a forked child and answers its exit code (-1 when it did not exit normally). The child never
/// returns into the test framework, and dies by itself after 10 s so a stuck child cannot hang the suite.
inline int RunInChild(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        alarm(10);
        _exit(body());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Reads one line the child wrote to `fd`, waiting at most `timeoutMs`. Empty on time-out or end of file.
inline std::string ReadLine(int fd, int timeoutMs) {
    std::string line;
    char c = 0;
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0 || read(fd, &c, 1) != 1) return {};
        if (c == '\n') return line;
        line.push_back(c);
    }
}

/// Makes files and folders read-only for everyone, root included (the immutable attribute), while it lives: the
/// "read-only data folder" of a phone whose storage went bad. Valid() is false where the file system has no such
/// attribute.
class Immutable {
public:
    explicit Immutable(std::vector<std::string> paths) {
        for (auto& path : paths) {
            if (Set(path, true)) {
                done_.push_back(std::move(path));
            } else {
                valid_ = false;
            }
        }
    }
    ~Immutable() { Release(); }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool Valid() const { return valid_; }
    void Release() {
        for (const auto& path : done_) Set(path, false);
        done_.clear();
    }

private:
    static bool Set(const std::string& path, bool on) {
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return ok;
    }
    std::vector<std::string> done_;
    bool valid_ = true;
};

/// No file of this process may grow while it lives (the largest file size is 0, its signal ignored): every write
/// fails as it does on a full disk.
class DiskFull {
public:
    DiskFull() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~DiskFull() { Release(); }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;
    void Release() {
        if (released_) return;
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
        released_ = true;
    }

private:
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
    bool released_ = false;
};

/// 32 fixed key bytes for tests (the shipped key lives in the settings asset).
inline std::vector<uint8_t> TestKey(uint8_t seed = 7) {
    std::vector<uint8_t> key(32);
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(seed + i * 13);
    return key;
}

/// Each test starts with a closed store, a fresh data folder and the test key; it ends closed.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.Path().empty());
        engine::PlayerPrefs::Close();
        ASSERT_TRUE(engine::ObscuredPrefs::SetKey(TestKey()));
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir.Path()));
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        engine::ObscuredPrefs::ClearKey();
    }
    void Reopen() {
        engine::PlayerPrefs::Close();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir.Path()));
    }
    std::string DbPath() const { return dir.File(engine::PlayerPrefs::FILE_NAME); }

    TempDir dir;
    LogRecorder log;
};

/// A store test in which real time moves only when the test says so (the save retry and the backup count it).
class TimedStoreTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::Time::Reset();
        engine::Time::SetSimulatedRealtime(true);
    }
    void TearDown() override {
        StoreTest::TearDown();
        engine::Time::Reset();
    }
};

}  // namespace prefstest
