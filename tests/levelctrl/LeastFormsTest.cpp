// The services a level uses: the purchase flow's rewards (through the sandbox store) and rewarded videos.
#include <algorithm>

#include "LevelTestSupport.h"
#include "Scripts/BoostManager.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "support/SandboxShop.h"

namespace levelctrl_test {
namespace {

class LeastFormsTest : public LevelTest {};

TEST_F(LeastFormsTest, ProductsGrantTheirRewardsBeforeTheAward) {
    using Zorv::BillingManager;
    std::vector<std::string> order;
    // Granted gems are on their way (on disk, not yet counted) when the award is announced.
    BillingManager::ProductAwarded.Add(this, [&](const std::string& id) {
        order.push_back("awarded " + id + " with " + std::to_string(ItemManager::Instance()->PendingGems()) +
                        " gems and " + std::to_string(BoostManager::Instance()->GetBoostCount(BoostType::Magic)) +
                        " magic");
    });
    BillingManager::OnPurchasedFailed.Add(this, [&](const std::string& id) { order.push_back("failed " + id); });
    // The desktop has no store: the request only asks the store to start, and nothing is bought.
    BillingManager::Instance()->Purchase("ContinuePack2", "x");
    host.Step(2);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(BillingManager::GetPrice("ContinuePack2"), "");
    testsupport::SandboxShop shop(host);
    EXPECT_EQ(BillingManager::GetPrice("ContinuePack2"), "$0.99");
    BillingManager::Instance()->Purchase("ContinuePack2", "x");
    shop.Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"awarded ContinuePack2 with 10 gems and 2 magic"}));
    EXPECT_TRUE(ItemManager::Instance()->HasInfiniteLife());
    host.Step(40);
    EXPECT_EQ(ItemManager::Gems, 10);
    BillingManager::ProductAwarded.Remove(this);
    BillingManager::OnPurchasedFailed.Remove(this);
}

TEST_F(LeastFormsTest, RewardedVideosAnswerWithTheirRewardOrTheirFailure) {
    using Zorv::AdvManager;
    int rewards = 0;
    int failures = 0;
    auto reward = [&] { ++rewards; };
    auto fail = [&] { ++failures; };
    AdvManager::ShowRewardedVideo({"Continue", ""}, reward, fail);  // none ready
    EXPECT_EQ(failures, 1);
    AdvManager::videoReady = [] { return true; };
    bool earn = true;
    AdvManager::videoPlayer = [&](const Zorv::AdPlacement&, std::function<void(bool)> closed) { closed(earn); };
    AdvManager::ShowRewardedVideo({"Continue", ""}, reward, fail);
    earn = false;
    AdvManager::ShowRewardedVideo({"Continue", ""}, reward, fail);
    Zorv::ZorvSetting::Instance()->Initialize();  // the player switches videos off
    Zorv::ZorvSetting::Instance()->userSetting()->rewardedVideo = false;
    AdvManager::ShowRewardedVideo({"Continue", ""}, reward, nullptr);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 2);
}

}  // namespace
}  // namespace levelctrl_test
