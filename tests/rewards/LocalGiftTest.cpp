// The map's timed local gift on game time at progress multiplier 1: the growing series from a fresh start, the
// restart rule that picks the step after a restored wait, a due moment that passed while the app was away, an
// unreadable stored date, and the countdown that waits while game time is stopped.
#include <string>

#include "inventory/InventoryTestSupport.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/AppConfig.h"
#include "Scripts/PlayGiftManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "engine/core/Time.h"
#include "engine/storage/ObscuredPrefs.h"

namespace inventory_test {
namespace {

class LocalGiftTest : public InventoryTest {
protected:
    LocalGiftTest() { AtMultiplierOne(); }

    static void AtMultiplierOne() {
        // Levels 51 to 200 play at progress multiplier 1.
        LevelPlayerPrefs::SetMaxUnlockedLevel(100);
        UnlockManager::Instance();
        ASSERT_FLOAT_EQ(AppConfig::GetLocalGiftTime(0), 450.0f);
    }

    static PlayGiftManager* Gifts() { return PlayGiftManager::Instance(); }

    /// Steps game time until the gift is due; answers the whole seconds it took.
    int SecondsUntilDue() {
        int frames = 0;
        while (!Gifts()->IsAvailable() && frames < 60 * 4000) {
            host().Step();
            ++frames;
        }
        return frames / FPS;
    }

    /// Stores a due moment `seconds` ahead of now and starts again over it.
    void RestartWithSecondsLeft(double seconds) {
        Zorv::ZorvObscuredPrefs::SetDate(PlayGiftManager::PP_KEY, ZorvUnbiasedTime::Now().AddSeconds(seconds));
        Gifts()->Initialize();
    }
};

TEST_F(LocalGiftTest, AFreshInstallWaitsTheGrowingSeriesOnGameTime) {
    Gifts()->Initialize();
    std::vector<int> waits;
    for (int gift = 0; gift < 7; ++gift) {
        waits.push_back(SecondsUntilDue());
        Gifts()->Reset();
    }
    EXPECT_EQ(waits, (std::vector<int>{450, 600, 750, 900, 1100, 1100, 1100}));
}

struct RestartCase {
    double secondsLeft;
    int nextStep;
    float nextInterval;
    const char* name;
};

class LocalGiftRestartTest : public LocalGiftTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(LocalGiftRestartTest, TheRestoredWaitIsKeptAndTheStepAfterItIsTheFirstLonger) {
    const RestartCase& c = GetParam();
    RestartWithSecondsLeft(c.secondsLeft);
    EXPECT_NEAR(Gifts()->GetRemainingSeconds(), static_cast<float>(static_cast<int>(c.secondsLeft)), 0.01f);
    EXPECT_EQ(Gifts()->sessionHitIndex, c.nextStep);
    SecondsUntilDue();
    Gifts()->Reset();
    EXPECT_NEAR(Gifts()->GetRemainingSeconds(), c.nextInterval, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Restarts, LocalGiftRestartTest,
    ::testing::Values(RestartCase{500.0, 2, 750.0f, "FiveHundredLeftSkipsToSevenFifty"},
                      RestartCase{100.0, 1, 600.0f, "AShortWaitGoesOnWithSixHundred"},
                      RestartCase{2000.0, 7, 1100.0f, "LongerThanEveryStepClampsToTheLast"}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

TEST_F(LocalGiftTest, AMomentThatPassedAwayOrCannotBeReadStartsAFullFirstInterval) {
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable" : "passed");
        if (unreadable) engine::ObscuredPrefs::SetString(PlayGiftManager::PP_KEY, "not a date");
        else Zorv::ZorvObscuredPrefs::SetDate(PlayGiftManager::PP_KEY, ZorvUnbiasedTime::Now().AddSeconds(0.5));
        Gifts()->Initialize();
        EXPECT_NEAR(Gifts()->GetRemainingSeconds(), 450.0f, 0.01f);
        EXPECT_EQ(Gifts()->sessionHitIndex, 1);
    }
}

TEST_F(LocalGiftTest, TheDueMomentIsStoredAndTimeAwayCountsAgainstIt) {
    Gifts()->Initialize();
    StepSeconds(50.0);
    Relaunch();
    AtMultiplierOne();
    Gifts()->Initialize();
    EXPECT_NEAR(Gifts()->GetRemainingSeconds(), 400.0f, 1.0f);
    // Half an hour away: the gift is due at once, and the stored past date gives a fresh first interval.
    Gifts()->Save();
    Advance(1800.0);
    Gifts()->Initialize();
    EXPECT_NEAR(Gifts()->GetRemainingSeconds(), 450.0f, 0.01f);
}

TEST_F(LocalGiftTest, TheCountdownWaitsWhileGameTimeIsStoppedAndThenReadsReady) {
    Gifts()->Initialize();
    EXPECT_EQ(Gifts()->GetRemainingTimeString(), "07:30");
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(100.0);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Gifts()->GetRemainingTimeString(), "07:30");
    StepSeconds(450.5);
    EXPECT_TRUE(Gifts()->IsAvailable());
    EXPECT_EQ(Gifts()->GetRemainingTimeString(std::string("Ready")), "Ready");
}

}  // namespace
}  // namespace inventory_test
