// The advertisement manager over a scripted ad network: the premium factor at its boundaries, the interstitial
// requests that alternate with rewarded videos past level 50, the reward and failure paths of a rewarded video
// (each exactly once, decided a second after the close), the session's view count and the desktop's no-ad answers.
#include <string>
#include <vector>

#include "Scripts/Ads/InterstitialAds.h"
#include "Scripts/Ads/RewardedVideoAds.h"
#include "ads/AdTestSupport.h"
#include "engine/storage/ObscuredPrefs.h"
#include "platform/ads/DesktopAds.h"
#include "support/ParamNames.h"

namespace ads_test {
namespace {

// Drives the advertisement manager over a scripted network and checks who sees ads, which kind is
// shown and how a rewarded request ends. A request goes to the manager, the sandbox answers in
// later frames, and the rewarded answers pass through the static listeners of RewardedVideoAds,
// which some tests also call directly. MakeReady stocks an ad and QueueShow scripts how its
// showing ends, so both come before the request. Results are read from the sandbox trace, the
// manager's fields and the counted reward and failure actions.
struct PremiumCase {
    std::string name;
    int64_t local;
    float backend;
    bool underground;
    float factor;
};

class PremiumFactorTest : public AdTest, public ::testing::WithParamInterface<PremiumCase> {};

TEST_P(PremiumFactorTest, FollowsTheSpendTable) {
    const PremiumCase& c = GetParam();
    Underground(c.underground);
    Spend(c.local, c.backend);
    EXPECT_FLOAT_EQ(Zorv::AdvManager::GetPremimumFactor(), c.factor);
    // Premium means a factor of at least 1, so a backend tier of 40 with its 0.9 is not yet
    // premium, while local spend of 10 or a backend tier of 100 is.
    EXPECT_EQ(Zorv::AdvManager::IsPremiumUser(), c.factor >= 1.0f);
}

// The two sources have separate steps. Local spend gives 0.2 from 1, 0.5 from 5 and 1 from 10; the
// backend tier gives 0.1 from 1, 0.2 from 5, 0.5 from 25, 0.9 from 40 and 1 from 100. The values
// 4, 9 and 39.9 sit just under a step and still get the lower factor. Underground overrides both
// sources with 0.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, PremiumFactorTest,
    ::testing::Values(PremiumCase{"nothing bought", 0, 0.0f, false, 0.0f},
                      PremiumCase{"local 9", 9, 0.0f, false, 0.5f}, PremiumCase{"local 10", 10, 0.0f, false, 1.0f},
                      PremiumCase{"local 5", 5, 0.0f, false, 0.5f}, PremiumCase{"local 4", 4, 0.0f, false, 0.2f},
                      PremiumCase{"local 1", 1, 0.0f, false, 0.2f},
                      PremiumCase{"backend 39 9", 0, 39.9f, false, 0.5f},
                      PremiumCase{"backend 40", 0, 40.0f, false, 0.9f},
                      PremiumCase{"backend 100", 0, 100.0f, false, 1.0f},
                      PremiumCase{"backend 25", 0, 25.0f, false, 0.5f},
                      PremiumCase{"backend 5", 0, 5.0f, false, 0.2f}, PremiumCase{"backend 1", 0, 1.0f, false, 0.1f},
                      PremiumCase{"backend half", 0, 0.5f, false, 0.0f},
                      PremiumCase{"underground whatever bought", 50, 200.0f, true, 0.0f}),
    testsupport::CaseName{});

TEST_F(AdTest, AnyLocalPurchaseStopsAdsWhileABackendTierAloneDoesNot) {
    Spend(1, 0.0f);
    EXPECT_FLOAT_EQ(Zorv::AdvManager::GetPremimumFactor(), 0.2f);
    EXPECT_FALSE(Zorv::AdvManager::CanShowAds());
    // The factor is 0.2 as it was for the local purchase, yet ads stay on, so CanShowAds cannot be
    // deciding by the factor alone. The gate by location is stricter and refuses from a backend
    // tier of 1.
    Spend(0, 5.0f);
    EXPECT_FLOAT_EQ(Zorv::AdvManager::GetPremimumFactor(), 0.2f);
    EXPECT_TRUE(Zorv::AdvManager::CanShowAds());
    Spend(0, 100.0f);
    EXPECT_FALSE(Zorv::AdvManager::CanShowAds());
}

// `answers` also sets how many requests are made, one for each expected answer.
struct AlternationCase {
    std::string name;
    int level;
    std::vector<bool> answers;
    int rewardedShows;
    /// An opened ad sets it back to 0.
    int skipsAtTheEnd;
};

class InterstitialAlternationTest : public AdTest, public ::testing::WithParamInterface<AlternationCase> {};

// At level 51 request 1 finds no interstitial and counts a skip, request 2 becomes a rewarded
// video and sets the counter back to 0, and requests 3 and 4 repeat this, which gives two shows
// and no skips. At level 50 nothing is converted, so three requests leave three skips.
TEST_P(InterstitialAlternationTest, EverySecondRequestBecomesARewardedVideoPastLevelFifty) {
    const AlternationCase& c = GetParam();
    ReachLevel(c.level);
    sandbox->loadsFail = true;  // no interstitial ever fills: only converted requests show something
    std::vector<bool> answers;
    std::vector<std::string> types;
    for (size_t i = 0; i < c.answers.size(); ++i) {
        // Stocked before each request, so that a request showing nothing cannot be put down to a
        // missing rewarded video.
        sandbox->MakeReady(AdKind::Rewarded);
        manager->ShowInterstitial(Zorv::AdPlacement("Interstitial", ""), 0.0f, [&](bool shown) {
            answers.push_back(shown);
            // Read inside the callback, because the next request may overwrite the last location.
            types.push_back(manager->rewardedVideoLastLocation.Type);
        });
        StepSeconds(0.1);
        sandbox->Poll();
    }
    EXPECT_EQ(answers, c.answers);
    int rewarded = 0;
    // The comparison adds 1 for a match and 0 otherwise. A converted request keeps the placement
    // name it was made with, so the trace says rewarded and Interstitial together.
    for (const std::string& call : sandbox->trace) rewarded += call == "show rewarded Interstitial";
    EXPECT_EQ(rewarded, c.rewardedShows);
    EXPECT_EQ(manager->AdSkipCounter(), c.skipsAtTheEnd) << "requests that showed nothing count as skipped";
    if (c.rewardedShows > 0) {
        // Index 1 is the second request, the first one to be converted.
        EXPECT_EQ(types[1], Zorv::AdvManager::REWARDED_FROM_INTER);
        EXPECT_GT(manager->lastInterstitialShown, 0.0f) << "the converted request stamps the interstitial time";
    } else {
        // The start value of -100 is untouched, since no request showed an ad.
        EXPECT_FLOAT_EQ(manager->lastInterstitialShown, -100.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, InterstitialAlternationTest,
    ::testing::Values(AlternationCase{"level 51", 51, {false, true, false, true}, 2, 0},
                      AlternationCase{"level 50", 50, {false, false, false}, 0, 3}),
    testsupport::CaseName{});

TEST_F(AdTest, AReadyInterstitialIsShownAndItsOpeningMutesUntilItCloses) {
    sandbox->MakeReady(AdKind::Interstitial);
    sandbox->watchSeconds = 2.0f;
    // A start value other than 0 makes the reset on opening visible.
    manager->SetAdSkipCounter(3);
    EXPECT_TRUE(manager->ShowInterstitialNow(Zorv::AdPlacement("MAP_FORCE", "")));
    EXPECT_TRUE(Shown(AdKind::Interstitial));
    StepSeconds(0.1);
    EXPECT_TRUE(manager->IsAdShowing());
    EXPECT_EQ(manager->AdSkipCounter(), 0) << "an opened ad resets the skip counter";
    EXPECT_EQ(manager->LastAdNetwork, AdNetwork::Unknown);
    // The ad runs for 2 s; the steps add up to 2.2 s, so it has closed and the last location has
    // been cleared.
    StepSeconds(2.1);
    EXPECT_FALSE(manager->IsAdShowing());
    EXPECT_TRUE(manager->interstitialLastLocation.Placement.empty());
}

/// Counts of the two actions of one rewarded request.
struct Outcome {
    int rewards = 0;
    int failures = 0;
};

class RewardedVideoTest : public AdTest {
protected:
    // The actions keep a reference to `outcome`, which therefore has to live until the last frame
    // in which an answer may arrive.
    void Ask(Outcome& outcome, const std::string& where = "Continue") {
        Zorv::AdvManager::ShowRewardedVideo(Zorv::AdPlacement(where, ""), [&outcome] { ++outcome.rewards; },
                                            [&outcome] { ++outcome.failures; });
    }
};

TEST_F(RewardedVideoTest, AWatchedVideoPaysOnceASecondAfterItsClose) {
    // The reward notice may come before or after the close. The decision waits a second after the
    // close so that a late notice still counts, and both orders must pay alike.
    for (const bool rewardAfterClose : {false, true}) {
        SCOPED_TRACE(rewardAfterClose ? "reward notice after the close" : "reward notice before the close");
        sandbox->rewardAfterClose = rewardAfterClose;
        sandbox->watchSeconds = 3.0f;
        sandbox->MakeReady(AdKind::Rewarded);
        Outcome outcome;
        Ask(outcome);
        // The video closes at 3 s, which puts the decision at about 4 s: the checks at 3.1 and 3.9
        // s find nothing and the one at 4.2 s finds the reward.
        StepSeconds(3.1);
        EXPECT_EQ(outcome.rewards, 0) << "closed, but the decision waits a second";
        StepSeconds(0.8);
        EXPECT_EQ(outcome.rewards, 0);
        StepSeconds(0.3);
        EXPECT_EQ(outcome.rewards, 1);
        EXPECT_EQ(outcome.failures, 0);
        StepSeconds(3.0);
        EXPECT_EQ(outcome.rewards, 1) << "never twice";
    }
}

TEST_F(RewardedVideoTest, AVideoClosedEarlyOrFailingToShowTakesTheFailurePathOnce) {
    sandbox->MakeReady(AdKind::Rewarded);
    sandbox->QueueShow(SandboxAds::ShowOutcome::ClosedEarly);
    Outcome early;
    Ask(early);
    // Closing early waits out the same second as a full view: no failure after 0.5 s, one after
    // 1.5 s.
    StepSeconds(0.5);
    EXPECT_EQ(early.failures, 0);
    StepSeconds(1.0);
    EXPECT_EQ(early.failures, 1);
    EXPECT_EQ(early.rewards, 0);

    sandbox->MakeReady(AdKind::Rewarded);
    sandbox->QueueShow(SandboxAds::ShowOutcome::FailedToShow);
    Outcome failed;
    Ask(failed);
    StepSeconds(0.1);
    EXPECT_EQ(failed.failures, 1) << "a failure to show fails at once";
    // A stray reward or close afterwards pays nothing and fails nothing more.
    RewardedVideoAds::OnRewardedListner("reward", 1);
    RewardedVideoAds::OnAdClosedListner("Sandbox");
    // Longer than the second a close waits, so a decision wrongly started by the stray calls would
    // have shown up by now.
    StepSeconds(1.5);
    EXPECT_EQ(failed.failures, 1);
    EXPECT_EQ(failed.rewards, 0);
    EXPECT_EQ(early.failures, 1);
}

TEST_F(RewardedVideoTest, TwoClosesWithinTheSecondDecideOnce) {
    sandbox->MakeReady(AdKind::Rewarded);
    sandbox->watchSeconds = 10.0f;  // the test closes it itself
    Outcome outcome;
    Ask(outcome);
    StepSeconds(0.1);
    RewardedVideoAds::OnRewardedListner("reward", 1);
    RewardedVideoAds::OnAdClosedListner("Sandbox");
    // The closes fall at 0.1 and 0.6 s. At 1.3 s the first is more than a second old but the
    // second is not, so nothing is decided; at 1.8 s the single decision falls.
    StepSeconds(0.5);
    RewardedVideoAds::OnAdClosedListner("Sandbox");
    StepSeconds(0.7);
    EXPECT_EQ(outcome.rewards, 0) << "the second close moved the decision a second on";
    StepSeconds(0.5);
    EXPECT_EQ(outcome.rewards, 1);
    EXPECT_EQ(outcome.failures, 0);
}

TEST_F(RewardedVideoTest, NoVideoOrVideosSwitchedOffFailAtOnceWithoutAShow) {
    Outcome none;
    Ask(none);
    // Checked before any frame runs: the failure action is called within the request itself.
    EXPECT_EQ(none.failures, 1);
    StepSeconds(0.1);
    EXPECT_NE(std::find(sandbox->trace.begin(), sandbox->trace.end(), "load rewarded"), sandbox->trace.end())
        << "a missing video is asked for";

    // A video is in stock this time, which leaves the player's switch as the one reason to refuse.
    sandbox->MakeReady(AdKind::Rewarded);
    Zorv::ZorvSetting::Instance()->userSetting()->rewardedVideo = false;
    Outcome off;
    Ask(off);
    EXPECT_EQ(off.failures, 1);
    EXPECT_GT(log.Count("User has disabled the rewarded video ads"), 0);
    EXPECT_FALSE(Shown(AdKind::Rewarded));
}

TEST_F(RewardedVideoTest, TheViewCountCountsTheSessionsRequestsAndANewSessionStartsAgain) {
    sandbox->watchSeconds = 0.5f;
    std::vector<int> counts;
    for (int i = 0; i < 2; ++i) {
        sandbox->MakeReady(AdKind::Rewarded);
        Outcome outcome;
        Ask(outcome, "Map");
        // The first request reads 0 and the second 1, so the count is that of the requests before
        // it in the session.
        counts.push_back(manager->rewardedVideoLastLocation.ViewCount);
        // Covers the half second of video and the second until the decision, so the request is
        // finished before the next one and before its `outcome` goes away.
        StepSeconds(2.0);
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1}));
    // Clearing the flag marks the session as new, and RefreshPause then acts on it by starting the
    // view count again.
    Zorv::LocalAnalytics::Instance()->IsContinuedSession = false;
    manager->RefreshPause();
    sandbox->MakeReady(AdKind::Rewarded);
    Outcome outcome;
    Ask(outcome, "Map");
    EXPECT_EQ(manager->rewardedVideoLastLocation.ViewCount, 0);
    // No level was reached in this test, so the highest unlocked one is 1. The default of -1 would
    // show that nothing had been stored.
    EXPECT_EQ(engine::ObscuredPrefs::GetInt(Zorv::AdvManager::PP_KEY_LastLevelVideo, -1), 1)
        << "off the game scene the video's level is the highest unlocked one";
}

TEST_F(AdTest, TheSkipCounterSurvivesARestart) {
    Zorv::AdvManager::Reset();  // the desktop's network: nothing shows
    for (int i = 0; i < 3; ++i) manager->ShowInterstitial(Zorv::AdPlacement("Interstitial", ""), 0.0f);
    StepSeconds(0.1);
    EXPECT_EQ(manager->AdSkipCounter(), 3);
    Relaunch();  // a quit straight from the foreground keeps it too
    // After the relaunch the manager is fetched afresh, and its counter can come only from what
    // was stored.
    Zorv::AdvManager::Instance()->Initialize();
    EXPECT_EQ(Zorv::AdvManager::Instance()->AdSkipCounter(), 3);
}

TEST_F(AdTest, OnTheDesktopNothingIsReadyAndEveryOfferTakesItsNoAdBranch) {
    platform::Ads::SetCurrent(std::make_shared<platform::DesktopAds>());
    ReachLevel(60);
    EXPECT_FALSE(Zorv::AdvManager::HasRewardedVideo());
    EXPECT_FALSE(Zorv::AdvManager::HasInterstitial());
    EXPECT_FALSE(RewardedVideoAds::IsAdReady());
    int failures = 0;
    // The reward action may be null here, since without a network only the failure action is
    // called, and at once.
    Zorv::AdvManager::ShowRewardedVideo(Zorv::AdPlacement("StreakVideo", ""), nullptr, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(manager->ShowInterstitialNow(Zorv::AdPlacement("Interstitial", "")));
    EXPECT_FALSE(manager->ShowInterstitialNow(Zorv::AdPlacement("Interstitial", "")));
    StepSeconds(0.5);
    EXPECT_EQ(log.Count("Ads: no ad network on this desktop; no rewarded will load (start with --ads sandbox to try "
                        "the ad flows)"),
              1)
        << "said once, not at every ask";
}

TEST_F(AdTest, HubsHandTheirArgumentsToEveryHandlerInTheOrderAdded) {
    std::vector<std::string> heard;
    RewardedVideoAds::OnAdRevenuePaidEvent.Add(&heard, [&](std::string network, double revenue, std::string precision) {
        heard.push_back("first " + network + " " + std::to_string(static_cast<int>(revenue * 100)) + " " + precision);
    });
    // Used only for its address, which gives the second handler a key different from the first.
    int second = 0;
    RewardedVideoAds::OnAdRevenuePaidEvent.Add(&second, [&](std::string, double, std::string) {
        heard.push_back("second");
    });
    // The first handler turns 0.25 into 25 by scaling to a whole number, so its text does not
    // depend on how a fraction is printed.
    RewardedVideoAds::OnAdRevenuePaidListner("Admob", 0.25, "exact");
    EXPECT_EQ(heard, (std::vector<std::string>{"first Admob 25 exact", "second"}));
    // Both handlers write to locals of this test, so they have to leave the static hub before it
    // ends.
    RewardedVideoAds::OnAdRevenuePaidEvent.Remove(&heard);
    RewardedVideoAds::OnAdRevenuePaidEvent.Remove(&second);
    // The network's answers come through the relay: a failed load is kept as the hub's last loading error.
    sandbox->QueueLoadFailure("no fill here");
    manager->CacheVideo(0.0f);
    StepSeconds(0.1);
    EXPECT_EQ(RewardedVideoAds::AdLoadingError.value_or(""), "no fill here");
    EXPECT_FALSE(RewardedVideoAds::isAdLoading);
}

}  // namespace
}  // namespace ads_test
