// The free-rewards screen: who sees its entry (from level 50, below the spend limit, while a reward can be earned;
// a lives entry only while short of lives and without infinite life), the rows it shows on this build (only the
// video: no social network is reachable), the reward each row offers for lives or coins, and a watched video that
// brings a collect card whose tap turns it into a gift.
#include <functional>
#include <string>

#include "rewards/RewardScreensSupport.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/Ads/RewardedVideoAds.h"
#include "Scripts/CollectReward.h"
#include "Scripts/FreeSocialRewardsButton.h"
#include "ZorvSocial/Core/ZorvSocialRewarder.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/SocialRewardActionButton.h"
#include "Scripts/SocialRewardsUI.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "engine/scene/SceneManager.h"

namespace rewards_test {
namespace {

using RewardAction = Zorv::ZorvSocialRewarder::RewardAction;
using RewardType = Zorv::ZorvSocialRewarder::RewardType;

class SocialRewardScreenTest : public RewardScreensTest {
protected:
    SocialRewardScreenTest() {
        Zorv::AdvManager::videoReady = [this] { return loaded; };
        Zorv::AdvManager::videoPlayer = [this](const Zorv::AdPlacement& where, std::function<void(bool)> closed) {
            placements.push_back(where.Placement);
            closed(true);
        };
    }
    ~SocialRewardScreenTest() override { Zorv::AdvManager::Reset(); }

    bool EntryShown() { return OnScreen("FreeRewards/FreeRewardsButton")->activeSelf(); }
    static SocialRewardActionButton* Row(RewardAction action) {
        for (const auto& button : SocialRewardsUI::Instance()->socialButtons) {
            if (button->action == action) return button.get();
        }
        return nullptr;
    }
    /// A lives entry of the player's own, outside the map's layout.
    FreeSocialRewardsButton* LivesEntry() {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("LivesEntry");
        go->SetActive(false);
        engine::GameObject* content = engine::GameObject::Create<engine::RectTransform>("Content", go->transform());
        auto* entry = go->AddComponent<FreeSocialRewardsButton>();
        entry->content = content;
        entry->reward = RewardType::LIFE;
        go->SetActive(true);
        host.Step();
        return entry;
    }

    bool loaded = true;
    std::vector<std::string> placements;
};

struct AudienceCase {
    const char* name;
    int level;
    int64_t spend;
    bool video;
    bool shown;
};

void PrintTo(const AudienceCase& c, std::ostream* os) { *os << c.name; }

class FreeRewardsAudienceTest : public SocialRewardScreenTest, public ::testing::WithParamInterface<AudienceCase> {};

TEST_P(FreeRewardsAudienceTest, TheCoinsEntryShowsOnlyToItsAudience) {
    const AudienceCase& c = GetParam();
    loaded = c.video;
    Progress(c.level);
    Zorv::LocalAnalytics::Instance()->LocalData().TierValue = c.spend;
    LoadMap();
    EXPECT_EQ(EntryShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Players, FreeRewardsAudienceTest,
                         ::testing::Values(AudienceCase{"Level49", 49, 0, true, false},
                                           AudienceCase{"Level50", 50, 0, true, true},
                                           AudienceCase{"BigSpender", 60, 26, true, false},
                                           AudienceCase{"NoVideoLoaded", 60, 0, false, false}),
                         [](const ::testing::TestParamInfo<AudienceCase>& info) { return std::string(info.param.name); });

TEST_F(SocialRewardScreenTest, AVideoLoadedOnTheMapBringsTheEntryAtOnce) {
    loaded = false;
    Progress(60);
    LoadMap();
    Wait(0.5f);
    EXPECT_FALSE(EntryShown());
    loaded = true;
    RewardedVideoAds::OnAdLoaded.Invoke();
    EXPECT_TRUE(EntryShown());
}

TEST_F(SocialRewardScreenTest, ALivesEntryWaitsUntilThePlayerIsShortOfLives) {
    Progress(60);
    LoadMap();
    ItemManager::Lifes = 3;
    FreeSocialRewardsButton* entry = LivesEntry();
    EXPECT_FALSE(entry->content->activeSelf());
    ItemManager::Lifes = 2;
    entry->Refresh();
    EXPECT_TRUE(entry->content->activeSelf());
    ItemManager::Instance()->SetInfinite(30.0f);
    entry->Refresh();
    EXPECT_FALSE(entry->content->activeSelf());
}

TEST_F(SocialRewardScreenTest, AWatchedVideoBringsACardWhoseTapPaysTheCoins) {
    Progress(60);
    // As the launch does: the login reward's timer exists from the first start and is due a day later.
    Zorv::ZorvSocialRewarder::Instance()->Initialize();
    LoadMap();
    Wait(1.0f);
    ASSERT_TRUE(EntryShown());
    Shot("map-reward-buttons");
    Tap(OnScreen("FreeRewards/FreeRewardsButton"));
    Wait(0.6f);
    ASSERT_TRUE(SocialRewardsUI::HasInstance());
    SocialRewardActionButton* video = Row(RewardAction::WATCH_VIDEO);
    ASSERT_NE(video, nullptr);
    // Only the video can be rewarded here: no social-network login on the desktop, the login reward not due yet.
    EXPECT_TRUE(video->gameObject()->activeSelf());
    for (RewardAction action : {RewardAction::FB_LOGIN, RewardAction::FB_INVITE, RewardAction::FB_POST}) {
        EXPECT_FALSE(Row(action)->gameObject()->activeSelf());
    }
    ASSERT_TRUE(video->reward.has_value());
    const int coins = video->reward->quantity;
    EXPECT_TRUE(coins == 1 || coins == 2) << coins;
    EXPECT_EQ(video->rewardQuantity->Get(), std::to_string(coins) + "x");

    Tap(video->gameObject());
    Wait(1.5f);
    EXPECT_EQ(placements, (std::vector<std::string>{"ShareScreen"}));
    auto* card = OnScreen("RewardScreens/SocialRewardsUI/SocialRewardsPanel/Window/Cards/SocialRewardCard");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->activeSelf());
    Shot("free-rewards");
    const int gems = map_test::OwnedGems();
    engine::Ref<engine::GameObject> cardRef(card);
    Tap(card);
    Wait(3.0f);
    EXPECT_EQ(map_test::OwnedGems(), gems + coins);
    EXPECT_FALSE(cardRef);
}

/// The lives entry of the life shop, which every scene keeps (null before the shop is built).
engine::GameObject* LifeShopEntry() {
    engine::GameObject* shop = engine::GameObject::Find("PopupCanvas");
    engine::Transform* found =
        shop != nullptr ? shop->transform()->Find("LifeShop/Window/FreeLives/FreeRewardsButton") : nullptr;
    return found != nullptr ? found->gameObject() : nullptr;
}

TEST_F(SocialRewardScreenTest, TheLifeShopOpensTheLivesScreenWhileThePlayerIsShortOfLives) {
    Progress(60);
    LoadMap();
    ItemManager::Lifes = 4;
    PopupCanvas::Show(PopupCanvas::PopupType::LIFE_SHOP);
    Wait(0.6f);
    ASSERT_NE(LifeShopEntry(), nullptr);
    EXPECT_FALSE(LifeShopEntry()->activeInHierarchy()) << "four lives are not short";
    PopupCanvas::Instance()->HideAll();
    Wait(0.6f);

    ItemManager::Lifes = 0;
    PopupCanvas::Show(PopupCanvas::PopupType::LIFE_SHOP);
    Wait(0.6f);
    ASSERT_TRUE(LifeShopEntry()->activeInHierarchy());
    Shot("life-shop-free-lives");
    Tap(LifeShopEntry());
    Wait(0.6f);
    EXPECT_FALSE(engine::GameObject::Find("PopupCanvas")->transform()->Find("LifeShop")->gameObject()->activeSelf())
        << "the life shop steps aside for the screen";
    SocialRewardActionButton* video = Row(RewardAction::WATCH_VIDEO);
    ASSERT_TRUE(video->reward.has_value());
    EXPECT_EQ(video->reward->type, RewardType::LIFE);
    Shot("free-lives");
}

TEST_F(SocialRewardScreenTest, OverTheHomeScreenTheLifeShopOffersNoFreeLives) {
    Progress(60);
    Zorv::ZorvSocialRewarder::Instance()->Initialize();
    // The map builds the free-rewards screen and leaves the kept life shop behind for the home screen.
    LoadMap();
    Wait(0.5f);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::HOME));
    Wait(0.5f);
    ASSERT_FALSE(SocialRewardsUI::HasInstance());
    ASSERT_TRUE(Zorv::ZorvSocialRewarder::Instance()->IsRewardsAvailable()) << "a reward could be earned";
    ItemManager::Lifes = 0;
    PopupCanvas::Show(PopupCanvas::PopupType::LIFE_SHOP);
    Wait(0.6f);
    ASSERT_NE(LifeShopEntry(), nullptr);
    EXPECT_FALSE(LifeShopEntry()->activeInHierarchy()) << "the screen it would open is not built here";
}

TEST_F(SocialRewardScreenTest, TheLivesScreenOffersOneLifeForAVideo) {
    Progress(60);
    LoadMap();
    SocialRewardsUI::Instance()->Show(RewardType::LIFE);
    Wait(0.6f);
    SocialRewardActionButton* video = Row(RewardAction::WATCH_VIDEO);
    ASSERT_TRUE(video->reward.has_value());
    EXPECT_EQ(video->reward->type, RewardType::LIFE);
    EXPECT_EQ(video->rewardQuantity->Get(), "1x");
    EXPECT_EQ(Row(RewardAction::FB_LOGIN)->MyLifeRewards(), 6);
}

}  // namespace
}  // namespace rewards_test
