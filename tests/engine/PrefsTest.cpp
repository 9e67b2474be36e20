// engine::PlayerPrefs: typed values, persistence across restarts and crashes, and recovery from a damaged file.
#include <fcntl.h>

#include <cstdio>

#include "PrefsTestSupport.h"
#include "engine/storage/PrefsDatabase.h"

using engine::LogLevel;
using engine::ObscuredPrefs;
using engine::PlayerPrefs;
using namespace prefstest;

namespace {

// Each test on this fixture starts with an open store in a fresh folder. Those that fork, or
// damage or lock the file, call Close first, so that no connection of this process is left on it.
class PrefsTest : public StoreTest {};

TEST_F(PrefsTest, TypedValuesReadBackAndMissingKeysAnswerTheirDefaults) {
    PlayerPrefs::SetInt("lives", -5);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Leo");
    // The default differs from the stored value, so a read that wrongly fell back to it would
    // show.
    EXPECT_EQ(PlayerPrefs::GetInt("lives", 3), -5);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume", 1.0f), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name", "x"), "Leo");

    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

    PlayerPrefs::SetInt("lives", 7);  // a later set replaces, also across types
    EXPECT_EQ(PlayerPrefs::GetInt("lives"), 7);
    PlayerPrefs::SetString("lives", "seven");
    // The key now holds a string, so the int read answers its default and not the earlier 7.
    EXPECT_EQ(PlayerPrefs::GetInt("lives", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("lives"), "seven");
}

TEST_F(PrefsTest, AValueReadAsAnotherTypeAnswersTheDefault) {
    PlayerPrefs::SetInt("int", 12);
    PlayerPrefs::SetFloat("float", 2.5f);
    // The text would parse as the number 12, so the int and float reads below prove that the
    // stored type decides and nothing is converted.
    PlayerPrefs::SetString("string", "12");
    Reopen();  // the type must survive the file too
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("string", -1.0f), -1.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey("string"));
}

TEST_F(PrefsTest, ValuesSurviveCloseAndOpenWithDeletesApplied) {
    PlayerPrefs::SetInt("level", 120);
    PlayerPrefs::SetInt("min", INT32_MIN);
    // One third has no exact binary or short decimal form, so any rounding on the way to the file
    // and back would show in the exact comparison below.
    PlayerPrefs::SetFloat("ratio", 1.0f / 3.0f);
    PlayerPrefs::SetString("json", R"({"a":[1,2]})");
    PlayerPrefs::SetString("gone", "x");
    ASSERT_TRUE(PlayerPrefs::Save());
    // The row is already in the file, so the delete is itself a pending change that Close has to
    // write.
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::SetInt("unsaved", 1);  // Close writes what is still pending
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 120);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT32_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), 1.0f / 3.0f);  // bit for bit
    EXPECT_EQ(PlayerPrefs::GetString("json"), R"({"a":[1,2]})");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("unsaved"), 1);
    EXPECT_EQ(PlayerPrefs::DatabasePath(), DbPath());
}

TEST_F(PrefsTest, DeleteAllEmptiesBothKeySpacesOnDisk) {
    PlayerPrefs::SetInt("plain", 1);
    ObscuredPrefs::SetInt("protected", 2);
    // Saved first, so that DeleteAll has rows to remove from the file and not just pending sets to
    // drop. The checks before Reopen cover the session, those after it the file.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 3);  // a set after the wipe is kept
    EXPECT_FALSE(PlayerPrefs::HasKey("plain"));
    EXPECT_FALSE(ObscuredPrefs::HasKey("protected"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("plain"));
    EXPECT_FALSE(ObscuredPrefs::HasKey("protected"));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);
}

TEST_F(PrefsTest, KeysAndValuesAreStoredVerbatim) {
    // Quotes and SQL in keys and values must be data, never statements; NUL bytes and UTF-8 survive.
    const std::string key = "a'); DROP TABLE prefs; --";
    // The explicit length 7 carries the string past its NUL byte; without it the constructor would
    // stop there and keep 5 bytes. With the space and six UTF-8 bytes the value is 14 bytes long.
    const std::string value = std::string("x\"y'z\0w", 7) + " \xE4\xB8\xAD\xE6\x96\x87";
    PlayerPrefs::SetString(key, value);
    // The empty string is a key like any other.
    PlayerPrefs::SetInt("", 5);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString(key), value);
    EXPECT_EQ(PlayerPrefs::GetInt(""), 5);
}

TEST_F(PrefsTest, AValueOverTheSizeLimitIsRefusedAndTheOldOneStays) {
    PlayerPrefs::SetString("big", "old");
    // One byte over is the smallest refused size; the exact limit is accepted further down.
    PlayerPrefs::SetString("big", std::string(PlayerPrefs::MAX_VALUE_BYTES + 1, 'x'));
    EXPECT_EQ(PlayerPrefs::GetString("big"), "old");
    EXPECT_EQ(log.Count(LogLevel::Error, "refused a value"), 1);

    PlayerPrefs::SetString("limit", std::string(PlayerPrefs::MAX_VALUE_BYTES, 'y'));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("limit").size(), PlayerPrefs::MAX_VALUE_BYTES);
    EXPECT_EQ(PlayerPrefs::GetString("big"), "old");
}

TEST_F(PrefsTest, ValuesSavedByOneProcessAreReadByTheNext) {
    PlayerPrefs::SetInt("level", 77);
    PlayerPrefs::SetString("name", "Mia");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();  // never carry an open connection across fork
    // Exit code 0 means both values matched, 1 that one differed and 2 that the store did not
    // open; RunInChild adds -1 for a child that did not exit normally.
    int code = RunInChild([this] {
        if (!PlayerPrefs::Open(dir.Path())) return 2;
        bool same = PlayerPrefs::GetInt("level") == 77 && PlayerPrefs::GetString("name") == "Mia";
        PlayerPrefs::SetInt("child", 1);
        PlayerPrefs::Save();
        PlayerPrefs::Close();
        return same ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    // RunInChild has waited for the child to end, so its connection is gone before this one opens.
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("child"), 1);
}

// Starts a child that runs `body` with the write end of a pipe; answers its pid and the read end.
std::pair<pid_t, int> StartChild(const std::function<void(int)>& body) {
    int fds[2];
    // A failed pipe or fork both give a pid of -1, which callers must rule out before they use the
    // result.
    if (pipe(fds) != 0) return {-1, -1};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // Ends the child after 10 s if the parent never gets to kill it.
        alarm(10);
        body(fds[1]);
        // The child must not return: it would go on into the test framework, where the fixture
        // would close the store and delete the folder that the parent still needs.
        for (;;) pause();  // wait for the parent's SIGKILL
    }
    // While the parent held a write end of its own, ReadLine would not see end of file when the
    // child dies and would wait for its time-out.
    close(fds[1]);
    return {pid, fds[0]};
}

// SIGKILL cannot be caught, so the child gets no chance to save or close. Waiting for it ensures
// that its file locks are gone before the parent opens the store. `pid` must be positive: kill()
// with -1 signals every process the caller may signal.
void Kill(pid_t pid, int fd) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fd);
}

TEST_F(PrefsTest, AProcessKilledAfterSaveLosesOnlyWhatItHadNotSaved) {
    PlayerPrefs::Close();
    auto [pid, fd] = StartChild([this](int out) {
        PlayerPrefs::Open(dir.Path());
        PlayerPrefs::SetInt("saved", 1);
        PlayerPrefs::SetString("name", "kept");
        PlayerPrefs::Save();
        // From here on nothing is saved: an overwrite, a new key and a delete, each checked after
        // the kill.
        PlayerPrefs::SetInt("saved", 99);
        PlayerPrefs::SetInt("unsaved", 2);
        PlayerPrefs::DeleteKey("name");
        // Sent once the unsaved changes are in place, so the kill cannot come too early. dprintf
        // writes straight to the descriptor, with no stdio buffer to lose.
        dprintf(out, "ready\n");
    });
    ASSERT_GT(pid, 0);
    EXPECT_EQ(ReadLine(fd, 10000), "ready");
    Kill(pid, fd);

    EXPECT_EQ(RawDb(DbPath()).IntegrityCheck(), "ok");
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "kept");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    // What a killed process leaves behind must open normally and not be taken for a damaged file.
    EXPECT_EQ(log.Count(LogLevel::Error, "moved it to"), 0);
}

TEST_F(PrefsTest, AProcessKilledWhileSavingLeavesOneWholeSave) {
    constexpr int KEYS = 50;
    constexpr int MIN_SAVES = 20;
    PlayerPrefs::Close();
    auto [pid, fd] = StartChild([this](int out) {
        PlayerPrefs::Open(dir.Path());
        for (int save = 1; save < 1000000; ++save) {
            // Every key gets the number of the save, so a file that mixed two saves would show two
            // different numbers.
            for (int k = 0; k < KEYS; ++k) PlayerPrefs::SetInt("k" + std::to_string(k), save);
            // The length follows from the save number as well: save 20 gives 20 % 7 = 6, so 6000
            // bytes, and save 21 gives none. Rows thus grow and shrink between saves, and the pad
            // can be matched to the keys.
            PlayerPrefs::SetString("pad", std::string(static_cast<size_t>(save % 7) * 1000, 'p'));
            PlayerPrefs::Save();
            dprintf(out, "%d\n", save);
        }
    });
    ASSERT_GT(pid, 0);
    int reported = 0;
    while (reported < MIN_SAVES) {
        std::string line = ReadLine(fd, 10000);
        // An empty line means time-out or a dead child. The loop ends here and leaves the failure
        // to the assertion after Kill, so the child is reaped in either case.
        if (line.empty()) break;
        reported = std::stoi(line);
    }
    Kill(pid, fd);
    ASSERT_GE(reported, MIN_SAVES);

    EXPECT_EQ(RawDb(DbPath()).IntegrityCheck(), "ok");
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    int save = PlayerPrefs::GetInt("k0");
    // It may be higher than the last number read: with 20 reported, the child can have committed
    // 23 before the signal arrived.
    EXPECT_GE(save, reported);  // reported saves were committed before they were reported
    for (int k = 1; k < KEYS; ++k) ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(k)), save) << "key " << k;
    EXPECT_EQ(PlayerPrefs::GetString("pad").size(), static_cast<size_t>(save % 7) * 1000);
}

// One way to ruin a database file. The name becomes the suffix of the test's name, and `damage`
// changes the file at the path it is given.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> damage;
};

// PrefsTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PrefsDamageTest : public PrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsDamageTest, AnUnreadableFileAndCopyAreMovedAsideAndTheGameStartsWithDefaults) {
    // 200 values of 100 bytes make at least 20000 bytes, more than the 3 * 4096 = 12288 that two
    // of the damage cases require.
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("row" + std::to_string(i), std::string(100, 'r'));
    PlayerPrefs::Close();
    const std::string backup = DbPath() + engine::PrefsDatabase::BACKUP_SUFFIX;
    ASSERT_TRUE(fs::exists(backup));
    GetParam().damage(DbPath());
    // The copy is damaged in the same way; a good one would be restored and the defaults never
    // reached.
    GetParam().damage(backup);
    // Both are read before Open, which moves the files away.
    const std::string damaged = ReadFile(DbPath());
    const std::string damagedCopy = ReadFile(backup);

    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(log.Count(LogLevel::Error, "moved it to"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "neither is its last good copy"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("row0"));
    // Compared inside EXPECT_TRUE, so a failure does not print whole binary files.
    EXPECT_TRUE(ReadFile(DbPath() + ".corrupt") == damaged);  // kept as it was, for a later look
    EXPECT_TRUE(ReadFile(backup + ".corrupt") == damagedCopy);

    PlayerPrefs::SetInt("fresh", 1);  // the new file works
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, PrefsDamageTest,
    ::testing::Values(
        DamageCase{"TextFile", [](const std::string& path) { WriteFile(path, "this is not a database\n"); }},
        DamageCase{"OverwrittenPage",
                   [](const std::string& path) {
                       std::string bytes = ReadFile(path);
                       // In this lambda a failed assertion returns from the lambda only, and the
                       // test itself goes on.
                       ASSERT_GT(bytes.size(), 3u * 4096);
                       // The first 4096 bytes, with SQLite's header, stay intact, so the damage
                       // has to be found further into the file.
                       for (size_t i = 4096; i < 4096 + 200; ++i) bytes[i] = static_cast<char>(0xA5);
                       WriteFile(path, bytes);
                   }},
        DamageCase{"Truncated",
                   [](const std::string& path) {
                       std::string bytes = ReadFile(path);
                       ASSERT_GT(bytes.size(), 3u * 4096);
                       // Keeps 5096 bytes of more than 12288: the header is whole, but most of the
                       // content it belongs to is gone.
                       WriteFile(path, bytes.substr(0, 4096 + 1000));
                   }},
        DamageCase{"ForeignTables",
                   [](const std::string& path) {
                       // Removed first, so that RawDb creates a new database. That one is sound as
                       // a file, and only its `prefs` table has the wrong columns, which an
                       // integrity check alone would not notice.
                       std::remove(path.c_str());
                       RawDb(path).Exec("CREATE TABLE prefs (a, b, c); INSERT INTO prefs VALUES (1, 2, 3);");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, OlderCorruptCopiesAreKept) {
    PlayerPrefs::Close();
    for (int round = 0; round < 3; ++round) {
        WriteFile(DbPath(), "garbage " + std::to_string(round));
        ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
        PlayerPrefs::Close();
    }
    // The oldest copy has the plain name and later ones count up from 1, so no round overwrites
    // the file kept by an earlier one.
    EXPECT_EQ(ReadFile(DbPath() + ".corrupt"), "garbage 0");
    EXPECT_EQ(ReadFile(DbPath() + ".corrupt.1"), "garbage 1");
    EXPECT_EQ(ReadFile(DbPath() + ".corrupt.2"), "garbage 2");
}

TEST_F(PrefsTest, ALockedFileIsLeftAloneAndTheSessionRunsInMemory) {
    PlayerPrefs::SetInt("progress", 500);
    PlayerPrefs::Close();
    {
        RawDb other(DbPath());
        // The connection keeps its exclusive lock after COMMIT, until the end of this block.
        other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value; COMMIT;");
        EXPECT_FALSE(PlayerPrefs::Open(dir.Path()));
        EXPECT_EQ(log.Count(LogLevel::Error, "kept in memory"), 1);
        PlayerPrefs::SetInt("session", 1);
        EXPECT_EQ(PlayerPrefs::GetInt("session"), 1);
        EXPECT_FALSE(PlayerPrefs::Save());
        // Closed while the lock is still held, so the session's values end here and do not reach
        // the file.
        PlayerPrefs::Close();
    }
    // A locked file is not a damaged one, so it must not be moved aside.
    EXPECT_FALSE(fs::exists(DbPath() + ".corrupt"));
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("progress"), 500);
}

TEST_F(PrefsTest, AFailedSaveKeepsItsChangesForTheNextSave) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("a", 2);
    // The order of these changes matters: the wipe has to reach the file before `b`, or it would
    // take `b` with it.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("b", 3);
    {
        RawDb writer(DbPath());
        // Takes SQLite's single write lock, so Save fails until the ROLLBACK, while the file
        // itself stays unchanged.
        writer.Exec("BEGIN IMMEDIATE");
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(log.Count(LogLevel::Error, "save failed"), 1);
        writer.Exec("ROLLBACK");
    }
    // The retry must still know about the wipe as well as the new value. If the failed save had
    // dropped the wipe, `a` would come back as 1 after Reopen.
    EXPECT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 3);
}

TEST_F(PrefsTest, ValuesSetBeforeOpenWinOverTheFileAndGetSaved) {
    PlayerPrefs::SetInt("level", 10);
    PlayerPrefs::SetInt("other", 4);
    PlayerPrefs::Close();
    PlayerPrefs::SetInt("level", 11);  // no database open: session only
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log.Count(LogLevel::Warning, "no settings database"), 1);
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    // Open lays the session's 11 over the file's 10, while `other`, not set in this session, comes
    // from the file.
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 11);
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 4);
    // Shows that 11 counted as a pending change and was written, and did not just hide the 10 in
    // memory.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 11);
}

// Runs without the fixture, so it needs no folder and no key, but must close the store itself:
// PlayerPrefs is shared by all tests in the process.
TEST(PrefsInMemoryTest, AnInMemoryStoreSavesAndForgetsOnClose) {
    PlayerPrefs::OpenInMemory();
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::DatabasePath(), "");
    PlayerPrefs::SetInt("x", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    // Opening in memory again starts an empty store, although the one before it was saved.
    PlayerPrefs::OpenInMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    PlayerPrefs::Close();
}

}  // namespace
