// Saves that the folder refuses (a full disk, a read-only folder, a file another process holds): the session keeps
// its values and says so, the save is tried again until the folder takes it, and a good save is never overwritten
// with values that started from defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/core/Time.h"
#include "engine/storage/PrefsDatabase.h"

using engine::LogLevel;
using engine::PlayerPrefs;
using engine::Time;
using namespace prefstest;

namespace {

// The tests look at the store from two sides: PlayerPrefs answers what the session holds, and
// StoredProgress what has reached the file. Simulated time stands still between AFrameLater calls,
// so a test decides exactly when a retry falls due.
class PrefsSaveFailureTest : public TimedStoreTest {
protected:
    /// Real time passes and the frame loop's retry runs.
    static void AFrameLater(double seconds) {
        // The clock moves first, so the retry below judges its interval by the new time.
        Time::BeginFrame(seconds);
        PlayerPrefs::RetryPending();
    }
    // Reads over a second connection, which sees committed data and none of the session's pending
    // changes. An int is stored as decimal text, so 50 comes back as "50"; a missing row gives -1.
    int StoredProgress() {
        const std::string text = RawDb(DbPath()).Blob("SELECT value FROM prefs WHERE key = ?1", "progress");
        return text.empty() ? -1 : std::stoi(text);
    }
};

TEST_F(PrefsSaveFailureTest, AFullDiskKeepsTheChangesSaysSoOnceAndSavesWhenThereIsRoomAgain) {
    PlayerPrefs::SetInt("progress", 50);
    ASSERT_TRUE(PlayerPrefs::Save());
    {
        // The limit holds for every file of this process, so it is kept to this block and lifted
        // before the raw reads below.
        DiskFull full;
        PlayerPrefs::SetInt("progress", 51);
        // Larger than anything written before: the write-ahead log has to grow.
        PlayerPrefs::SetString("pad", std::string(256 * 1024, 'p'));
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_TRUE(PlayerPrefs::SaveFailing());
        EXPECT_FALSE(PlayerPrefs::Save());
        // One second past the interval makes a retry due while the disk is still full, so this
        // attempt fails too.
        AFrameLater(PlayerPrefs::RETRY_INTERVAL_SECONDS + 1);
        EXPECT_TRUE(PlayerPrefs::SaveFailing());
        EXPECT_EQ(PlayerPrefs::GetInt("progress"), 51) << "the session keeps its values";
        full.Release();
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "progress cannot be saved now"), 1);
    // Two Save calls and one retry failed by now, yet a single line was logged.
    EXPECT_EQ(log.Count(LogLevel::Error, "save failed"), 1) << "retries are quiet";
    EXPECT_EQ(StoredProgress(), 50) << "the good save is untouched";

    // The failed retry started a new interval. One second later nothing is due, although there is
    // room again; the next step completes the interval and the retry saves.
    AFrameLater(1);
    EXPECT_TRUE(PlayerPrefs::SaveFailing()) << "retries keep their interval";
    AFrameLater(PlayerPrefs::RETRY_INTERVAL_SECONDS);
    EXPECT_FALSE(PlayerPrefs::SaveFailing());
    EXPECT_EQ(log.Count(LogLevel::Info, "saving works again"), 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("progress"), 51);
    EXPECT_EQ(PlayerPrefs::GetString("pad").size(), 256u * 1024u);
}

TEST_F(PrefsSaveFailureTest, AReadOnlyFolderIsReadTheSessionPlaysOnAndTheRetrySavesOnceItIsWritable) {
    PlayerPrefs::SetInt("progress", 50);
    PlayerPrefs::Close();
    {
        // The attribute on the file stops writes to it; the one on the folder stops files from
        // being created or removed beside it.
        Immutable readOnly({DbPath(), dir.Path()});
        // Skipping returns from the test, and the destructor then clears any attribute that was
        // set, so the temporary folder can still be deleted.
        if (!readOnly.Valid()) GTEST_SKIP() << "no immutable attribute on this file system";
        // Open succeeds because the values could be read; that they cannot be written shows only
        // in SaveFailing.
        ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
        EXPECT_EQ(PlayerPrefs::GetInt("progress"), 50) << "the player's progress, not defaults";
        EXPECT_TRUE(PlayerPrefs::SaveFailing());
        EXPECT_EQ(log.Count(LogLevel::Error, "cannot be written"), 1);

        PlayerPrefs::SetInt("progress", 51);
        EXPECT_FALSE(PlayerPrefs::Save());
        for (int i = 0; i < 3; ++i) AFrameLater(PlayerPrefs::RETRY_INTERVAL_SECONDS);
        EXPECT_TRUE(PlayerPrefs::SaveFailing());
        EXPECT_EQ(log.Count(LogLevel::Error, "cannot be written"), 1) << "retries are quiet";
        // Released before the raw read, because a reader of a database with a write-ahead log may
        // have to create side files in the folder.
        readOnly.Release();
        EXPECT_EQ(StoredProgress(), 50);
    }
    AFrameLater(PlayerPrefs::RETRY_INTERVAL_SECONDS);
    EXPECT_FALSE(PlayerPrefs::SaveFailing());
    EXPECT_EQ(StoredProgress(), 51);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("progress"), 51);
}

TEST_F(PrefsSaveFailureTest, AFolderThatCannotBeMadeIsMadeByTheRetryWithTheSessionsValues) {
    PlayerPrefs::Close();
    const std::string nested = dir.File("later");
    {
        // With the parent folder immutable, Open cannot create the nested one.
        Immutable readOnly({dir.Path()});
        if (!readOnly.Valid()) GTEST_SKIP() << "no immutable attribute on this file system";
        EXPECT_FALSE(PlayerPrefs::Open(nested));
        EXPECT_TRUE(PlayerPrefs::SaveFailing());
        PlayerPrefs::SetInt("progress", 3);
        AFrameLater(PlayerPrefs::RETRY_INTERVAL_SECONDS);
        EXPECT_TRUE(PlayerPrefs::SaveFailing());
    }
    // The attribute went with the block above, so this retry can create the folder and the
    // database and write progress 3.
    AFrameLater(PlayerPrefs::RETRY_INTERVAL_SECONDS);
    EXPECT_FALSE(PlayerPrefs::SaveFailing());
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(nested));
    EXPECT_EQ(PlayerPrefs::GetInt("progress"), 3);
}

TEST_F(PrefsSaveFailureTest, AFileThatWasNotReadIsNeverWrittenThatSession) {
    PlayerPrefs::SetInt("progress", 500);
    PlayerPrefs::Close();
    {
        RawDb other(DbPath());
        // In exclusive locking mode COMMIT does not give the lock back: it stays until `other` is
        // closed. The UPDATE leaves the values as they are and only makes the transaction a
        // writing one.
        other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value; COMMIT;");
        EXPECT_FALSE(PlayerPrefs::Open(dir.Path()));
        EXPECT_TRUE(PlayerPrefs::SaveFailing());
    }
    // The lock is gone, but this session began from defaults: its values must not reach the file.
    PlayerPrefs::SetInt("progress", 1);
    // Three due retries with the lock gone: one that wrote would replace 500 with 1.
    for (int i = 0; i < 3; ++i) AFrameLater(PlayerPrefs::RETRY_INTERVAL_SECONDS);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::SaveFailing());
    PlayerPrefs::Close();
    // Checked after Close, which normally writes pending changes and must not do so here either.
    EXPECT_EQ(StoredProgress(), 500);
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("progress"), 500);
}

}  // namespace
