// The least forms of the services a level uses: gems and lives, the purchase flow's rewards, rewarded videos.
#include <algorithm>

#include "LevelTestSupport.h"
#include "Scripts/ZorvGoogleAnalytics.h"

namespace levelctrl_test {
namespace {

class LeastFormsTest : public LevelTest {};

TEST_F(LeastFormsTest, LivesAreCappedAndSpentOnlyWhenHeld) {
    ItemManager* items = ItemManager::Instance();
    int timers = 0;
    ItemManager::LifeTimerRestarted.Add(this, [&] { ++timers; });
    EXPECT_EQ(ItemManager::Lifes, ItemManager::CapOfLife);
    items->SpendLife(1);  // from the cap: the refill timer starts
    EXPECT_EQ(ItemManager::Lifes, 3);
    EXPECT_EQ(timers, 1);
    items->SpendLife(3);
    EXPECT_EQ(ItemManager::Lifes, 0);
    EXPECT_EQ(timers, 1);
    items->SpendLife(1);  // none left: nothing
    EXPECT_EQ(ItemManager::Lifes, 0);
    items->AddLife(9, false, false);
    EXPECT_EQ(ItemManager::Lifes, ItemManager::CapOfLife);
    EXPECT_EQ(engine::ObscuredPrefs::GetInt(ItemManager::PP_KEY_LIFES), ItemManager::CapOfLife);
    // Infinite life spends nothing.
    ItemManager::infiniteLifeEnd = Zorv::DateTime::UtcNow().AddSeconds(60);
    items->SpendLife(1);
    EXPECT_EQ(ItemManager::Lifes, ItemManager::CapOfLife);
    ItemManager::LifeTimerRestarted.Remove(this);
}

TEST_F(LeastFormsTest, GemSpendsAreReportedAndNeverGoBelowZero) {
    std::vector<Zorv::ZorvGoogleAnalytics::EventHit> hits;
    Zorv::ZorvGoogleAnalytics::OnEventHit.Add(this, [&](const Zorv::ZorvGoogleAnalytics::EventHit& h) { hits.push_back(h); });
    std::vector<int> changes;
    ItemManager::GemsChanged.Add(this, [&](int gems) { changes.push_back(gems); });
    ItemManager* items = ItemManager::Instance();
    items->AddGems(25, ReasonLabel::None);
    EXPECT_TRUE(items->TrySpendGems(10, ReasonLabel::ContinueBuy));
    EXPECT_FALSE(items->TrySpendGems(16, ReasonLabel::ContinueBuy));
    EXPECT_EQ(ItemManager::Gems, 15);
    EXPECT_EQ(changes, (std::vector<int>{25, 15}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].category, "Gems");
    EXPECT_EQ(hits[0].action, "Spend");
    EXPECT_EQ(hits[0].label, std::optional<std::string>("ContinueBuy"));
    EXPECT_EQ(hits[0].value, std::optional<int>(10));
    Zorv::ZorvGoogleAnalytics::OnEventHit.Remove(this);
    ItemManager::GemsChanged.Remove(this);
}

TEST_F(LeastFormsTest, ProductsGrantTheirRewardsBeforeTheAward) {
    using Zorv::BillingManager;
    EXPECT_EQ(BillingManager::GetOrigRewardNumber("RetryHelp"), (BillingManager::Currency{5, 0, 1, 1, 0, 1, 1, 0}));
    EXPECT_EQ(BillingManager::GetOrigRewardNumber("ContinuePack4"), (BillingManager::Currency{10, 0, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(BillingManager::GetOrigRewardNumber("ContinuePack5"), BillingManager::Currency{});
    std::vector<std::string> order;
    BillingManager::ProductAwarded.Add(this, [&](const std::string& id) {
        order.push_back("awarded " + id + " with " + std::to_string(ItemManager::Gems));
    });
    BillingManager::OnPurchasedFailed.Add(this, [&](const std::string& id) { order.push_back("failed " + id); });
    BillingManager::Purchase("ContinuePack2", "x");  // no store
    BillingManager::IsBillingConnected = true;
    BillingManager::storeRequest = [](const std::string& id, const std::string&) { BillingManager::PurchaseSucceeded(id); };
    BillingManager::Purchase("ContinuePack2", "x");
    EXPECT_EQ(order, (std::vector<std::string>{"failed ContinuePack2", "awarded ContinuePack2 with 10"}));
    EXPECT_TRUE(ItemManager::Instance()->HasInfiniteLife());
    EXPECT_EQ(BillingManager::GetPrice("ContinuePack2"), "");
    BillingManager::prices["ContinuePack2"] = "$0.99";
    EXPECT_EQ(BillingManager::GetPrice("ContinuePack2"), "$0.99");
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
    AdvManager::rewardedVideosOff = true;
    AdvManager::ShowRewardedVideo({"Continue", ""}, reward, nullptr);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 2);
}

}  // namespace
}  // namespace levelctrl_test
