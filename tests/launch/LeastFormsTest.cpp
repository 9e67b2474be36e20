// The stand-in managers do what their launch calls ask, read the game's keys, store only the first-run values the
// game stores, and keep stored records they cannot use exactly as they found them.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "LaunchTestSupport.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "Scripts/LeastForms/Dravik.h"
#include "Scripts/LeastForms/LoginManager.h"
#include "Scripts/Shop/SaleManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace launch_test {
namespace {

using LeastFormTest = LaunchTest;

struct AutoConnectCase {
    int noLogin;
    int64_t uniqueDays;
    bool connects;
};

class LoginManagerTest : public LaunchTest, public ::testing::WithParamInterface<AutoConnectCase> {};

TEST_P(LoginManagerTest, SignsInByItselfBelowTheSignOutLimitOrOnEverySeventhDay) {
    const AutoConnectCase& c = GetParam();
    engine::PlayerPrefs::SetInt(LoginManager::ppKey, c.noLogin);
    Zorv::LocalAnalytics::Instance()->LocalData().NumUniqueDays = c.uniqueDays;
    LoginManager::Instance()->Initialize();
    EXPECT_EQ(CountContaining(engine::LogLevel::Warning, "Connecting to game service"), c.connects ? 1 : 0);
    const std::string declined =
        "True Cannot auto connect, player have declined " + std::to_string(c.noLogin) + " times";
    EXPECT_EQ(CountContaining(engine::LogLevel::Warning, declined), c.connects ? 0 : 1);
    EXPECT_FALSE(LoginManager::Instance()->IsValidGoogleLogin());
}

// Off Android the limit is two sign-outs.
INSTANTIATE_TEST_SUITE_P(Cases, LoginManagerTest,
                         ::testing::Values(AutoConnectCase{0, 1, true}, AutoConnectCase{1, 3, true},
                                           AutoConnectCase{-1, 3, true}, AutoConnectCase{2, 3, false},
                                           AutoConnectCase{2, 7, true}, AutoConnectCase{5, 13, false},
                                           AutoConnectCase{5, 14, true}),
                         [](const ::testing::TestParamInfo<AutoConnectCase>& info) {
                             const int declined = info.param.noLogin;
                             return "Declined" + (declined < 0 ? "Minus" + std::to_string(-declined)
                                                               : std::to_string(declined)) +
                                    "Day" + std::to_string(info.param.uniqueDays) +
                                    (info.param.connects ? "Connects" : "StaysSignedOut");
                         });

struct KeptRecordCase {
    const char* key;
    std::function<void()> initialize;
};

TEST_F(LeastFormTest, UnreadableStoredRecordsAreLoggedAndKeptAsTheyWere) {
    const std::vector<KeptRecordCase> cases = {
        {Zorv::BillingManager::PP_KEY_PastTransactions, [] { Zorv::BillingManager::Instance()->Initialize(); }},
        {SaleManager::PP_SALE_KEY, [] { SaleManager::Instance()->Initialize(); }},
    };
    const std::string broken = "{not json";
    for (const KeptRecordCase& c : cases) {
        engine::ObscuredPrefs::SetString(c.key, broken);
        const int errorsBefore = CountContaining(engine::LogLevel::Error, "unreadable");
        c.initialize();
        EXPECT_EQ(CountContaining(engine::LogLevel::Error, "unreadable"), errorsBefore + 1) << c.key;
        EXPECT_EQ(engine::ObscuredPrefs::GetString(c.key, ""), broken) << c.key;
    }
}

TEST_F(LeastFormTest, NoStoreMeansNoPurchase) {
    engine::ObscuredPrefs::SetString(Zorv::BillingManager::PP_KEY_PastTransactions,
                                     R"({"Transactions":[{"TransactionId":"a","ProductId":"gems_1"}]})");
    int loads = 0;
    Zorv::BillingManager::BillingLoaded.Add(&loads, [&loads] { ++loads; });
    Zorv::BillingManager::Instance()->Initialize();
    Zorv::BillingManager::BillingLoaded.Remove(&loads);
    EXPECT_EQ(Zorv::BillingManager::Instance()->PastTransactions.Transactions.size(), 1u);
    EXPECT_FALSE(Zorv::BillingManager::IsBillingConnected());
    EXPECT_EQ(loads, 0);
}

TEST_F(LeastFormTest, TheBackendRootKeepsThePoolIdOutOfTheLog) {
    const std::string pool = "eu-west-1:0f3c2b1a-1111-2222-3333-444455556666";
    Zorv::Dravik::Dravik* dravik = Zorv::Dravik::Dravik::Instance();
    dravik->Initialize(pool, true);
    EXPECT_EQ(dravik->IdentityPoolId, pool);
    EXPECT_TRUE(dravik->verboseLogging);
    EXPECT_EQ(dravik->loginChecks, 2);
    EXPECT_FALSE(dravik->IsConnected());
    EXPECT_EQ(First("Enabled!").level, engine::LogLevel::Info);
    for (const TraceLine& line : Lines()) EXPECT_EQ(line.text.find("0f3c2b1a"), std::string::npos) << line.text;

    dravik->Initialize("not-a-pool", false);
    EXPECT_EQ(CountContaining(engine::LogLevel::Warning, "not of the form region:id"), 1);
}

}  // namespace
}  // namespace launch_test
