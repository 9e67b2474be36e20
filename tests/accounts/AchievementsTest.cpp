// The game's achievements and its best-level leaderboard over a connected sandbox game service: which achievement a
// win or a gem total unlocks, the report that repeats until the next sign-in reloads the list, the leaderboard posts,
// and the restore of progress from the leaderboard with its one-star back-fill, clamped to the game's levels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AccountsFixture.h"
#include "Marrowby/LoginManager.h"
#include "Marrowby/Starter/GameServiceManager.h"
#include "Marrowby/Starter/ScoreManager.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/ParamNames.h"

namespace accounts_test {
namespace {

// The constructor only prepares the player; nothing connects until a test calls SignIn. That
// leaves room to put achievements, scores or stored values in place first, which matters because
// the achievement list and the leaderboard are read as a result of signing in.
class AchievementsTest : public AccountsFixture {
protected:
    AchievementsTest() {
        platform::GameServicePlayer player;
        player.id = "g-42";
        player.userName = "Kim";
        player.idToken = "id-token-9";
        games->player = player;
    }
    // The assertion inside ends only this helper, not the calling test, so after a failed sign-in
    // the test's own checks still run and fail too.
    void SignIn() {
        LoginManager::Instance()->Connect();
        StepSeconds(0.2);
        ASSERT_TRUE(LoginManager::IsConnected());
    }
    // Dropping the connection first forces a real new sign-in, and with it a fresh load of the
    // achievement list.
    void SignInAgain() {
        LoginManager::Instance()->Disconnect();
        SignIn();
    }
    /// The achievement reports that reached the platform, in order.
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const std::string& call : games->trace) {
            // Cuts off the leading word and the trailing progress: "report USA 100" has its last
            // space at 10, so substr(7, 3) leaves "USA". Failed reports are listed too, since the
            // trace records the call and not its outcome.
            if (call.rfind("report ", 0) == 0) out.push_back(call.substr(7, call.rfind(' ') - 7));
        }
        return out;
    }
    std::vector<std::string> Submits() const {
        std::vector<std::string> out;
        for (const std::string& call : games->trace) {
            // Keeps the board and the value together, as in "LevelScore 31".
            if (call.rfind("submit ", 0) == 0) out.push_back(call.substr(7));
        }
        return out;
    }
};

// One row of the table: `gems` picks ReportRich over ReportAllLevelAchievements, `value` is the
// gem total or level passed to it, and `held` is the progress in percent that the service already
// has. A null `unlocks` means that nothing may be reported.
struct UnlockCase {
    const char* name;
    bool gems;
    int value;
    std::map<std::string, double> held;
    const char* unlocks;
};

// Every row runs on a new fixture with a new sandbox service, so progress from one row never
// reaches the next.
class UnlockTest : public AchievementsTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, AReportUnlocksTheFirstAchievementReachedAndNotYetComplete) {
    const UnlockCase& c = GetParam();
    // Has to come before SignIn, which loads the list that the report is compared with.
    games->achievements = c.held;
    SignIn();
    const bool unlocked =
        c.gems ? GameServiceManager::ReportRich(c.value) : GameServiceManager::ReportAllLevelAchievements(c.value);
    StepSeconds(0.1);
    // The answer given to the caller and the call seen by the service are checked separately,
    // because either could be wrong alone.
    EXPECT_EQ(unlocked, c.unlocks != nullptr);
    if (c.unlocks != nullptr) {
        EXPECT_THAT(Reports(), ::testing::ElementsAre(c.unlocks));
        EXPECT_EQ(games->achievements[c.unlocks], 100.0);
    } else {
        EXPECT_TRUE(Reports().empty());
    }
}

// Levels 17 and 18 are the two sides of the first threshold. At level 600 a fresh player still
// gets just "USA", the first in order; with "USA" at 100 the next one, "India", follows, while at
// 50 it counts as open and is reported again. Gems work alike: 600 is enough for "Richer", but
// only once "Rich" is complete.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, UnlockTest,
    ::testing::Values(UnlockCase{"level 17", false, 17, {}, nullptr}, UnlockCase{"level 18", false, 18, {}, "USA"},
                      UnlockCase{"level 600 fresh", false, 600, {}, "USA"},
                      UnlockCase{"level 600 usa done", false, 600, {{"USA", 100.0}}, "India"},
                      UnlockCase{"level 600 usa half", false, 600, {{"USA", 50.0}}, "USA"},
                      UnlockCase{"level 600 four done",
                                 false,
                                 600,
                                 {{"USA", 100.0}, {"India", 100.0}, {"Paris", 100.0}, {"Brazil", 100.0}},
                                 nullptr},
                      UnlockCase{"gems 150", true, 150, {}, nullptr}, UnlockCase{"gems 2500", true, 2500, {}, "Rich"},
                      UnlockCase{"gems 600 rich done", true, 600, {{"Rich", 100.0}}, "Richer"}),
    testsupport::CaseName());

TEST_F(AchievementsTest, WithoutAConnectedServiceNothingIsReported) {
    // Both values would unlock something if connected (level 600 gives "USA", and 2500 gems
    // already give "Rich"), so the refusal can only come from the missing connection.
    EXPECT_FALSE(GameServiceManager::ReportAllLevelAchievements(600));
    EXPECT_FALSE(GameServiceManager::ReportRich(5000));
    StepSeconds(0.1);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(AchievementsTest, ALaterWinReportsTheSameAchievementUntilTheNextSignInReloadsTheList) {
    SignIn();
    games->reportsFail = true;
    // True although the service is set to fail: the answer says that a report was sent, not that
    // it was accepted.
    EXPECT_TRUE(GameServiceManager::ReportAllLevelAchievements(18));
    StepSeconds(0.1);
    games->reportsFail = false;
    EXPECT_TRUE(GameServiceManager::ReportAllLevelAchievements(95)) << "the failed unlock is tried again";
    EXPECT_TRUE(GameServiceManager::ReportAllLevelAchievements(96)) << "and so is the one that went through";
    StepSeconds(0.1);
    EXPECT_THAT(Reports(), ::testing::ElementsAre("USA", "USA", "USA"));

    SignInAgain();
    // The reloaded list now holds "USA" as complete, so level 97 moves on to "India". Without the
    // new sign-in it would have reported "USA" a fourth time.
    EXPECT_TRUE(GameServiceManager::ReportAllLevelAchievements(97));
    StepSeconds(0.1);
    EXPECT_EQ(Reports().back(), "India");
}

TEST_F(AchievementsTest, ANewBestLevelIsStoredAndPostedOnlyWhileConnected) {
    ScoreManager& scores = *ScoreManager::Instance();
    // Not connected yet: the best level is stored but no post is made or queued, as the list of
    // submits further down shows.
    scores.SubmitScore(30);
    EXPECT_EQ(engine::ObscuredPrefs::GetLong(ScoreManager::HIGH_SCORE_PP, 0), 30);
    SignIn();
    // Once connected, 30 equals the stored best and 12 is below it, so neither is posted; 31 is
    // the first real improvement.
    scores.SubmitScore(30);
    scores.SubmitScore(12);
    scores.SubmitScore(31);
    StepSeconds(0.1);
    EXPECT_THAT(Submits(), ::testing::ElementsAre("LevelScore 31"));
    EXPECT_EQ(scores.HighScore, 31);
    EXPECT_EQ(games->scores["LevelScore"], 31);
}

class RestoreTest : public AchievementsTest {
protected:
    // The star thresholds that OneStar compares with come from the level data, so it is loaded
    // before any test body runs.
    RestoreTest() { GlobalData::LoadLevelData(false); }
    /// A fresh install that reached `localBest`, with a leaderboard entry of `cloud` (none: no entry).
    void Launch(int localBest, std::optional<int64_t> cloud, int unplayed = 0) {
        // The local best itself gets no score: with 30, levels 1 to 29 are played and 30 is merely
        // unlocked. `unplayed` leaves one gap below it, and its default 0 matches no level.
        for (int level = 1; level < localBest; ++level) {
            if (level != unplayed) LevelPlayerPrefs::SetScore(level, 1);
        }
        LevelPlayerPrefs::SetMaxUnlockedLevel(localBest);
        engine::ObscuredPrefs::SetLong(ScoreManager::HIGH_SCORE_PP, localBest);
        if (cloud) games->scores["LevelScore"] = *cloud;
        // Initialize comes after the stored values and the leaderboard entry are in place, and
        // before SignIn, so that the manager is ready when the connection it reacts to is made.
        ScoreManager::Instance()->Initialize();
        SignIn();
        // The restore does not happen at the moment of signing in; this wait is long enough for
        // the read and the back-fill to be over when Launch returns.
        StepSeconds(5.5);
    }
    static int Unlocked() { return LevelPlayerPrefs::GetMaxUnlockedLevel(); }
    // At least the first star's score and below the second's. Where both thresholds are equal no
    // score can lie between them, so reaching the first is enough.
    static bool OneStar(int level) {
        const int score = LevelPlayerPrefs::GetScore(level);
        return score >= LevelPlayerPrefs::GetScoreForStar(level, 1) &&
               (score < LevelPlayerPrefs::GetScoreForStar(level, 2) ||
                LevelPlayerPrefs::GetScoreForStar(level, 1) == LevelPlayerPrefs::GetScoreForStar(level, 2));
    }
};

TEST_F(RestoreTest, TheLeaderboardRestoresTheBestLevelWithOneStarScoresBelowIt) {
    Launch(30, 120);
    EXPECT_EQ(ScoreManager::Instance()->HighScore, 120);
    EXPECT_EQ(engine::ObscuredPrefs::GetLong(ScoreManager::HIGH_SCORE_PP, 0), 120);
    EXPECT_EQ(Unlocked(), 120);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(29), 1) << "a level already played keeps its score";
    // 30 was unlocked but unplayed, 31 and 77 lie in the restored stretch, and 120 is the restored
    // level itself, which gets a score as well. Level 121 must stay untouched.
    for (int level : {30, 31, 77, 120}) {
        // A threshold of 0 would let an unplayed level pass OneStar, so the data is checked first.
        EXPECT_GT(LevelPlayerPrefs::GetScoreForStar(level, 1), 0) << level;
        EXPECT_TRUE(OneStar(level)) << level << " has " << LevelPlayerPrefs::GetScore(level);
    }
    EXPECT_EQ(LevelPlayerPrefs::GetScore(121), 0);
    EXPECT_EQ(Count("ScoreManager highScoreCloud = 120"), 1);
    EXPECT_FALSE(Zorv::ZorvEventManager::Instance()->IsReady(ScoreManager::EVENT_HIGH_SCORE, true))
        << "the next read waits 48 h";

    // A second sign-in in the same run reads nothing more.
    games->scores["LevelScore"] = 500;
    // 500 is a valid level above 120, so a second read would show up as a higher unlock.
    SignInAgain();
    StepSeconds(5.5);
    EXPECT_EQ(Unlocked(), 120);
}

TEST_F(RestoreTest, ALeaderboardValueAboveTheLastLevelIsClamped) {
    // A local best of 3 leaves nearly the whole map to fill, up to the clamped level 20000.
    Launch(3, 25000);
    EXPECT_EQ(ScoreManager::Instance()->HighScore, ScoreManager::MAX_LEVELS);
    EXPECT_EQ(Unlocked(), ScoreManager::MAX_LEVELS);
    EXPECT_GT(LevelPlayerPrefs::GetScore(19999), 0);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(20000), 0) << "the back-fill stops one below the last level";
    EXPECT_EQ(Count("25000 is above the last level; 20000 taken"), 1);
}

// The value is 64 bits wide because 5'000'000'000 does not fit into an int.
struct BadValueCase {
    const char* name;
    int64_t cloud;
};

class BadLeaderboardTest : public RestoreTest, public ::testing::WithParamInterface<BadValueCase> {};

// Unlike 25000, which is lowered to the last level, these values are dropped altogether: the local
// best of 30 stays both as high score and as highest unlocked level.
TEST_P(BadLeaderboardTest, AValueThatIsNoLevelIsIgnoredWithAWarning) {
    Launch(30, GetParam().cloud);
    EXPECT_EQ(ScoreManager::Instance()->HighScore, 30);
    EXPECT_EQ(Unlocked(), 30);
    EXPECT_EQ(Count(std::to_string(GetParam().cloud) + " is no level; ignored"), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, BadLeaderboardTest,
                         ::testing::Values(BadValueCase{"negative", -5}, BadValueCase{"absurd", 5'000'000'000}),
                         testsupport::CaseName());

TEST_F(RestoreTest, NoLeaderboardEntryStillBackFillsUpToTheLocalBest) {
    // Level 10 is the gap. With no entry to read, the back-fill takes the local 30 as its upper
    // end and must still find and fill it.
    Launch(30, std::nullopt, 10);
    EXPECT_EQ(ScoreManager::Instance()->HighScore, 30);
    EXPECT_TRUE(OneStar(10));
    EXPECT_TRUE(Zorv::ZorvEventManager::Instance()->IsReady(ScoreManager::EVENT_HIGH_SCORE, true))
        << "the timer starts only with an entry";
}

TEST_F(RestoreTest, UnlockingWithoutScoresWritesOnlyTheUnlockLine) {
    ScoreManager::Instance()->CheckLevelsAreUnlocked(40, false);
    EXPECT_EQ(Unlocked(), 40);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(39), 0);
    // This fragment stops before the number and so counts the line for any level; together with
    // the next check it proves that there is one line and that it is for 40.
    EXPECT_EQ(Count("ScoreManager: Default setting score: "), 1);
    EXPECT_EQ(Count("ScoreManager: Default setting score: 40"), 1);
}

TEST_F(AchievementsTest, TheSocialAchievementEarnedBeforeIsUnlockedAgainAtTheFirstSignIn) {
    // Stored before Initialize and SignIn, as if an earlier run had earned it.
    engine::ObscuredPrefs::SetBool(FacebookManager::FB_ACHIEVMENT_REWARDED, true);
    ScoreManager::Instance()->Initialize();
    SignIn();
    StepSeconds(3.5);
    // The report is delayed after sign-in: nothing after 3.5 s, exactly one a second later.
    // Stepping less than the delay first proves that it waits.
    EXPECT_TRUE(Reports().empty());
    StepSeconds(1.0);
    EXPECT_THAT(Reports(), ::testing::ElementsAre("Facebook"));
}

TEST_F(AchievementsTest, AStoredBestLevelOutOfRangeReadsAsTheNearestLevel) {
    engine::ObscuredPrefs::SetLong(ScoreManager::HIGH_SCORE_PP, 99999);
    ScoreManager::Instance()->ReadScore();
    EXPECT_EQ(ScoreManager::Instance()->HighScore, ScoreManager::MAX_LEVELS);
    // The lower end is 0 and not 1, so a negative stored value reads as no level reached.
    engine::ObscuredPrefs::SetLong(ScoreManager::HIGH_SCORE_PP, -3);
    ScoreManager::Instance()->ReadScore();
    EXPECT_EQ(ScoreManager::Instance()->HighScore, 0);
}

}  // namespace
}  // namespace accounts_test
