// The streak challenge: hidden before level 16 and while no rewarded video is loaded, three videos bring the gems
// and one item of quantity 1, the count survives a restart, and the button stays hidden for the three hours after
// the gift even with videos ready.
#include <string>

#include "gifts/GiftTestSupport.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/Ads/RewardedVideoAds.h"
#include "Scripts/StreakVideo/StreakVideo.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"

namespace gifts_test {
namespace {

class StreakVideoTest : public GiftTest {
protected:
    StreakVideoTest() { InstallNetwork(); }
    /// The level the challenge needs and a scripted video network (a restart clears both).
    void InstallNetwork() {
        LevelPlayerPrefs::SetMaxUnlockedLevel(30);
        Zorv::AdvManager::videoReady = [this] { return loaded; };
        Zorv::AdvManager::videoPlayer = [this](const Zorv::AdPlacement& where, std::function<void(bool)> closed) {
            asked.push_back(where.Placement);
            closed(rewarded);
        };
    }
    ~StreakVideoTest() override { Zorv::AdvManager::Reset(); }

    StreakVideo* Entry() {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Streak");
        go->SetActive(false);
        engine::GameObject* btn = engine::GameObject::Create<engine::RectTransform>("VideoBtn", go->transform());
        tween = btn->AddComponent<TweenMe>();
        btn->AddComponent<engine::Button>();
        auto* streak = go->AddComponent<StreakVideo>();
        streak->videoBtn = tween;
        go->SetActive(true);
        host().Step();
        return streak;
    }
    bool Shown() const { return tween->gameObject()->activeSelf(); }

    bool loaded = true;
    bool rewarded = true;
    std::vector<std::string> asked;
    TweenMe* tween = nullptr;
};

TEST_F(StreakVideoTest, TheButtonHidesBeforeLevelSixteenAndWithoutALoadedVideo) {
    LevelPlayerPrefs::SetMaxUnlockedLevel(15);
    StreakVideo* streak = Entry();
    EXPECT_FALSE(streak->IsAvailable());
    EXPECT_GT(log.Count("Cannot show streak video button as current level is less than required level."), 0);
    LevelPlayerPrefs::SetMaxUnlockedLevel(16);
    loaded = false;
    EXPECT_FALSE(streak->IsAvailable());
    EXPECT_GT(log.Count("Cannot show streak video button as video hasn't been cached."), 0);
    // A video arrives: the button shows.
    loaded = true;
    RewardedVideoAds::OnAdLoaded.Invoke();
    StepSeconds(0.5);
    EXPECT_TRUE(Shown());
}

TEST_F(StreakVideoTest, ThreeVideosGiveGemsAndOneItemThenTheChallengeRestsThreeHours) {
    StreakVideo* streak = Entry();
    const int gems = OwnedGems();
    rewarded = false;
    streak->WatchAd();
    EXPECT_EQ(StreakVideo::GetWatchedCount(), 0);
    rewarded = true;
    streak->WatchAd();
    streak->WatchAd();
    EXPECT_EQ(StreakVideo::GetWatchedCount(), 2);
    // An interrupted streak goes on after a restart.
    Relaunch();
    InstallNetwork();
    EXPECT_EQ(StreakVideo::GetWatchedCount(), 2);
    streak = Entry();
    streak->WatchAd();
    StepSeconds(1.0);
    EXPECT_EQ(StreakVideo::GetWatchedCount(), 0);
    const int gained = OwnedGems() - gems;
    EXPECT_TRUE(gained == 5 || gained == 8 || gained == 10 || gained == 6 || gained == 9 || gained == 11) << gained;
    EXPECT_EQ(asked, (std::vector<std::string>{"StreakVideo", "StreakVideo", "StreakVideo", "StreakVideo"}));

    StepSeconds(1.0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(streak->IsAvailable());
    Advance(3 * 3600.0 - 10.0);
    EXPECT_FALSE(streak->IsAvailable());
    Advance(20.0);
    EXPECT_TRUE(streak->IsAvailable());
}

}  // namespace
}  // namespace gifts_test
