// The bonus level on the map as a player meets it: the button's countdown and "Ready", a pre-roll whose Play stays
// locked until the wait has passed, a bonus level played from it whose counted rewards wait on the map after it, and
// the collect screen that pays them once (gems and each booster kind) and goes. Also the pre-roll's notification
// switch and the spacing of the screens' reward rows by screen shape.
#include <string>

#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Scripts/BonusLevel/BonusButton.h"
#include "Scripts/BonusLevel/BonusLevelNotificationToggleButton.h"
#include "Scripts/BonusLevel/BonusPreRollUI.h"
#include "Scripts/BonusLevel/BonusUIController.h"
#include "Scripts/BonusLevel/CollectBonusRewardUI.h"
#include "Scripts/BonusLevel/CollectLevelRewardButton.h"
#include "Scripts/BonusLevel/ResolutionSpacing.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/BoostManager.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/MapTestSupport.h"
#include "support/ParamNames.h"

namespace piggy_test {
namespace {

using Gift = GiftManager::GiftType;

// The fixture plays the bonus level through real scenes: a test sets the stored wait and the
// uncollected rewards, loads the map, then clicks its way through the screens. WaitLeft and
// Pending belong before LoadMap, since the map decides from that state whether to open the collect
// screen. The screens are looked up afresh on each call, so a null result means that the screen
// isn't there at that moment. Rewards live in the manager and its store rather than in a screen,
// so they last through scene changes.
class BonusLevelScreensTest : public map_test::MapTest {
protected:
    BonusLevelScreensTest() {
        // The launch brings up the throttled ticks that the button and the pre-roll run on.
        Zorv::ZorvUpdateManager::Instance()->Initialize();
        Progress(40, 2);
    }

    static BonusLevelManager* Bonus() { return BonusLevelManager::Instance(); }
    static BonusButton* Button() { return engine::FindObjectOfType<BonusButton>(); }
    static BonusPreRollUI* PreRoll() { return engine::FindObjectOfType<BonusPreRollUI>(); }
    static CollectBonusRewardUI* Collect() { return engine::FindObjectOfType<CollectBonusRewardUI>(); }
    // Follows the button without a check, so a test first has to load the map and let the button
    // appear.
    static std::string ButtonText() { return Button()->timerText->Get(); }
    /// The wait as if `seconds` of it were left when the game started.
    static void WaitLeft(float seconds) {
        // The store is written first because Initialize takes the remaining wait from it.
        engine::ObscuredPrefs::SetFloat(BonusLevelManager::PLAY_TIME_REMAINING_KEY, seconds);
        Bonus()->Initialize();
    }
    // Replaces what is uncollected, both in memory and in the store, instead of adding to it.
    static void Pending(std::vector<GiftManager::GiftReward> rewards) {
        Bonus()->bonusLevelRewards = std::move(rewards);
        Bonus()->SaveRewards();
    }
    std::string Picture(const std::string& name) {
        const std::string path = (testsupport::ArtifactDir("screens") / (name + ".png")).string();
        EXPECT_TRUE(host.SaveScreenshot(path)) << path;
        return path;
    }
    // A hidden or unassigned group reads "-", which keeps it distinct from a visible group that
    // shows a number.
    static std::string Shown(const CollectBonusRewardUI::Group& g) {
        return g.root && g.root->activeSelf() ? g.countTxt->text() : std::string("-");
    }
};

TEST_F(BonusLevelScreensTest, ThePreRollsPlayWaitsForTheBonusLevelAndTheButtonCountsDownToIt) {
    WaitLeft(65.0f);
    LoadMap();
    Wait(1.2f);
    ASSERT_NE(Button(), nullptr);
    // 65 s less the 1.2 s waited leaves about 63.8 s. The countdown drops the fraction, giving
    // 01:03.
    EXPECT_EQ(ButtonText(), "01:03");
    Button()->FireClick();
    Wait(0.6f);
    ASSERT_NE(PreRoll(), nullptr);
    EXPECT_FALSE(PreRoll()->PlayEnabled());
    EXPECT_TRUE(PreRoll()->purchasePlay->activeSelf());
    Picture("map-bonus-preroll-waiting");
    // Play refused: nothing starts.
    EXPECT_FALSE(BonusUIController::Instance()->PlayBonusLevel());
    EXPECT_FALSE(BonusLevelManager::IsBonusLevelActive);

    // With the 1.8 s already spent, this takes the wait past its 65 s. The pre-roll stays open
    // meanwhile, so it must unlock by its own ticks and not by being opened again.
    Wait(65.0f);
    EXPECT_EQ(ButtonText(), "Ready");
    EXPECT_TRUE(PreRoll()->PlayEnabled());
    EXPECT_EQ(PreRoll()->timerTxt->Get(), "Ready");
    Picture("map-bonus-preroll");
}

TEST_F(BonusLevelScreensTest, ABonusLevelPlayedFromThePreRollLeavesItsRewardsToCollectOnTheMap) {
    WaitLeft(0.0f);
    Pending({{Gift::GEMS, 2}});
    LoadMap();
    Wait(1.0f);
    // Rewards of an earlier bonus level wait: the collect screen opens with the map; it may wait a little longer.
    ASSERT_NE(Collect(), nullptr);
    // Removing the screen without pressing its button leaves the 2 gems uncollected. They have to
    // come back in the total after the level.
    engine::Object::Destroy(Collect()->gameObject());
    Wait(0.1f);

    Button()->FireClick();
    Wait(0.6f);
    ASSERT_TRUE(PreRoll()->PlayEnabled());
    PreRoll()->PlayBonusLevel();
    EXPECT_TRUE(BonusLevelManager::IsBonusLevelActive);
    // Starting the level begins the next full wait at once, before anything has been played or
    // collected.
    EXPECT_NEAR(Bonus()->GetRemainingSeconds(), AppConfig::GetBonusLevelTime(), 0.1f);
    ASSERT_TRUE(WaitUntil([] { return engine::SceneManager::ActiveSceneIndex() == SceneList::GAME; }, 5.0f));
    // The scene becomes active before the gameplay is ready, and the component can exist while its
    // rules are still null. Both are awaited before the rules are used.
    ASSERT_TRUE(WaitUntil([] { return GameplayControllerComponent::HasInstance() &&
                                      GameplayControllerComponent::Instance()->rules() != nullptr; }, 5.0f));
    GameplayController* rules = GameplayControllerComponent::Instance()->rules();
    // Three coin bubbles and one booster bubble are reported straight to the rules, so no shots
    // have to be aimed. Each burst counts as one reward.
    for (int special : {BubbleSpecialIds::BONUS_COIN, BubbleSpecialIds::BONUS_COIN, BubbleSpecialIds::BONUS_COIN,
                        BubbleSpecialIds::BONUS_BOOSTER}) {
        rules->OnRewardBubbleBurst(special, {0.0f, 1.0f});
    }
    // The kind is noted while the level is still running, because the expected booster isn't fixed
    // by the test and is needed again after the collection.
    const Gift kind = Bonus()->SelectedBoosterGift;
    // The player quits the bonus level for the map: what it counted is kept with what was waiting.
    GameSceneController::Instance()->QuitAndGoHome();
    ASSERT_TRUE(WaitUntil([] { return engine::SceneManager::ActiveSceneIndex() == SceneList::MAP; }, 5.0f));
    Wait(1.0f);
    EXPECT_FALSE(BonusLevelManager::IsBonusLevelActive);
    ASSERT_NE(Collect(), nullptr);
    // 2 gems left from before plus 3 coins counted in this level make 5. The single booster fills
    // the second group, so two groups are in use.
    EXPECT_EQ(Shown(Collect()->coinGroup), "5");
    EXPECT_EQ(Shown(Collect()->boosterGroups[0]), "1");
    EXPECT_EQ(Collect()->filledGroups, 2);
    Picture("map-bonus-collect");

    // Both balances are read before the tap, so the checks at the end measure only what this
    // collection pays.
    const int gemsBefore = map_test::OwnedGems();
    const int boostersBefore = BoostManager::Instance()->GetBoostCount(*GiftManager::BoosterOf(kind));
    auto* collect = engine::FindObjectOfType<CollectLevelRewardButton>();
    ASSERT_NE(collect, nullptr);
    collect->FireClick();
    // Calling OnClick directly gets round whatever the button does to block a repeated click, so
    // the handler itself has to pay only once.
    collect->OnClick();  // a second tap pays nothing more
    // The pending rewards leave memory and store at the tap, while the screen is still up. The
    // balances are compared only after the screen has gone.
    EXPECT_FALSE(Bonus()->IsRewardAvaialable());
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey(BonusLevelManager::PP_KEY_PENDING_GIFTS));
    ASSERT_TRUE(WaitUntil([] { return Collect() == nullptr; }, 6.0f));
    EXPECT_EQ(map_test::OwnedGems(), gemsBefore + 5);
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(*GiftManager::BoosterOf(kind)), boostersBefore + 1);
}

TEST_F(BonusLevelScreensTest, BoostersAloneLeaveTheCoinGroupAsItIsAndEachKindHasItsGroup) {
    // With 100 s still to wait the bonus level can't be played, but earlier rewards can be
    // collected all the same.
    WaitLeft(100.0f);
    Pending({{Gift::BOMB, 2}, {Gift::FIREBALL, 1}});
    LoadMap();
    Wait(1.0f);
    ASSERT_NE(Collect(), nullptr);
    EXPECT_EQ(Shown(Collect()->coinGroup), "-");
    // Booster groups are filled in the order of the rewards: 2 bombs in the first, 1 fireball in
    // the second, and the third stays hidden.
    EXPECT_EQ(Shown(Collect()->boosterGroups[0]), "2");
    EXPECT_EQ(Shown(Collect()->boosterGroups[1]), "1");
    EXPECT_EQ(Shown(Collect()->boosterGroups[2]), "-");
}

TEST_F(BonusLevelScreensTest, TheNotificationSwitchFollowsAndWritesTheUserSetting) {
    Zorv::ZorvSetting::Instance()->Initialize();
    ASSERT_TRUE(Zorv::ZorvSetting::HasUserSetting());
    // Switched off before the map loads, so the toggle has to take its state from the setting when
    // it appears. The click then has to change both the toggle and the setting.
    Zorv::ZorvSetting::Instance()->userSetting()->bonusLevelNotificationOn = false;
    WaitLeft(100.0f);
    LoadMap();
    Wait(1.0f);
    Button()->FireClick();
    Wait(0.6f);
    auto* toggle = engine::FindObjectOfType<BonusLevelNotificationToggleButton>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isOn);
    toggle->FireClick();
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(Zorv::ZorvSetting::Instance()->userSetting()->bonusLevelNotificationOn);
}

// One screen shape with the spacing expected for it. The name goes to GoogleTest unchanged, so it
// may contain only letters and digits.
struct SpacingCase {
    float aspect;
    bool grid;
    engine::Vec2 spacing;
    const char* name;
};

class ResolutionSpacingTest : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(ResolutionSpacingTest, NarrowScreensTakeTheSmallSpacing) {
    ResolutionSpacing layout;
    layout.isGridLayout = GetParam().grid;
    // All four numbers differ, so a mix-up of axes or of the small and large spacing would show.
    layout.minSpacing = {10.0f, 12.0f};
    layout.maxSpacing = {30.0f, 36.0f};
    const engine::Vec2 got = layout.SpacingFor(GetParam().aspect);
    EXPECT_FLOAT_EQ(got.x, GetParam().spacing.x);
    EXPECT_FLOAT_EQ(got.y, GetParam().spacing.y);
}

// An aspect of 0.74 already takes the large spacing, so the boundary belongs to the wide side. A
// row uses the horizontal part alone and leaves y at 0, while a grid uses both.
INSTANTIATE_TEST_SUITE_P(Shapes, ResolutionSpacingTest,
                         ::testing::Values(SpacingCase{0.5f, false, {10.0f, 0.0f}, "NarrowRow"},
                                           SpacingCase{0.74f, false, {30.0f, 0.0f}, "AtTheThresholdRow"},
                                           SpacingCase{0.5f, true, {10.0f, 12.0f}, "NarrowGrid"},
                                           SpacingCase{0.8f, true, {30.0f, 36.0f}, "WideGrid"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace piggy_test
