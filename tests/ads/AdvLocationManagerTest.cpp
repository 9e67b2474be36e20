// The interstitial gate by moment of play: the first 30 s, the gap since the last interstitial, the level and
// play-time thresholds of each location, the premium factor, the Underground store's single threshold and a
// configuration without settings; and an allowed moment asking the manager for its interstitial.
#include <string>

#include "Scripts/Ads/AdvLocationManager.h"
#include "Marrowby/ConfigDownloader.h"
#include "ads/AdTestSupport.h"
#include "engine/core/Time.h"
#include "support/ParamNames.h"

namespace ads_test {
namespace {

// Checks the interstitial gate one condition at a time. Each table row sets level, play time,
// spend, store and time since the start, then asks whether a location may show an ad. The separate
// tests cover the gap since the last interstitial, missing settings and the delayed showing. Time
// moves only through StepSeconds, so the limits can be approached from both sides.
struct GateCase {
    std::string name;
    AdLocation location;
    int level;
    double minutes;
    double secondsAfterStart;
    int64_t localSpend = 0;
    float backendTier = 0.0f;
    bool underground = false;
    bool allowed = false;
};

class LocationGateTest : public AdTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(LocationGateTest, AllowsAnInterstitialOnlyWhenEveryConditionHolds) {
    const GateCase& c = GetParam();
    ReachLevel(c.level);
    Played(c.minutes);
    Spend(c.localSpend, c.backendTier);
    Underground(c.underground);
    StepSeconds(c.secondsAfterStart);
    EXPECT_EQ(AdvLocationManager::CanShowAd(c.location), c.allowed);
}

// Rows that stop before the last field expect a refusal, since `allowed` defaults to false.
// Neighbouring rows differ in little, to pin a threshold: level 49 fails the quest location where
// 50 passes, and at level 200 the menu needs 60 minutes, not 59. At 199 the map is open while the
// menu is closed. The Underground row passes despite heavy spend and 0.1 s since the start,
// because only level 20 counts there.
INSTANTIATE_TEST_SUITE_P(
    Table, LocationGateTest,
    ::testing::Values(
        GateCase{"within the first half minute", AdLocation::QUEST_COMPLETE, 50, 30.0, 29.0},
        GateCase{"after the first half minute", AdLocation::QUEST_COMPLETE, 50, 30.0, 31.0, 0, 0.0f, false, true},
        GateCase{"below the quest level", AdLocation::QUEST_COMPLETE, 49, 30.0, 31.0},
        GateCase{"too little play", AdLocation::SPIN_WHEEL, 50, 29.5, 31.0},
        GateCase{"local gift", AdLocation::LOCAL_GIFT, 50, 30.0, 31.0, 0, 0.0f, false, true},
        GateCase{"map at 199", AdLocation::MAP_FORCE, 199, 600.0, 31.0, 0, 0.0f, false, true},
        GateCase{"menu at 199", AdLocation::MENU_SCREEN, 199, 600.0, 31.0},
        GateCase{"menu at 200 with 59 minutes", AdLocation::MENU_SCREEN, 200, 59.0, 31.0},
        GateCase{"menu at 200 with an hour", AdLocation::MENU_SCREEN, 200, 60.0, 31.0, 0, 0.0f, false, true},
        GateCase{"smallest backend tier", AdLocation::MAP_FORCE, 500, 600.0, 31.0, 0, 1.0f},
        GateCase{"any purchase", AdLocation::MAP_FORCE, 500, 600.0, 31.0, 1},
        GateCase{"underground at 20 at once", AdLocation::MENU_SCREEN, 20, 0.0, 0.1, 50, 200.0f, true, true},
        GateCase{"underground at 19", AdLocation::QUEST_COMPLETE, 19, 600.0, 31.0, 0, 0.0f, true}),
    testsupport::CaseName{});

TEST_F(AdTest, TheGapSinceTheLastInterstitialFollowsTheRemoteMinGap) {
    ReachLevel(100);
    Played(100.0);
    StepSeconds(31.0);
    ASSERT_TRUE(AdvLocationManager::CanShowAd(AdLocation::MAP_FORCE)) << "at start-up the last one counts from -100 s";
    auto& setting = *Zorv::ConfigDownloader::Instance()->config.setting;
    const struct {
        int minGap;
        float sinceLast;
        // The answers fit a gap of MinGap divided by 5 in whole numbers: 90 gives 18 s, so 17.5
        // fails and 18.5 passes; 9 gives 1 s; 4 gives 0, so no wait at all.
        bool allowed;
    } cases[] = {{90, 17.5f, false}, {90, 18.5f, true}, {9, 0.5f, false}, {9, 1.5f, true}, {4, 0.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("MinGap " + std::to_string(c.minGap) + ", " + std::to_string(c.sinceLast) + " s since the last");
        setting.MinGap = c.minGap;
        // Moving the stamp back sets the elapsed time exactly, without stepping the clock, so the
        // cases do not affect one another.
        manager->lastInterstitialShown = engine::Time::realtimeSinceStartup() - c.sinceLast;
        EXPECT_EQ(AdvLocationManager::CanShowAd(AdLocation::MAP_FORCE), c.allowed);
    }
}

TEST_F(AdTest, AConfigurationWithoutSettingsRefusesEveryLocationWithAnErrorLine) {
    // Level, play time and elapsed time are all ample, so the refusal can come only from the
    // missing settings.
    ReachLevel(500);
    Played(600.0);
    StepSeconds(31.0);
    Zorv::ConfigDownloader::Instance()->config.setting.reset();
    EXPECT_FALSE(AdvLocationManager::CanShowAd(AdLocation::QUEST_COMPLETE));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Setting is null: "), 1);
    EXPECT_FALSE(AdvLocationManager::ShowAd(AdLocation::SPIN_WHEEL, 0.0f));
    // Puts a default setting back in the shared downloader, so that whatever runs next finds one.
    Zorv::ConfigDownloader::Instance()->config.setting = Zorv::ConfigDownloader::Setting{};
}

TEST_F(AdTest, AnAllowedMomentAsksForItsInterstitialAfterTheDelayInRealTime) {
    ReachLevel(60);
    Played(45.0);
    StepSeconds(31.0);
    sandbox->MakeReady(AdKind::Interstitial);
    engine::Time::SetTimeScale(0.0f);  // a paused game still shows it
    EXPECT_TRUE(AdvLocationManager::ShowAd(AdLocation::SPIN_WHEEL, 1.0f));
    // The delay is 1 s: nothing has been shown at 0.9 s, and the next step reaches 1.1 s. With the
    // time scale at 0, a delay counted in game time would never end.
    StepSeconds(0.9);
    EXPECT_FALSE(Shown(AdKind::Interstitial));
    StepSeconds(0.2);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NE(std::find(sandbox->trace.begin(), sandbox->trace.end(), "show interstitial SPIN_WHEEL"),
              sandbox->trace.end());
    EXPECT_FALSE(AdvLocationManager::CanShowAd(AdLocation::SPIN_WHEEL)) << "the gap starts again";
    ReachLevel(10);
    EXPECT_FALSE(AdvLocationManager::ShowAd(AdLocation::SPIN_WHEEL, 0.0f));
}

}  // namespace
}  // namespace ads_test
