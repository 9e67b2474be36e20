// The analytics client against a loopback collector: what a first run sends once and a later run never again, the
// dimensions every hit carries, how long texts arrive, what waits while offline, and which addresses it refuses.
#include <set>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "DravikAPI/API/Manager/DravikAPIUserDeviceManager.h"
#include "Marrowby/GameGoals/GoalManager.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelPlayMonitor.h"
#include "ZorvLib/Core/ZorvAppVersion.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Utf8.h"
#include "platform/analytics/SandboxInstallReferrer.h"
#include "support/ParamNames.h"

namespace analytics_test {
namespace {

using Zorv::ZorvGoogleAnalytics;

// Runs the analytics client in a restartable test process and checks the hits that reach a
// loopback collector. A test launches, steps time past the waits of a fresh install, sends or
// provokes hits, and settles so that replies in flight are in before it reads the collector by hit
// type or by category and action. LaunchPastTheHold clears away the launch's own hits, which
// leaves only those the test causes; tests about the launch itself call Launch directly. The
// parameterized suites below share this base and keep inputs and expected parameters side by side
// in their cases.
class AnalyticsClientTest : public AnalyticsFixture {
protected:
    /// A launch whose fresh-install hold has passed, with the collector emptied.
    void LaunchPastTheHold() {
        Launch();
        StepSeconds(ZorvGoogleAnalytics::CAMPAIGN_HOLD_SECONDS + 1.0);
        // Settling has to come before the clear: a launch hit still on its way would otherwise
        // arrive afterwards and be counted as the test's own.
        Settle();
        collector().Clear();
    }
};

TEST_F(AnalyticsClientTest, AFirstRunSendsItsOneTimeHitsAfterTheCampaignViewAndALaterRunSendsNone) {
    Launch();
    StepSeconds(1.0);
    EXPECT_TRUE(Analytics().BlockAll);
    EXPECT_TRUE(collector().Hits().empty()) << "a fresh install holds every hit until its campaign view";

    // Added to the second already stepped, this ends one second past the hold, when the queued
    // hits are released.
    StepSeconds(ZorvGoogleAnalytics::CAMPAIGN_HOLD_SECONDS);
    Settle();
    EXPECT_FALSE(Analytics().BlockAll);
    EXPECT_EQ(collector().OfType("screenview").size(), 1u);
    ASSERT_EQ(collector().Events("SystemInfo", "Device").size(), 1u);
    EXPECT_EQ(collector().Events("SystemInfo", "systemLanguage").size(), 1u);
    EXPECT_EQ(collector().Events("Login", "Default").size(), 1u);
    const CollectedHit facts = collector().Events("SystemInfo", "Device").front();
    EXPECT_NE(facts.Get("el").find("Model=Pixel 7, Name=Test phone,Type=Handheld, OS=Android OS 13"), std::string::npos)
        << facts.Get("el");
    EXPECT_NE(facts.Get("el").find(", Processor=8, Graphics="), std::string::npos) << facts.Get("el");
    EXPECT_EQ(collector().Events("SystemInfo", "systemLanguage").front().Get("el"), "English");
    // Kept for the second run: the client id is saved in the data folder, so it has to survive the
    // restart.
    const std::string clientId = facts.Get("cid");
    for (const CollectedHit& hit : collector().Hits()) {
        EXPECT_EQ(hit.Get("v"), "1");
        EXPECT_EQ(hit.Get("tid"), TRACKING_ID);
        EXPECT_EQ(hit.Get("cid"), clientId);
        // The user id names its source in a prefix. Launch answered the advertising id, so the
        // prefix is Advert; without one it becomes Device, as a later test shows.
        EXPECT_EQ(hit.Get("uid"), std::string("Advert:") + ADV_ID);
        EXPECT_FALSE(hit.Get("z").empty());
        // The held hits say how long they waited.
        if (hit.Get("t") == "event") {
            EXPECT_TRUE(hit.Has("qt")) << hit.Get("ea");
        }
    }

    Restart();
    // Cleared after the restart, not before, because Restart settles first and can still bring in
    // hits of the first run.
    collector().Clear();
    Launch();
    // One second is enough here and was not in the first run: the hold applies to a fresh install
    // only.
    StepSeconds(1.0);
    Settle();
    EXPECT_FALSE(Analytics().BlockAll);
    EXPECT_EQ(collector().OfType("screenview").size(), 1u) << "a later start sends its campaign view at once";
    EXPECT_TRUE(collector().Events("SystemInfo").empty());
    EXPECT_TRUE(collector().Events("Login").empty());
    ASSERT_FALSE(collector().Hits().empty());
    EXPECT_EQ(collector().Hits().front().Get("cid"), clientId);
}

TEST_F(AnalyticsClientTest, ANewClientIdSendsTheDeviceFactsAgain) {
    LaunchPastTheHold();
    Restart();
    // Written between Restart and Launch, so the client finds this id when it initializes instead
    // of the one the first run saved. The device facts are sent once per client id, not once per
    // installation.
    engine::PlayerPrefs::SetString(Zorv::MeasurementProtocolClient::PP_KEY_CLIENT_ID, "another-client-7");
    Launch();
    Settle();
    ASSERT_EQ(collector().Events("SystemInfo", "Device").size(), 1u);
    EXPECT_EQ(collector().Events("SystemInfo", "Device").front().Get("cid"), "another-client-7");
}

TEST_F(AnalyticsClientTest, EveryEventCarriesTheCommonDimensionsAndTheLastScreenName) {
    LaunchPastTheHold();
    // The last argument sets the screen name. The next event passes none and must still arrive
    // with Game-0042, since the client remembers the last name given.
    ZorvGoogleAnalytics::SendEventHit("LevelMonitor", "Win", "0042", 17, "", "", "Game-0042");
    ZorvGoogleAnalytics::SendEventHit("Gems", "Added", "FBLogin", 25);
    Settle();
    const std::vector<CollectedHit> hits = collector().OfType("event");
    ASSERT_EQ(hits.size(), 2u);
    for (const CollectedHit& hit : hits) {
        EXPECT_EQ(hit.Get("cd"), "Game-0042") << hit.Get("ec");
        EXPECT_EQ(hit.Get("cd1"), ADV_ID);
        EXPECT_EQ(hit.Get("cd2"), DEVICE_ID);
        EXPECT_EQ(hit.Get("cd6"), "English");
        // Compared with the live session count and level rather than fixed numbers, so the check
        // holds whatever the launch made of them.
        EXPECT_EQ(hit.Get("cd7"), std::to_string(Zorv::LocalAnalytics::Instance()->GetAppSessionCount()));
        EXPECT_EQ(hit.Get("cd8"), std::to_string(ZorvGoogleAnalytics::GetCurrentOrMaxLevel()));
        // No backend user and no connected game-service player: those dimensions stay out, and 5 is never used.
        EXPECT_FALSE(hit.Has("cd3"));
        EXPECT_FALSE(hit.Has("cd4"));
        EXPECT_FALSE(hit.Has("cd5"));
    }
    // Hits travel on their own requests, so they may arrive in either order.
    const std::vector<CollectedHit> wins = collector().Events("LevelMonitor", "Win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins.front().Get("ev"), "17");
}

TEST_F(AnalyticsClientTest, AGoalEventCarriesNeitherTheCommonDimensionsNorAScreenName) {
    LaunchPastTheHold();
    // Sets a screen name first; otherwise its absence from the goal event would prove nothing.
    ZorvGoogleAnalytics::SendEventHit("LevelMonitor", "Win", "0100", 20, "", "", "Game-0100");
    // Completing level 100 reports one goal, the one numbered 1, and its name travels as the
    // label.
    GoalManager::Instance()->CompletedLevel(100);
    Settle();
    const std::vector<CollectedHit> goals = collector().Events("Goal", "Progress");
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals.front().Get("el"), GoalManager::NameOf(static_cast<GoalManager::OneTimeGoals>(1)));
    for (const char* key : {"cd", "cd1", "cd2", "cd6", "cd7", "cd8"}) EXPECT_FALSE(goals.front().Has(key)) << key;
}

TEST_F(AnalyticsClientTest, WithoutAnAdvertisingIdTheBestOtherIdentityIsTheUserAfterSevenSeconds) {
    // The consent question stays open and the advertising id never comes.
    device().trackingStatus = platform::TrackingStatus::NotDetermined;
    Launch(false);
    // Checks both sides of the wait: with the seven seconds of the test's name, the user id is
    // still empty at 6.5 s and set at 7.5 s.
    StepSeconds(ZorvGoogleAnalytics::ADV_ID_WAIT_SECONDS - 0.5);
    EXPECT_TRUE(Analytics().UserId.empty());
    StepSeconds(1.0);
    EXPECT_EQ(Analytics().UserId, std::string("Device:") + DEVICE_ID);
    StepSeconds(ZorvGoogleAnalytics::CAMPAIGN_HOLD_SECONDS + 1.0);
    Settle();
    const std::vector<CollectedHit> logins = collector().Events("Login", "Default");
    ASSERT_EQ(logins.size(), 1u);
    // The fallback identity goes into this dimension with its prefix, whereas an advertising id
    // goes in bare.
    EXPECT_EQ(logins.front().Get("cd1"), Analytics().UserId);
    EXPECT_EQ(logins.front().Get("uid"), Analytics().UserId);
}

TEST_F(AnalyticsClientTest, ANewSessionAfterABreakSendsANewCampaignViewAndAReturnWithinTheSessionNone) {
    LaunchPastTheHold();
    // The frame after the loss lets the client note when the break began before the clock jumps;
    // the frame after the return lets it compare. The clock is moved by hand because no frames run
    // during the break.
    const auto pauseFor = [this](std::chrono::seconds away) {
        host().FocusLost();
        host().Step();
        engine::Clock::Advance(away);
        host().FocusGained();
        host().Step();
        Settle();
    };
    pauseFor(std::chrono::seconds(30));
    EXPECT_TRUE(collector().OfType("screenview").empty()) << "a return within the session";
    pauseFor(std::chrono::minutes(30));
    // The collector is not cleared between the two breaks, so this one view is the total for both.
    // The session limit lies somewhere between 30 seconds and 30 minutes; the test does not pin it
    // down.
    EXPECT_EQ(collector().OfType("screenview").size(), 1u) << "a new session";
}

struct LevelReportCase {
    const char* name;
    bool won;
    bool usedLevelUp;
    // The expected event action, which is also how the hit is looked up, so a wrong action fails
    // on the number of hits.
    std::string action;
    /// The shots reported; none for the level-up help.
    std::optional<std::string> value;
};

class LevelReportTest : public AnalyticsClientTest, public ::testing::WithParamInterface<LevelReportCase> {};

TEST_P(LevelReportTest, ALevelsOutcomeArrivesWithItsLevelShotsAndScreen) {
    const LevelReportCase& c = GetParam();
    LaunchPastTheHold();
    LevelPlayMonitor* monitor = LevelPlayMonitor::Instance();
    monitor->LevelStarted(42);
    // These three shots are the value the won and lost cases expect. The 1234 passed at the finish
    // appears in no expectation.
    for (int shot = 0; shot < 3; ++shot) monitor->BallShooted();
    monitor->LevelFinished(c.won, c.usedLevelUp, 1234);
    Settle();
    const std::vector<CollectedHit> hits = collector().Events(LevelPlayMonitor::CATEGORY, c.action);
    ASSERT_EQ(hits.size(), 1u);
    // The level is padded to four digits, 42 becoming 0042, both in the label and in the screen
    // name.
    EXPECT_EQ(hits.front().Get("el"), "0042");
    EXPECT_EQ(hits.front().Get("cd"), "Game-0042");
    if (c.value) {
        EXPECT_EQ(hits.front().Get("ev"), *c.value);
    } else {
        EXPECT_FALSE(hits.front().Has("ev"));
    }
}

// The help takes precedence over the result: a level won with it is reported as LevelUp and not
// also counted here as a win, and it carries no shot count.
INSTANTIATE_TEST_SUITE_P(Cases, LevelReportTest,
                         ::testing::Values(LevelReportCase{"won", true, false, "Win", "3"},
                                           LevelReportCase{"lost", false, false, "Lose", "3"},
                                           LevelReportCase{"won with the level-up help", true, true, "LevelUp",
                                                           std::nullopt}),
                         testsupport::CaseName{});

// One event call and its result: the fields after the name are the arguments, and the optionals
// are the parameters expected at the collector.
struct ShapeCase {
    const char* name;
    std::string label;
    // Minus one means no value and is left out, while zero is a value and is sent.
    int value;
    std::string docTitle;
    std::string docPath;
    /// What arrives; none: the parameter is left out.
    std::optional<std::string> el;
    std::optional<std::string> ev;
    std::optional<std::string> dt;
    std::optional<std::string> dp;
};

// Repeats whole strings, because the std::string fill constructor repeats one char and é takes two
// bytes in UTF-8. Zero times gives an empty string.
std::string Repeat(const std::string& piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

class EventShapeTest : public AnalyticsClientTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(EventShapeTest, ArrivesAtTheCollectorShapedAndCut) {
    const ShapeCase& c = GetParam();
    LaunchPastTheHold();
    ZorvGoogleAnalytics::SendEventHit("Shape", "Case", c.label, c.value, c.docTitle, c.docPath);
    Settle();
    const std::vector<CollectedHit> hits = collector().Events("Shape", "Case");
    ASSERT_EQ(hits.size(), 1u);
    const CollectedHit& hit = hits.front();
    // All four parameters are checked in each case, so one that arrives without being expected
    // fails too.
    const std::pair<const char*, const std::optional<std::string>*> expected[] = {
        {"el", &c.el}, {"ev", &c.ev}, {"dt", &c.dt}, {"dp", &c.dp}};
    for (const auto& [key, want] : expected) {
        if (*want) {
            EXPECT_EQ(hit.Get(key), **want) << key;
        } else {
            EXPECT_FALSE(hit.Has(key)) << key;
        }
    }
}

// The limits are 300 characters for the label, 1000 for the title and 1500 for the path. The label
// is cut by characters, not bytes: 301 times é is 602 bytes and must arrive as 300 times é, 600
// bytes. The slash is added before the path is cut, so 1600 letters arrive as the slash and 1499
// letters, 1500 in total.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventShapeTest,
    ::testing::Values(
        ShapeCase{"label of 301 characters", std::string(301, 'l'), -1, "", "", std::string(300, 'l'), {}, {}, {}},
        ShapeCase{"label of 300 characters", std::string(300, 'l'), -1, "", "", std::string(300, 'l'), {}, {}, {}},
        ShapeCase{"label cut by characters", Repeat("é", 301), -1, "", "", Repeat("é", 300), {}, {}, {}},
        ShapeCase{"value minus one left out", "", -1, "", "", {}, {}, {}, {}},
        ShapeCase{"value zero sent", "", 0, "", "", {}, "0", {}, {}},
        ShapeCase{"path gets a slash", "", -1, "", "levels/7", {}, {}, {}, "/levels/7"},
        ShapeCase{"path kept", "", -1, "", "/levels/7", {}, {}, {}, "/levels/7"},
        ShapeCase{"long title and path cut", "", -1, std::string(1200, 't'), std::string(1600, 'p'), {}, {},
                  std::string(1000, 't'), "/" + std::string(1499, 'p')}),
    testsupport::CaseName{});

TEST_F(AnalyticsClientTest, HitsWaitWhileOfflineAtMostTheirLimitAndGoWhenOnlineAgain) {
    LaunchPastTheHold();
    GoOffline();
    // Fifty more than the queue holds, so labels 0 to 49 must be dropped and those from 50 on
    // kept.
    const int sent = static_cast<int>(ZorvGoogleAnalytics::MAX_HELD_HITS) + 50;
    for (int i = 0; i < sent; ++i) ZorvGoogleAnalytics::SendEventHit("Offline", "Hit", std::to_string(i));
    Settle();
    EXPECT_TRUE(collector().Hits().empty()) << "nothing is sent while offline";
    EXPECT_EQ(Analytics().blockedQueue.size(), ZorvGoogleAnalytics::MAX_HELD_HITS);
    // One warning covers all fifty drops; the log does not get a line for each.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "hits held back; the oldest are dropped"), 1);

    GoOnline();
    Settle();
    // Sets compare the labels without regard to order, since each hit travels on its own request.
    std::set<int> labels;
    for (const CollectedHit& hit : collector().Events("Offline", "Hit")) labels.insert(std::stoi(hit.Get("el")));
    std::set<int> newest;
    for (int i = 50; i < sent; ++i) newest.insert(i);
    EXPECT_EQ(labels, newest);
    EXPECT_TRUE(Analytics().blockedQueue.empty());
}

TEST_F(AnalyticsClientTest, ARevenueReportArrivesAsATransactionAndAnItem) {
    LaunchPastTheHold();
    // The two trailing zeros must not arrive as ts and tt: here a zero amount is left out, unlike
    // the zero value of an event.
    ZorvGoogleAnalytics::SendTransactionHit({"GPA.1234", "Android", "USD", 4.99, 0.0, 0.0});
    // Carries the same id as the transaction, which is how the Measurement Protocol ties an item
    // to its purchase.
    ZorvGoogleAnalytics::SendItemHit({"GPA.1234", "Gems pack", "plinkory.gems.medium", 4.99, 1, "Shop", "USD"});
    Settle();
    ASSERT_EQ(collector().OfType("transaction").size(), 1u);
    ASSERT_EQ(collector().OfType("item").size(), 1u);
    const CollectedHit transaction = collector().OfType("transaction").front();
    EXPECT_EQ(transaction.Get("ti"), "GPA.1234");
    EXPECT_EQ(transaction.Get("ta"), "Android");
    EXPECT_EQ(transaction.Get("cu"), "USD");
    EXPECT_EQ(transaction.Get("tr"), "4.99");
    EXPECT_FALSE(transaction.Has("ts"));
    EXPECT_FALSE(transaction.Has("tt"));
    const CollectedHit item = collector().OfType("item").front();
    EXPECT_EQ(item.Get("in"), "Gems pack");
    EXPECT_EQ(item.Get("ic"), "plinkory.gems.medium");
    EXPECT_EQ(item.Get("ip"), "4.99");
    EXPECT_EQ(item.Get("iq"), "1");
    EXPECT_EQ(item.Get("iv"), "Shop");
}

TEST_F(AnalyticsClientTest, TheCampaignViewNamesTheBackendsCampaignElseTheStoresReferrer) {
    // Set before Launch so that it is in place when the held campaign view is built. Plus signs
    // and percent codes must both be decoded: promo+site arrives as promo site, spring%20sale as
    // spring sale.
    platform::InstallReferrer::SetCurrent(std::make_shared<platform::SandboxInstallReferrer>(
        "utm_source=promo+site&utm_medium=cpc&utm_campaign=spring%20sale&utm_content=banner"));
    Launch();
    StepSeconds(ZorvGoogleAnalytics::CAMPAIGN_HOLD_SECONDS + 1.0);
    Settle();
    ASSERT_EQ(collector().OfType("screenview").size(), 1u);
    CollectedHit view = collector().OfType("screenview").front();
    EXPECT_EQ(view.Get("cs"), "promo site");
    EXPECT_EQ(view.Get("cn"), "spring sale");
    EXPECT_EQ(view.Get("cm"), "banner");
    EXPECT_FALSE(view.Has("cd7")) << "the campaign view carries no custom dimensions";

    auto record = std::make_shared<Zorv::Dravik::API::RegisterDeviceRequest>();
    record->CBCampSource = "backend-source";
    record->CBCampName = "backend-campaign";
    Zorv::Dravik::API::DravikAPIUserDeviceManager::Instance()->lastFetchDevice = record;
    collector().Clear();
    // Called directly, so the changed source can be tested without another launch and hold.
    Analytics().SendCampaignData();
    Settle();
    ASSERT_EQ(collector().OfType("screenview").size(), 1u);
    view = collector().OfType("screenview").front();
    EXPECT_EQ(view.Get("cs"), "backend-source");
    EXPECT_EQ(view.Get("cn"), "backend-campaign");
    // The backend's record replaces the referrer as a whole: a field it lacks stays out and is not
    // filled from the referrer, which is still set.
    EXPECT_FALSE(view.Has("cm"));
}

TEST_F(AnalyticsClientTest, AnUpdateClearsTheDownloadedConfigurationOnceAndAFreshInstallToo) {
    // A saved older version makes this first launch look like an update from 0.9 to 1.2; the
    // cached entry below is what the update has to delete.
    engine::PlayerPrefs::SetString(ZorvGoogleAnalytics::AppVersionKey, "0.9");
    engine::ObscuredPrefs::SetString(Zorv::Dravik::API::DravikAPIUserDeviceManager::PP_KEY_LAST_GAME, "{}");
    Zorv::ZorvAppVersion::SetForTests("1.2");
    Launch();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "App Updated from : 0.9 to 1.2"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "--- Delete Cache configs. ReDownloadNow: False"), 1);
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey(Zorv::Dravik::API::DravikAPIUserDeviceManager::PP_KEY_LAST_GAME));
    EXPECT_EQ(engine::PlayerPrefs::GetString(ZorvGoogleAnalytics::AppVersionKey, ""), "1.2");

    Restart();
    Zorv::ZorvAppVersion::SetForTests("1.2");
    Launch();
    // The recorder outlives the restart, so the count of 1 is the first launch's line and the
    // second launch added none. That works because the first launch saved 1.2 as the last version
    // seen.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "App Updated from"), 1) << "the same version clears nothing";
}

// Needed at namespace scope because the fixture's own id is a protected member, out of reach of
// the case list below.
constexpr const char* CASE_TRACKING_ID = "UA-424242-1";

struct AddressCase {
    const char* name;
    /// "loopback": the loopback collector.
    std::string collectorUrl;
    std::string trackingId;
    bool loopbackSwitch;
    /// A line that says why nothing is sent; empty: silence.
    std::string line;
};

class CollectorAddressTest : public AnalyticsClientTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(CollectorAddressTest, AnUnusableAddressSendsNothingAndSaysSoOnce) {
    const AddressCase& c = GetParam();
    // Overrides what the fixture set when the process started, a usable collector with loopback
    // allowed. Both settings must be in place before Launch, when the client initializes.
    Configure(c.collectorUrl == "loopback" ? collector().BaseUrl() : c.collectorUrl, c.trackingId);
    Zorv::ZorvServiceAddress::AllowLoopbackHttp(c.loopbackSwitch);
    Launch();
    StepSeconds(ZorvGoogleAnalytics::CAMPAIGN_HOLD_SECONDS + 1.0);
    // False tells the caller that the hit was neither sent nor queued.
    EXPECT_FALSE(ZorvGoogleAnalytics::SendEventHit("Probe", "Sent"));
    Settle();
    EXPECT_TRUE(collector().Hits().empty());
    EXPECT_TRUE(Analytics().blockedQueue.empty()) << "nothing waits for a collector that does not exist";
    if (c.line.empty()) {
        EXPECT_EQ(log.Count("ZorvGoogleAnalytics: "), 0);
    } else {
        // Once in all, although the launch, the end of the hold and the extra event each had
        // something to send.
        EXPECT_EQ(log.Count(c.line), 1);
    }
}

// Each refused case breaks one rule. The plain http case has the test switch on, which shows that
// the switch opens loopback addresses only; the credentials case is refused although it uses
// https. With nothing configured at all, analytics is simply off and no line is logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollectorAddressTest,
    ::testing::Values(AddressCase{"none configured", "", "", false, ""},
                      AddressCase{"plain http elsewhere", "http://collector.example/", CASE_TRACKING_ID, true,
                                  "is not an https address"},
                      AddressCase{"loopback without the test switch", "loopback", CASE_TRACKING_ID, false,
                                  "is not an https address"},
                      AddressCase{"credentials in the address", "https://user:pw@collector.example/",
                                  CASE_TRACKING_ID, false, "without credentials, query or fragment"},
                      AddressCase{"no property id", "loopback", "", true, "without a property id"}),
    testsupport::CaseName{});

}  // namespace
}  // namespace analytics_test
