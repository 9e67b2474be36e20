// The level's guide for first encounters: level 1's aim tutorial deals colours 1 and 2 and stops time, level 4's
// swap tutorial ends on the first swap with time running, level 12 shows the new-bubble card, a booster's
// tutorial pauses play without stopping time and never starts a time stop it did not make.
#include "gamescene/GameSceneTestSupport.h"

#include "Orbline/Scripts/Gameplay/Scene/NewBallHelper.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "ZorvLib/Lib/Singletons/TimeScalor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/InputDriver.h"

namespace gamescene_test {
namespace {

class GameSceneTutorialTest : public GameSceneTest {
protected:
    NewBallHelper* Helper() const { return engine::FindObjectOfType<NewBallHelper>(true); }

    /// Steps until the guide shows something (or has removed itself).
    std::string Shown() {
        EXPECT_TRUE(StepUntil([this] { return Helper() == nullptr || !Helper()->shown().empty(); }, 3000));
        return Helper() != nullptr ? Helper()->shown() : std::string();
    }

    int Loaded() const { return Rules().CodeOf(Rules().loadedBubble()); }
    int Waiting() const { return Rules().CodeOf(Rules().waitingBubble()); }
};

TEST_F(GameSceneTutorialTest, LevelOneDealsColoursOneAndTwoWithTimeStopped) {
    OpenLevel(1);
    ASSERT_EQ(Shown(), NewBallHelper::AIM);
    host->Step(5);
    EXPECT_EQ(Loaded(), 1);
    EXPECT_EQ(Waiting(), 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Rules().gamePaused);
    EXPECT_FALSE(Rules().CanShoot());
    EXPECT_NE(engine::GameObject::Find("GameCanvas/NewBallHelper/Tutorials/Tutorial-Aim"), nullptr);

    host->Step(30);
    ASSERT_TRUE(TapUi("GameCanvas/NewBallHelper/Tutorials/Tutorial-Aim/Window/OkButton"));
    host->Step(2);
    EXPECT_EQ(Helper(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Rules().gamePaused);
    EXPECT_TRUE(WaitForShot(120));
}

TEST_F(GameSceneTutorialTest, LevelFourEndsOnTheFirstSwapWithTimeRunning) {
    OpenLevel(4);
    ASSERT_EQ(Shown(), NewBallHelper::SWAP);
    host->Step(40);  // the bubbles settle into the launcher and the queue
    EXPECT_EQ(Loaded(), 2);
    EXPECT_EQ(Waiting(), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Rules().gamePaused);

    // A tap on the board is no swap: the tutorial stays.
    engine::testing::InputDriver input(*host);
    input.Tap(ScreenOf({0.0f, 1.0f}));
    EXPECT_NE(Helper(), nullptr);
    // A tap on the launcher swaps its bubbles.
    input.Tap(ScreenOf(GameplayControllerDef{}.LoadedPosition));
    host->Step();
    EXPECT_EQ(Helper(), nullptr);
    EXPECT_FALSE(Rules().gamePaused);
    EXPECT_EQ(Loaded(), 1);
    EXPECT_EQ(Waiting(), 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameSceneTutorialTest, LevelTwelveShowsTheNewBubbleCard) {
    OpenLevel(12);
    ASSERT_EQ(Shown(), "card");
    host->Step(30);
    NewBallHelper* helper = Helper();
    ASSERT_NE(helper, nullptr);
    EXPECT_TRUE(helper->content->gameObject()->activeInHierarchy());
    EXPECT_EQ(helper->title->Get(), "New Ball Unlocked");
    EXPECT_EQ(helper->description->Get(), NewBallHelper::GetBubbleHelp(BubbleType::BLACK_STONE));
    EXPECT_NE(helper->icon->sprite(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Screenshot("game-card.png"));

    ASSERT_TRUE(TapUi("GameCanvas/NewBallHelper/NewBallCard/Window/OkButton"));
    ASSERT_TRUE(StepUntil([this] { return Helper() == nullptr; }, 120));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Rules().gamePaused);
}

TEST_F(GameSceneTutorialTest, ABoosterTutorialNeverStartsTimeItDidNotStop) {
    OpenLevel(7);  // the rainbow booster unlocks here, played for the first time as the highest level
    ASSERT_EQ(Shown(), NewBallHelper::MAGIC);
    EXPECT_TRUE(Rules().gamePaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "a booster tutorial pauses play, not time";

    // Someone else stops time meanwhile (a dialog over the tutorial).
    Zorv::TimeScalor::Instance()->StopTime();
    host->Step(30);
    ASSERT_TRUE(TapUi("GameCanvas/NewBallHelper/Tutorials/Game-Powerup-Magic/Window/OkButton"));
    host->Step(2);
    EXPECT_EQ(Helper(), nullptr);
    EXPECT_FALSE(Rules().gamePaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the other stop still holds";
    Zorv::TimeScalor::Instance()->StartTime();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameSceneTutorialTest, ALevelWithNothingToShowRemovesTheGuideAtOnce) {
    OpenLevel(kWinLevel);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Helper(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(WaitForShot());
}

}  // namespace
}  // namespace gamescene_test
