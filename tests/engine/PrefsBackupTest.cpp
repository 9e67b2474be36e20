// The last good copy of the settings store: made after a successful save at most once a minute of real time, and
// started from when the file itself is damaged; only when both are damaged does the game start with defaults.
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

class PrefsBackupTest : public TimedStoreTest {
protected:
    std::string BackupPath() const { return DbPath() + engine::PrefsDatabase::BACKUP_SUFFIX; }
    std::string BackupText(const std::string& key) {
        return RawDb(BackupPath()).Blob("SELECT value FROM prefs WHERE key = ?1", key);
    }
    static void PassSeconds(double seconds) { Time::BeginFrame(seconds); }
};

TEST_F(PrefsBackupTest, ASuccessfulSaveIsCopiedAtMostOnceAMinute) {
    EXPECT_FALSE(fs::exists(BackupPath()));
    PlayerPrefs::SetString("level", "12");
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(fs::exists(BackupPath()));
    EXPECT_EQ(BackupText("level"), "12");
    EXPECT_EQ(RawDb(BackupPath()).IntegrityCheck(), "ok");

    PassSeconds(30);
    PlayerPrefs::SetString("level", "13");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(BackupText("level"), "12") << "a second copy within the minute";

    PassSeconds(31);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(BackupText("level"), "12") << "nothing was saved, so nothing is copied";
    PlayerPrefs::SetString("level", "14");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(BackupText("level"), "14");
    EXPECT_FALSE(fs::exists(BackupPath() + ".writing"));
}

TEST_F(PrefsBackupTest, ADamagedFileIsReplacedByTheLastGoodCopyAndTheSwitchIsLogged) {
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("row" + std::to_string(i), std::string(100, 'r'));
    PlayerPrefs::SetInt("progress", 50);
    PlayerPrefs::Close();
    WriteFile(DbPath(), "this is not a database\n");

    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("progress"), 50);
    EXPECT_TRUE(PlayerPrefs::HasKey("row199"));
    EXPECT_EQ(log.Count(LogLevel::Error, "started from the last good copy"), 1);
    EXPECT_EQ(ReadFile(DbPath() + ".corrupt"), "this is not a database\n");
    EXPECT_FALSE(PlayerPrefs::SaveFailing());

    PlayerPrefs::SetInt("progress", 51);  // the restored file is a working store
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("progress"), 51);
}

TEST_F(PrefsBackupTest, AKillDuringTheCopyLeavesThePreviousCopyWhole) {
    PlayerPrefs::SetInt("progress", 50);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    // What a kill halfway through the next copy leaves behind: a partial temporary file.
    WriteFile(BackupPath() + ".writing", "SQLite format 3");
    WriteFile(DbPath(), "garbage");
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("progress"), 50);
}

}  // namespace
