// A bonus level's top panel (its clock, its reward counters and the pictures that fly to them) and the level's
// music.
#include "gamescene/GameSceneTestSupport.h"

#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Scene/BonusTopPanel.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneLayout.h"
#include "Orbline/Scripts/Gameplay/Scene/LevelMusic.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/Music/BgMusicManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gamescene_test {
namespace {

class GameSceneBonusTest : public GameSceneTest {
protected:
    static BonusTopPanel* Panel() { return engine::FindObjectOfType<BonusTopPanel>(); }
    static bool Shown(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go != nullptr && go->activeInHierarchy();
    }
    /// A reward bubble of `special` bursting at `world`, as the board reports it.
    void Burst(int special, BoardVec2 world) {
        Rules().OnRewardBubbleBurst(special, world);
        Level()->DispatchEvents();
    }
};

TEST_F(GameSceneBonusTest, ABonusLevelShowsItsClockAndCountersInPlaceOfTheLevelPanel) {
    BonusLevelManager::IsBonusLevelActive = true;
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    host->Step(2);
    EXPECT_FALSE(Shown("GameCanvas/Column/TopPanel"));
    ASSERT_TRUE(Shown("GameCanvas/Column/BonusHud/BonusTopPanel"));
    EXPECT_EQ(Panel()->ShownCoins(), "0");
    EXPECT_EQ(Panel()->ShownBoosters(), "0");
    const int started = static_cast<int>(Rules().BonusTimeLeft());
    EXPECT_EQ(Panel()->ShownTime(), "01:" + std::to_string(started - 60));

    // Ten seconds of play drain the clock.
    host->Step(600);
    const float left = Rules().BonusTimeLeft();
    EXPECT_NEAR(Panel()->ShownFill(), left / 90.0f, 0.01f);
    EXPECT_EQ(Panel()->ShownTime(), "01:" + std::to_string(static_cast<int>(left) - 60));

    // Rewards: the count changes when the picture has arrived, not before.
    struct Case {
        int special;
        std::string coins, boosters;
    };
    for (const Case& c : {Case{BubbleSpecialIds::BONUS_COIN, "1", "0"}, Case{BubbleSpecialIds::BONUS_COIN, "2", "0"},
                          Case{BubbleSpecialIds::BONUS_BOOSTER, "2", "1"}}) {
        SCOPED_TRACE(c.special);
        Burst(c.special, {0.5f, 1.0f});
        EXPECT_EQ(Panel()->flying(), 1);
        ASSERT_TRUE(StepUntil([] { return Panel()->flying() == 0; }, 60));
        EXPECT_EQ(Panel()->ShownCoins(), c.coins);
        EXPECT_EQ(Panel()->ShownBoosters(), c.boosters);
    }
    // A time bubble: two more seconds on the clock, the booster count untouched.
    const float before = Rules().BonusTimeLeft();
    Burst(BubbleSpecialIds::BONUS_TIME, {-0.5f, 1.0f});
    ASSERT_TRUE(StepUntil([] { return Panel()->flying() == 0; }, 60));
    EXPECT_NEAR(Rules().BonusTimeLeft(), before + 2.0f - 0.5f, 0.1f);
    EXPECT_EQ(Panel()->ShownBoosters(), "1");

    // The screen as the player sees it: a picture on its way to the coin counter.
    Burst(BubbleSpecialIds::BONUS_COIN, {1.2f, 0.6f});
    host->Step(12);
    EXPECT_TRUE(Screenshot("game-bonus.png"));
}

TEST_F(GameSceneBonusTest, TheBonusPanelMeetsTheCeilingLikeTheLevelPanelFrom4by3To21by9) {
    for (auto [w, h] : {std::pair{720, 960}, std::pair{450, 1050}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        UseScreen(w, h);
        BonusLevelManager::IsBonusLevelActive = true;
        OpenLevel(kWinLevel);
        ASSERT_TRUE(WaitForShot());
        host->Step(20);
        const engine::Rect bonus =
            engine::RectTransform::Of(engine::GameObject::Find("GameCanvas/Column/BonusHud/BonusTopPanel"))->WorldRect();
        const engine::Vec2 ceiling = ScreenOf({0.0f, GameSceneLayout::TOP_PANEL_EDGE});
        EXPECT_NEAR(bonus.y, ceiling.y, 2.0f) << "the panel's lower edge on the ceiling line";
        EXPECT_GE(bonus.y + bonus.height, static_cast<float>(h) - 0.5f) << "no gap above";
    }
}

TEST_F(GameSceneBonusTest, TheLevelPlaysItsRegionsTrackThroughTheBackgroundMusic) {
    OpenLevel(kWinLevel);
    host->Step(3);
    ASSERT_TRUE(BgMusicManager::HasInstance()) << "the game scene makes the player when it is the first to need one";
    EXPECT_EQ(LevelMusic::lastPlayed, LevelMusic::ClipName(kWinLevel));
    // Past the cross-fade's switch the player holds the level's track.
    host->Step(90);
    ASSERT_NE(BgMusicManager::Instance()->prevClip, nullptr);
    EXPECT_NE(BgMusicManager::Instance()->prevClip->Name().find(LevelMusic::ClipName(kWinLevel)), std::string::npos);
    EXPECT_EQ(LevelMusic::ClipName(0), LevelMusic::ClipName(1)) << "a bonus level plays the first region's track";
}

}  // namespace
}  // namespace gamescene_test
