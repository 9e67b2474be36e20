// The streak challenge as the player meets it on the map: the entry shows once a video is loaded, its panel counts
// the videos watched with one lit mark each, the Watch button plays the next video and closes the panel, and the
// third video brings the gift and hides the entry for the rest.
#include <functional>
#include <string>

#include "rewards/RewardScreensSupport.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/Ads/RewardedVideoAds.h"
#include "Scripts/StreakVideo/StreakVideo.h"
#include "Scripts/StreakVideo/StreakVideoPopup.h"
#include "engine/ui/Image.h"

namespace rewards_test {
namespace {

class StreakVideoScreenTest : public RewardScreensTest {
protected:
    StreakVideoScreenTest() {
        Zorv::AdvManager::videoReady = [this] { return loaded; };
        Zorv::AdvManager::videoPlayer = [this](const Zorv::AdPlacement&, std::function<void(bool)> closed) {
            ++played;
            closed(true);
        };
    }
    ~StreakVideoScreenTest() override { Zorv::AdvManager::Reset(); }

    StreakVideoPopup* Open() {
        Tap(OnScreen("StreakVideo/StreakVideoButton"));
        Wait(0.6f);
        engine::GameObject* panel = OnScreen("RewardScreens/StreakVideoMainPanel");
        return panel != nullptr ? panel->GetComponent<StreakVideoPopup>() : nullptr;
    }
    static int Lit(const StreakVideoPopup* popup) {
        int lit = 0;
        for (const auto& mark : popup->marks) lit += mark->color() == engine::Color::white() ? 1 : 0;
        return lit;
    }
    bool EntryShown() { return OnScreen("StreakVideo/StreakVideoButton")->activeSelf(); }

    bool loaded = true;
    int played = 0;
};

TEST_F(StreakVideoScreenTest, WithoutALoadedVideoTheEntryStaysHidden) {
    loaded = false;
    Progress(20);
    LoadMap();
    Wait(0.5f);
    EXPECT_FALSE(EntryShown());
    loaded = true;
    RewardedVideoAds::OnAdLoaded.Invoke();
    Wait(0.5f);
    EXPECT_TRUE(EntryShown());
}

TEST_F(StreakVideoScreenTest, EachWatchedVideoLightsAMarkAndTheThirdBringsTheGift) {
    Progress(20);
    LoadMap();
    Wait(0.5f);
    ASSERT_TRUE(EntryShown());
    StreakVideoPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->countText->Get(), "0/3 Watched");
    EXPECT_EQ(popup->DescriptionText->Get(), "Watch 3 ads to earn a premium reward");
    EXPECT_EQ(Lit(popup), 0);

    Tap(popup->watchAdBtn->gameObject());
    Wait(0.6f);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(StreakVideo::GetWatchedCount(), 1);
    // The panel went with its close; the next opening makes a new one that shows the streak so far.
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->countText->Get(), "1/3 Watched");
    EXPECT_EQ(Lit(popup), 1);
    Shot("streak-video");

    const int gems = map_test::OwnedGems();
    Tap(popup->watchAdBtn->gameObject());
    Wait(0.6f);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    Tap(popup->watchAdBtn->gameObject());
    Wait(3.0f);
    EXPECT_EQ(played, 3);
    EXPECT_EQ(StreakVideo::GetWatchedCount(), 0);
    EXPECT_GE(map_test::OwnedGems() - gems, 5);
    EXPECT_FALSE(EntryShown());
}

}  // namespace
}  // namespace rewards_test
