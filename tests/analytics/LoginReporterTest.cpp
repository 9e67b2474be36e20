// The login reporter against a loopback collector: one "Login" event per network and install, and the connection
// reward exactly once per install, whichever reward-bearing network comes first.
#include <algorithm>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "Scripts/ItemManager.h"
#include "support/ParamNames.h"

namespace analytics_test {
namespace {

using Zorv::ZorvGoogleAnalytics;

enum class Login { Facebook, Apple, Native, Google };

struct LoginCase {
    const char* name;
    platform::RuntimePlatform platform;
    std::vector<Login> logins;
    /// The networks reported besides "Default".
    std::vector<std::string> events;
    bool rewarded;
};

class LoginReporterTest : public AnalyticsFixture {
protected:
    static void Report(Login login) {
        ZorvLoginReporter* reporter = ZorvLoginReporter::Instance();
        switch (login) {
            case Login::Facebook: reporter->ReportFbLogin(); break;
            case Login::Apple: reporter->ReportAppleLogin(); break;
            case Login::Native: reporter->ReportNativeLogin(); break;
            case Login::Google: reporter->ReportGoogleLogin(); break;
        }
    }
    std::vector<std::string> LoginEvents() {
        std::vector<std::string> networks;
        for (const CollectedHit& hit : collector().Events("Login")) networks.push_back(hit.Get("ea"));
        // Posts may overtake one another on their way; what counts is which networks arrived, and how often.
        std::sort(networks.begin(), networks.end());
        return networks;
    }
    static void ExpectRewarded(bool rewarded) {
        const int cap = ItemManager::DEFAULT_CAP_OF_LIFE + (rewarded ? ZorvLoginReporter::REWARD_LIFE_SLOTS : 0);
        EXPECT_EQ(ItemManager::CapOfLife, cap);
        EXPECT_EQ(ItemManager::Gems, rewarded ? ZorvLoginReporter::REWARD_GEMS : 0);
        if (rewarded) {
            EXPECT_EQ(ItemManager::Lifes, cap) << "the reward fills the lives up to the new cap";
        }
    }
};

class LoginScenarioTest : public LoginReporterTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginScenarioTest, ReportsEachNetworkOnceAndRewardsTheFirstRewardBearingOne) {
    const LoginCase& c = GetParam();
    device().platform = c.platform;
    Launch();
    ItemManager::Instance();
    StepSeconds(ZorvGoogleAnalytics::CAMPAIGN_HOLD_SECONDS + 1.0);
    for (Login login : c.logins) Report(login);
    StepSeconds(1.0);
    Settle();
    std::vector<std::string> expected = {"Default"};
    expected.insert(expected.end(), c.events.begin(), c.events.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(LoginEvents(), expected);
    for (const CollectedHit& hit : collector().Events("Login")) {
        EXPECT_FALSE(hit.Has("el"));
        EXPECT_FALSE(hit.Has("ev"));
    }
    ExpectRewarded(c.rewarded);
}

using P = platform::RuntimePlatform;
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginScenarioTest,
    ::testing::Values(
        LoginCase{"default only", P::Android, {}, {}, false},
        LoginCase{"social network twice", P::Android, {Login::Facebook, Login::Facebook}, {"Facebook"}, true},
        LoginCase{"android game service then social network", P::Android, {Login::Native, Login::Facebook},
                  {"Google", "Facebook"}, true},
        LoginCase{"ios game center only", P::IPhonePlayer, {Login::Native}, {"GameCenter"}, false},
        LoginCase{"ios game center then apple", P::IPhonePlayer, {Login::Native, Login::Apple, Login::Apple},
                  {"GameCenter", "Apple"}, true}),
    testsupport::CaseName{});

TEST_F(LoginReporterTest, TheConnectionRewardIsPaidOncePerInstallAcrossRuns) {
    Launch();
    StepSeconds(ZorvGoogleAnalytics::CAMPAIGN_HOLD_SECONDS + 1.0);
    ZorvLoginReporter::Instance()->ReportFbLogin();
    StepSeconds(1.0);
    ExpectRewarded(true);

    Restart();
    Launch();
    ItemManager::Instance();
    StepSeconds(1.0);
    ZorvLoginReporter::Instance()->ReportAppleLogin();
    ZorvLoginReporter::Instance()->GiveConnectionReward();
    StepSeconds(1.0);
    Settle();
    ExpectRewarded(true);
    EXPECT_EQ(LoginEvents(), (std::vector<std::string>{"Apple", "Default", "Facebook"}));
}

}  // namespace
}  // namespace analytics_test
