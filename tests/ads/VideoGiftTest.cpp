// The map's video gift and its pre-roll panel: the panel made once and reused, its toggle deciding whether the next
// tap shows it again, the gems given through the gift screen a second after the video closed with a new amount
// offered, the button hidden when no video is ready; and the inert tracking controller and ad-ids asset.
#include <set>

#include "Scenes/GiftScreen.h"
#include "Scripts/Ads/AdvertisingIdentifierController.h"
#include "Scripts/Ads/RewardVideoGiftButton.h"
#include "Scripts/Ads/VideoGiftSlot.h"
#include "Scripts/Ads/ZorvGoogleMobileAdsSettings.h"
#include "Scripts/AppConfig.h"
#include "Scripts/GiftManager.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ads/AdTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/DesktopAds.h"

namespace ads_test {
namespace {

// Drives the map's gift button through tap, optional pre-roll panel, sandbox video and delayed gem
// award, without a real map scene. The constructor builds the canvas, the gift screen and the
// button in that order, with level 20 and a ready video already in place, so a test starts with
// the gift on offer. Tests then call the click handlers directly and step time by hand; the
// sandbox's trace, the saved pre-roll setting and the gem count show the outcome.
class VideoGiftTest : public AdTest {
protected:
    VideoGiftTest() {
        ItemManager::Instance();
        GiftManager::Instance();
        VideoGiftSlot::RegisterPrefabs();
        canvas = UiBuilder::CreateCanvas("MapUI", engine::Canvas::DEFAULT_LAYER, 0)->transform();
        auto* gems = UiBuilder::Rect("Gems", canvas, {1.0f, 1.0f}, {0.5f, 0.5f}, {-100.0f, -60.0f}, {80.0f, 80.0f});
        auto* lives = UiBuilder::Rect("Lives", canvas, {0.0f, 1.0f}, {0.5f, 0.5f}, {100.0f, -60.0f}, {80.0f, 80.0f});
        GiftScreen::Build(canvas, gems, lives);
        ReachLevel(20);
        // The tests' waits rest on this length: a video asked for at 0 s closes at about 1 s, and
        // its gems follow at about 2 s.
        sandbox->watchSeconds = 1.0f;
        sandbox->MakeReady(AdKind::Rewarded);
        slot = VideoGiftSlot::BuildMapButton(canvas);
        host().Step(2);
        button = slot->button.get();
    }
    // Counts by name among the canvas's direct children, each match adding 1, so a second panel
    // made by a later tap would show as 2.
    int PreRolls() const {
        int n = 0;
        for (int i = 0; i < canvas->childCount(); ++i) n += canvas->GetChild(i)->gameObject()->name() == "RewardedVideoPreRoll";
        return n;
    }
    RewardedVideoPreRoll* PreRoll() const { return button->preRoll.get(); }
    // Adds the pending gems to the balance, so an award counts from the moment it is given,
    // whichever of the two holds it.
    static int Gems() { return ItemManager::Gems + ItemManager::Instance()->PendingGems(); }

    engine::Transform* canvas = nullptr;
    VideoGiftSlot* slot = nullptr;
    RewardVideoGiftButton* button = nullptr;
};

TEST_F(VideoGiftTest, ThePreRollIsMadeOnceAndItsToggleDecidesWhetherItShowsAgain) {
    ASSERT_TRUE(button->gameObject()->activeSelf()) << "a ready video offers the gift";
    // Switched to "show again" before the video: the panel keeps coming.
    button->OnClick();
    ASSERT_NE(PreRoll(), nullptr);
    EXPECT_TRUE(PreRoll()->IsShown());
    EXPECT_FALSE(Shown(AdKind::Rewarded)) << "the panel comes first";
    // Must come before the video button: that click settles the saved setting, and with the switch
    // untouched it would turn the panel off for the next tap.
    PreRoll()->DontShowPreRoll(false);
    PreRoll()->VideoAdButtonClick();
    EXPECT_TRUE(Shown(AdKind::Rewarded));
    EXPECT_TRUE(Zorv::ZorvSetting::Instance()->userSetting()->rewardedPreRoll);
    StepSeconds(2.5);

    sandbox->MakeReady(AdKind::Rewarded);
    // Shown by hand because a used button stays hidden for the rest of the visit, even with
    // another video ready.
    button->gameObject()->SetActive(true);
    // The first video is still in the trace; without this the check after the second tap would see
    // it.
    sandbox->trace.clear();
    button->OnClick();
    EXPECT_EQ(PreRolls(), 1) << "the second tap reuses the panel";
    EXPECT_TRUE(PreRoll()->IsShown());
    EXPECT_FALSE(Shown(AdKind::Rewarded));
}

TEST_F(VideoGiftTest, AVideoStartedWithoutTouchingTheSwitchGoesStraightToTheVideoNextTime) {
    button->OnClick();
    ASSERT_NE(PreRoll(), nullptr);
    PreRoll()->VideoAdButtonClick();
    EXPECT_FALSE(Zorv::ZorvSetting::Instance()->userSetting()->rewardedPreRoll);
    StepSeconds(2.5);
    sandbox->MakeReady(AdKind::Rewarded);
    button->gameObject()->SetActive(true);
    sandbox->trace.clear();
    button->OnClick();
    EXPECT_TRUE(Shown(AdKind::Rewarded)) << "straight to the video";
    EXPECT_FALSE(PreRoll()->IsShown());
}

TEST_F(VideoGiftTest, AWatchedVideoGivesTheOfferedGemsAndOffersANewAmountFromTheTable) {
    // With the panel switched off, the tap below asks for the video at once.
    Zorv::ZorvSetting::Instance()->userSetting()->rewardedPreRoll = false;
    const std::set<int> table(AppConfig::GoldGiftRewardedVideo.begin(), AppConfig::GoldGiftRewardedVideo.end());
    const int before = Gems();
    // Read before the tap, because the button holds a newly drawn amount once the award is made.
    const int offered = button->gemsToAward;
    EXPECT_TRUE(table.count(offered));
    button->OnClick();
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "hidden once the video is asked for";
    // Lands between the two events: the video closes at about 1 s and the gems are due at about 2
    // s, so 1.5 s must still show the old count.
    StepSeconds(1.5);
    EXPECT_EQ(Gems(), before) << "paid a second after the close, not at it";
    StepSeconds(4.0);
    EXPECT_EQ(Gems(), before + offered);
    EXPECT_TRUE(table.count(button->gemsToAward));
    sandbox->MakeReady(AdKind::Rewarded);
    StepSeconds(0.1);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "used in this visit: back at the next one";
}

TEST_F(VideoGiftTest, WithoutAReadyVideoOrBelowItsLevelTheMapOffersNoGift) {
    platform::Ads::SetCurrent(std::make_shared<platform::DesktopAds>());
    slot->Refresh();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // The sandbox still has its video ready, so at level 15 only the level can hide the button.
    platform::Ads::SetCurrent(sandbox);
    ReachLevel(15);
    slot->Refresh();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    ReachLevel(16);
    Spend(0, 100.0f);  // premium players are never asked to watch
    slot->Refresh();
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(AdTest, TheTrackingControllerAndTheAdIdsAssetAnswerTheirFixedDefaults) {
    AdvertisingIdentifierController* tracking = AdvertisingIdentifierController::Instance();
    tracking->Initialize();
    EXPECT_EQ(tracking->gameObject()->name(), "ATTrackingManager");
    EXPECT_TRUE(tracking->IsTrackingStatusNotKnown());
    EXPECT_FALSE(tracking->IsTrackingEnabledByUser());
    EXPECT_TRUE(tracking->GetIDFA().empty());
    bool completed = false;
    tracking->RequestIDFAConsent([&] { completed = true; });
    EXPECT_FALSE(completed);
    const struct {
        const char* text;
        // The major version is the number before the first dot: 14.2 gives 14, and a bare 17 gives
        // 17. Text that does not start with a number, empty text included, gives 0.
        int major;
    } versions[] = {{"14.2", 14}, {"17", 17}, {"", 0}, {"x.1", 0}};
    for (const auto& v : versions) EXPECT_EQ(AdvertisingIdentifierController::GetVersion(v.text), v.major) << v.text;

    ZorvGoogleMobileAdsSettings::Reload();
    ZorvGoogleMobileAdsSettings& ids = ZorvGoogleMobileAdsSettings::Instance();
    EXPECT_TRUE(ids.GetAppID().empty());
    EXPECT_TRUE(ids.GetRewardedVideoID().empty());
    ids.AddDevice(GMATestDevice{});
    ids.RemoveDevice(GMATestDevice{});
    EXPECT_TRUE(ids.testDevices.empty());
}

}  // namespace
}  // namespace ads_test
