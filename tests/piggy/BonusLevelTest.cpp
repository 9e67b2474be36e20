// The bonus level's manager: the wait on game time (a fresh install, a restored wait, a stopped clock), the counts
// turned into rewards across a pause, a second bonus level before the first one's rewards were collected, the
// collection that takes the rewards once, and a stored list that holds no rewards.
#include <string>
#include <vector>

#include "PiggyTestSupport.h"
#include "Scripts/AppConfig.h"
#include "Scripts/BonusLevelManager.h"
#include "engine/core/Time.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace piggy_test {
namespace {

using Gift = BonusLevelManager::GiftType;

// The fixture drives the manager without scenes: PlayBonusLevel makes the calls of a played level,
// and EndBonusLevel turns the counts into rewards. Stored and InMemory describe the two places
// where uncollected rewards are kept, and the tests compare them because a kill leaves only the
// store. Initialize has to come first in a run, since it restores the wait and the rewards.
class BonusLevelTest : public PiggyTest {
protected:
    static BonusLevelManager* Bonus() { return BonusLevelManager::Instance(); }

    /// What the store holds for the map to collect: "GEMS 3, BOMB 2".
    static std::string Stored() {
        // A missing key gives the empty default, so nothing stored reads as an empty string.
        std::vector<GiftManager::GiftReward> list = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<
            std::vector<GiftManager::GiftReward>>(BonusLevelManager::PP_KEY_PENDING_GIFTS, {});
        return Describe(list);
    }
    // No list and an empty list both come out as an empty string, so this can't tell them apart.
    static std::string InMemory() { return Describe(Bonus()->GetBonusLevelReward().value_or(std::vector<GiftManager::GiftReward>{})); }
    // Entries come out as "[GEMS:3], [BOMB:2]" in list order, so the expected strings also fix the
    // order of the rewards.
    static std::string Describe(const std::vector<GiftManager::GiftReward>& list) {
        std::string out;
        for (const auto& r : list) {
            if (!out.empty()) out += ", ";
            out += r.ToString();
        }
        return out;
    }

    /// A bonus level with `coins` coin bubbles and `boosters` booster bubbles of kind BOMB, as the game scene drives
    /// the manager; `pauseAfterCoins` pauses the app once the coins were counted.
    static void PlayBonusLevel(int coins, int boosters, bool pauseAfterCoins = false, Gift kind = Gift::BOMB) {
        BonusLevelManager::IsBonusLevelActive = true;
        Bonus()->BonusLevelStarted();
        Bonus()->StartBonusLevel();
        // Set after the start and before the first booster is counted, so the boosters below are
        // of this kind whatever the start chose.
        Bonus()->SelectedBoosterGift = kind;
        Bonus()->AddCoin(coins);
        // The pause falls between the two counts: the coins are already known to it and the
        // boosters are not. A test can thereby see both what a pause saves and what the end adds
        // later.
        if (pauseAfterCoins) {
            Bonus()->Save();
            Bonus()->RefreshPause();
        }
        Bonus()->AddBoster(boosters);
    }
};

TEST_F(BonusLevelTest, AFreshInstallWaitsOneFullWaitOfGameTimeAndAStoppedClockDoesNotShortenIt) {
    Bonus()->Initialize();
    EXPECT_NEAR(Bonus()->GetRemainingSeconds(), AppConfig::GetBonusLevelTime(), 0.01f);
    EXPECT_FALSE(Bonus()->IsAvailable());
    // At time scale 0 the stepped 10 s add no game time, so the wait must stay whole. The scale is
    // global and is set back before the check.
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(10.0);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(Bonus()->GetRemainingSeconds(), AppConfig::GetBonusLevelTime(), 0.05f);
}

struct WaitCase {
    float stored;
    float expected;  // < 0: the full wait
    const char* name;
};

class BonusWaitTest : public BonusLevelTest, public ::testing::WithParamInterface<WaitCase> {};

// The wait is written before Initialize, which reads it and limits it at both ends.
TEST_P(BonusWaitTest, ARestoredWaitIsKeptWithinOneFullWait) {
    engine::ObscuredPrefs::SetFloat(BonusLevelManager::PLAY_TIME_REMAINING_KEY, GetParam().stored);
    Bonus()->Initialize();
    // The full wait comes from the configuration, so the table marks it with a negative number and
    // it is looked up here.
    const float expected = GetParam().expected < 0.0f ? AppConfig::GetBonusLevelTime() : GetParam().expected;
    EXPECT_NEAR(Bonus()->GetRemainingSeconds(), expected, 0.01f);
}

// 100 s is within the range and stays as it is. 1e9 s is cut to one full wait, which keeps a wrong
// stored value from locking the level almost for ever. -50 s becomes 0, so the remaining time is
// never negative.
INSTANTIATE_TEST_SUITE_P(Waits, BonusWaitTest,
                         ::testing::Values(WaitCase{100.0f, 100.0f, "AHundredSecondsLeft"},
                                           WaitCase{1e9f, -1.0f, "LongerThanAWaitIsCut"},
                                           WaitCase{-50.0f, 0.0f, "OverdueIsAvailable"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BonusLevelTest, TheReadyTextShowsFromTheLastSecondAndTheCountdownBefore) {
    engine::ObscuredPrefs::SetFloat(BonusLevelManager::PLAY_TIME_REMAINING_KEY, 2.5f);
    Bonus()->Initialize();
    EXPECT_EQ(Bonus()->GetRemainingTimeString(std::string("Ready")), "00:02");
    StepSeconds(1.6);
    // 2.5 - 1.6 leaves 0.9 s, which is 0 whole seconds, so the ready text is shown already.
    // IsAvailable looks at the real remainder and stays false until the further second has used it
    // up.
    EXPECT_EQ(Bonus()->GetRemainingTimeString(std::string("Ready")), "Ready");
    EXPECT_EQ(Bonus()->GetRemainingTimeString(std::nullopt), "00:00");
    EXPECT_FALSE(Bonus()->IsAvailable());
    StepSeconds(1.0);
    EXPECT_TRUE(Bonus()->IsAvailable());
}

TEST_F(BonusLevelTest, CountsBecomeRewardsAndAPauseMidLevelKeepsWhatWasCountedBeforeIt) {
    Bonus()->Initialize();
    PlayBonusLevel(3, 2, true);
    // The pause already put the coins in the store, on top of nothing uncollected.
    Bonus()->EndBonusLevel();
    EXPECT_FALSE(BonusLevelManager::IsBonusLevelActive);
    // The pause had stored the 3 gems before the level ended. The end must add only what came
    // after, so the result is 3 gems and not 6.
    EXPECT_EQ(InMemory(), "[GEMS:3], [BOMB:2]");
    EXPECT_EQ(Stored(), "[GEMS:3], [BOMB:2]");
}

TEST_F(BonusLevelTest, APauseMidLevelSurvivesAKill) {
    Bonus()->Initialize();
    PlayBonusLevel(4, 0, true);
    // Kill ends the run with no clean quit, so the prefs are written out here. EndBonusLevel never
    // runs, which means the 4 gems can only come from what the pause saved.
    engine::PlayerPrefs::Save();
    Kill();
    SetUpProcess();
    Bonus()->Initialize();
    EXPECT_EQ(InMemory(), "[GEMS:4]");
}

TEST_F(BonusLevelTest, ASecondBonusLevelAddsToTheUncollectedRewards) {
    Bonus()->Initialize();
    PlayBonusLevel(3, 2);
    Bonus()->EndBonusLevel();
    PlayBonusLevel(1, 1, false, Gift::FIREBALL);
    Bonus()->EndBonusLevel();
    // Rewards of one kind are merged, 3 + 1 = 4 gems, while the fireball gets an entry of its own
    // next to the 2 bombs.
    EXPECT_EQ(InMemory(), "[GEMS:4], [BOMB:2], [FIREBALL:1]");
    EXPECT_EQ(Stored(), InMemory());
    // A bonus level that counted nothing changes nothing.
    PlayBonusLevel(0, 0);
    Bonus()->EndBonusLevel();
    EXPECT_EQ(Stored(), "[GEMS:4], [BOMB:2], [FIREBALL:1]");
}

TEST_F(BonusLevelTest, CollectingTakesTheRewardsFromMemoryAndStoreOnce) {
    Bonus()->Initialize();
    PlayBonusLevel(3, 2);
    Bonus()->EndBonusLevel();
    ASSERT_TRUE(Bonus()->IsRewardAvaialable());
    EXPECT_EQ(Describe(Bonus()->TakeRewards()), "[GEMS:3], [BOMB:2]");
    EXPECT_FALSE(Bonus()->IsRewardAvaialable());
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey(BonusLevelManager::PP_KEY_PENDING_GIFTS));
    EXPECT_TRUE(Bonus()->TakeRewards().empty());
    // A pause after the collection must not bring the rewards back, neither from the counts nor
    // from the store.
    Bonus()->RefreshPause();
    EXPECT_FALSE(Bonus()->IsRewardAvaialable());
}

TEST_F(BonusLevelTest, LeavingTheGameSceneEndsTheBonusLevel) {
    Bonus()->Initialize();
    PlayBonusLevel(2, 1);
    // Loading the game scene raises the same event while the level is in progress, so the handler
    // has to look at which scene was loaded. Only the map ends the level here.
    engine::SceneManager::sceneLoaded.Invoke(Zorv::Constants::Levels::GAME);
    EXPECT_TRUE(BonusLevelManager::IsBonusLevelActive);
    engine::SceneManager::sceneLoaded.Invoke(Zorv::Constants::Levels::MAP);
    EXPECT_FALSE(BonusLevelManager::IsBonusLevelActive);
    EXPECT_EQ(Stored(), "[GEMS:2], [BOMB:1]");
}

TEST_F(BonusLevelTest, AStoredListOfNoRewardsIsDroppedWithALogLine) {
    engine::ObscuredPrefs::SetString(BonusLevelManager::PP_KEY_PENDING_GIFTS,
                                     R"([{"type":1,"Id":null,"quantity":5,"reason":0},)"
                                     R"({"type":2,"Id":null,"quantity":3,"reason":0},)"
                                     R"({"type":3,"Id":null,"quantity":-4,"reason":0}])");
    // Cleared so that the count below covers this load alone. Two entries are dropped but a single
    // error line is expected.
    log.Clear();
    Bonus()->Initialize();
    EXPECT_EQ(InMemory(), "[GEMS:5]");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // This text isn't valid JSON. The 5 gems from the load before are still in memory, so
    // Initialize must replace them with nothing and not merely fail to read.
    engine::ObscuredPrefs::SetString(BonusLevelManager::PP_KEY_PENDING_GIFTS, "[{");
    Bonus()->Initialize();
    EXPECT_FALSE(Bonus()->IsRewardAvaialable());
}

}  // namespace
}  // namespace piggy_test
