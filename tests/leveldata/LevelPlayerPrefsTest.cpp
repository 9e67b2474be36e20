// Saved progress: best scores, stars, the total of stars and the highest unlocked level.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelDataFixture.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

extern char** environ;

namespace leveldata_test {
namespace {

constexpr const char* CHILD_DIR_VARIABLE = "PLINKORY_LEVELDATA_CHILD_DIR";

class LevelPlayerPrefsTest : public LevelDataTest {
protected:
    void SetUp() override {
        UseTestAssets();
        GlobalData::LoadLevelData(false);  // level 2: stars at 50 / 90 / 120
    }
};

TEST_F(LevelPlayerPrefsTest, FirstRun) {
    EXPECT_EQ(LevelPlayerPrefs::GetScore(1), 0);
    EXPECT_EQ(LevelPlayerPrefs::GetStar(1), 0);
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 0);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1);
    EXPECT_TRUE(LevelPlayerPrefs::GetUnlock(1));
    EXPECT_FALSE(LevelPlayerPrefs::GetUnlock(2));
    EXPECT_FALSE(LevelPlayerPrefs::IsSubButtonCanShow());
    EXPECT_EQ(LevelPlayerPrefs::GetScoreKey(57), "ScoreLevel-57");
}

TEST_F(LevelPlayerPrefsTest, BestScoreKeptAndStarsAddedOnce) {
    LevelPlayerPrefs::SetUnlock(2);
    LevelPlayerPrefs::SetScore(2, 100);
    EXPECT_EQ(LevelPlayerPrefs::GetStar(2), 2);
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 2);
    LevelPlayerPrefs::SetScore(2, 80);  // lower: nothing changes
    EXPECT_EQ(LevelPlayerPrefs::GetScore(2), 100);
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 2);
    LevelPlayerPrefs::SetScore(2, 100);  // equal: stored again, no new stars
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 2);
    LevelPlayerPrefs::SetScore(2, 130);  // the third star adds one
    EXPECT_EQ(LevelPlayerPrefs::GetStar(2), 3);
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 3);
    // The values live in the protected store, under the documented keys.
    EXPECT_EQ(engine::ObscuredPrefs::GetInt("ScoreLevel-2"), 130);
    EXPECT_EQ(engine::ObscuredPrefs::GetInt("TotalStars"), 3);
}

TEST_F(LevelPlayerPrefsTest, StarsOfAScoreByThreshold) {
    LevelPlayerPrefs::SetUnlock(2);
    const std::pair<int, int> cases[] = {{0, 0}, {49, 0}, {50, 1}, {89, 1}, {90, 2}, {119, 2}, {120, 3}, {5000, 3}};
    for (auto [score, stars] : cases) {
        SCOPED_TRACE(score);
        EXPECT_EQ(LevelPlayerPrefs::GetStar(2, score), stars);
    }
    EXPECT_EQ(LevelPlayerPrefs::GetStar(3, 5000), 0);  // no configuration
}

TEST_F(LevelPlayerPrefsTest, ScoreAboveTheUnlockedLevelGivesNoStarsNowOrLater) {
    LevelPlayerPrefs::SetScore(2, 130);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(2), 130);
    EXPECT_EQ(LevelPlayerPrefs::GetStar(2), 0);
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 0);
    LevelPlayerPrefs::SetUnlock(2);
    EXPECT_EQ(LevelPlayerPrefs::GetStar(2), 3);
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 0);
}

TEST_F(LevelPlayerPrefsTest, ReusedLevelsAreJudgedByTheRowTheyReuse) {
    // Level 4500 reuses 1200 (1000 / 2000 / 3000): its own row's first score column holds the number 1200.
    LevelPlayerPrefs::SetUnlock(4500);
    EXPECT_EQ(LevelPlayerPrefs::GetStar(4500, 2000), 2);
    EXPECT_EQ(LevelPlayerPrefs::GetScoreForStar(4500, 1), 1000);
    EXPECT_EQ(LevelPlayerPrefs::GetScoreForStar(4500, 2), 2000);
    EXPECT_EQ(LevelPlayerPrefs::GetScoreForStar(4500, 3), 3000);
    EXPECT_EQ(LevelPlayerPrefs::GetScoreForStar(2, 0), 50);
    EXPECT_EQ(LevelPlayerPrefs::GetScoreForStar(2, 7), 120);
    EXPECT_EQ(LevelPlayerPrefs::GetScoreForStar(3, 1), 0);
}

TEST_F(LevelPlayerPrefsTest, UnlockingOnlyRisesAndDeletingStepsBack) {
    LevelPlayerPrefs::SetUnlock(10);
    LevelPlayerPrefs::SetUnlock(4);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 10);
    LevelPlayerPrefs::DeleteUnlock(1);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 10);
    LevelPlayerPrefs::DeleteUnlock(11);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 10);
    LevelPlayerPrefs::DeleteUnlock(7);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 6);
    EXPECT_TRUE(LevelPlayerPrefs::GetUnlock(6));
    EXPECT_FALSE(LevelPlayerPrefs::GetUnlock(7));
}

TEST_F(LevelPlayerPrefsTest, ScoresCanBeDeletedAndTheTotalSet) {
    LevelPlayerPrefs::SetUnlock(2);
    LevelPlayerPrefs::SetScore(2, 100);
    LevelPlayerPrefs::DeleteScore(2);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(2), 0);
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey("ScoreLevel-2"));
    LevelPlayerPrefs::SetTotalStars(42);
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 42);
    LevelPlayerPrefs::SetSubscriptionBuyButton(true);
    EXPECT_TRUE(LevelPlayerPrefs::IsSubButtonCanShow());
}

// The second process of the test below: it unlocks level 7, changes a score without saving, and ends without any
// shutdown, as a crash would. Skipped unless the test below starts it.
TEST(LevelPlayerPrefsSecondProcess, UnlocksAndDies) {
    const char* dir = std::getenv(CHILD_DIR_VARIABLE);
    if (dir == nullptr) GTEST_SKIP() << "run by MaxUnlockedLevelReachesTheDiskAtOnce";
    engine::Log::SetConsole(false);
    if (!engine::ObscuredPrefs::LoadKeyFromSettings() || !engine::PlayerPrefs::Open(dir)) std::_Exit(3);
    LevelPlayerPrefs::SetUnlock(7);
    engine::ObscuredPrefs::SetInt("ScoreLevel-3", 500);
    std::_Exit(0);
}

TEST_F(LevelPlayerPrefsTest, MaxUnlockedLevelReachesTheDiskAtOnce) {
    const std::filesystem::path childDir = host.DataDir() / "second-process";
    std::filesystem::create_directories(childDir);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.push_back(std::string(CHILD_DIR_VARIABLE) + "=" + childDir.string());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=LevelPlayerPrefsSecondProcess.UnlocksAndDies";
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(childDir.string()));
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 7);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(3), 0);  // never saved: lost with the process
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(host.DataDir().string()));
}

}  // namespace
}  // namespace leveldata_test
