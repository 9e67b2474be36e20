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
#include "Dravik/Managers/Dravik.h"
#include "Marrowby/LoginManager.h"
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

// Pairs a storage key with the launch call that reads it, so one loop can put both managers
// through the same steps.
struct KeptRecordCase {
    const char* key;
    std::function<void()> initialize;
};

TEST_F(LeastFormTest, UnreadableStoredRecordsAreLoggedAndKeptAsTheyWere) {
    const std::vector<KeptRecordCase> cases = {
        {Zorv::BillingManager::PP_KEY_PastTransactions, [] { Zorv::BillingManager::Instance()->Initialize(); }},
        {SaleManager::PP_SALE_KEY, [] { SaleManager::Instance()->Initialize(); }},
    };
    // The brace is never closed and the word after it has no quotes, so the text is not valid
    // JSON.
    const std::string broken = "{not json";
    for (const KeptRecordCase& c : cases) {
        engine::ObscuredPrefs::SetString(c.key, broken);
        // Log lines pile up over the loop, so each pass compares with its own starting count: once
        // the first case has logged one, the second starts from 1 and expects 2.
        const int errorsBefore = CountContaining(engine::LogLevel::Error, "unreadable");
        c.initialize();
        EXPECT_EQ(CountContaining(engine::LogLevel::Error, "unreadable"), errorsBefore + 1) << c.key;
        // The fallback is an empty string, so a deleted or emptied record fails here just as a
        // rewritten one does.
        EXPECT_EQ(engine::ObscuredPrefs::GetString(c.key, ""), broken) << c.key;
    }
}

TEST_F(LeastFormTest, NoStoreMeansNoPurchase) {
    engine::ObscuredPrefs::SetString(Zorv::BillingManager::PP_KEY_PastTransactions,
                                     R"({"Transactions":[{"TransactionId":"a","ProductId":"gems_1"}]})");
    int loads = 0;
    // The address of loads is the handle for both adding and removing. The handler refers to a
    // local, so it must be removed before the test returns.
    Zorv::BillingManager::BillingLoaded.Add(&loads, [&loads] { ++loads; });
    Zorv::BillingManager::Instance()->Initialize();
    Zorv::BillingManager::BillingLoaded.Remove(&loads);
    EXPECT_EQ(Zorv::BillingManager::Instance()->PastTransactions.Transactions.size(), 1u);
    EXPECT_FALSE(Zorv::BillingManager::IsBillingConnected());
    EXPECT_EQ(loads, 0);
}

}  // namespace
}  // namespace launch_test
