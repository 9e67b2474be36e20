// A first win of the front level with the gold piggy bank open: the coins of the win fly into the bank before the
// next level opens, the bank gains them after the flight, and the win menu tells how many; a replayed level adds
// nothing and its win menu shows no piggy line.
#include "gamescene/GameSceneTestSupport.h"

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/WinMenuView.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/PiggyBank/PiggyBankCoinEffectUI.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace gamescene_test {
namespace {

class GameScenePiggyBankTest : public GameSceneTest {
protected:
    GameScenePiggyBankTest() { Zorv::ZorvEventManager::Instance()->Initialize(); }

    /// Plays the winning script to its last shot; the victory runs from there.
    void PlayToTheWin() {
        for (const ScriptedShot& shot : WinScript()) {
            ASSERT_TRUE(WaitForShot());
            ForceLoaded(shot.colour);
            ShootAt(shot.target);
            ASSERT_TRUE(StepUntil([this] { return Rules().IsStill() || Rules().IsLevelOver(); }));
        }
    }
    static PiggyBankCoinEffectUI* Effect() { return PiggyBankCoinEffectUI::Instance(); }
    static bool PiggyLineShown() {
        engine::GameObject* line = engine::GameObject::Find("GamePanels/WinMenu/Window/PiggyLine");
        return line != nullptr && line->activeInHierarchy();
    }
};

TEST_F(GameScenePiggyBankTest, TheCoinsOfAFirstWinFlyIntoTheBankAndTheWinMenuCountsThem) {
    GoldPiggyBankManager::Instance()->CreateNewPiggyBank(40, 200, false);
    OpenLevel(kWinLevel);
    PlayToTheWin();
    ASSERT_TRUE(StepUntil([] { return Effect()->IsEeffctInProgress(); }, 20000));
    EXPECT_EQ(Effect()->progressBarTxt->text(), "40/200");
    ASSERT_TRUE(StepUntil([] { return Effect()->counter >= 1; }, 600));
    EXPECT_TRUE(Screenshot("game-piggy-coins.png"));
    ASSERT_TRUE(StepUntil([] { return !Effect()->IsEeffctInProgress(); }, 600));
    // Six coins for three stars, each landed: the bar reached 46 while the bank itself waits for the flight's end.
    EXPECT_EQ(Effect()->launched, 6);
    ASSERT_TRUE(StepUntil([] { return Effect()->counter == 5; }, 120));
    EXPECT_EQ(Effect()->progressBarTxt->text(), "46/200");
    EXPECT_EQ(GoldPiggyBankManager::Instance()->CollectedCoin(), 40);
    ASSERT_TRUE(StepUntil([this] { return Level()->winMenu->gameObject()->activeSelf(); }, 1200));
    EXPECT_EQ(GoldPiggyBankManager::Instance()->CollectedCoin(), 46);
    host->Step(60);
    EXPECT_TRUE(PiggyLineShown());
    EXPECT_EQ(engine::GameObject::Find("GamePanels/WinMenu/Window/PiggyLine/Count")->GetComponent<engine::Text>()->text(),
              "6");
    EXPECT_TRUE(Screenshot("game-win-piggy.png"));
}

TEST_F(GameScenePiggyBankTest, AReplayedLevelAddsNothingAndShowsNoPiggyLine) {
    GoldPiggyBankManager::Instance()->CreateNewPiggyBank(40, 200, false);
    GoldPiggyBankManager::Instance()->SetCoinsToBeAdded(3);
    LevelPlayerPrefs::SetMaxUnlockedLevel(kWinLevel + 5);
    OpenLevel(kWinLevel);
    PlayToTheWin();
    ASSERT_TRUE(StepUntil([this] { return Level()->winMenu->gameObject()->activeSelf(); }, 20000));
    host->Step(60);
    EXPECT_EQ(Effect()->launched, 0);
    EXPECT_EQ(GoldPiggyBankManager::Instance()->CollectedCoin(), 40);
    EXPECT_FALSE(PiggyLineShown());
}

}  // namespace
}  // namespace gamescene_test
