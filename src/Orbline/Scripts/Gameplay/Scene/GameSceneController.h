#pragma once
// The game scene's screen controller: its panels (pause menu, win menu, continue menu, lose menu), the pause
// button and the pause menu's actions, the confirmations before a level is restarted or left, a restart for a
// life, and the way back to the map, with the next level's play dialog queued when asked. The level's rules run
// in GameplayControllerComponent, which calls this controller to leave the scene.
//
// The confirmations stop play as well as game time: no shot flies or resolves behind them, and whatever was
// paused before (the pause menu) stays paused after a "No".
#include <functional>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

class ContinueMenuView;
class GameplayController;
class PlaneTweener;
class ZorvDialogUI;

class GameSceneController : public Zorv::ZorvSingleton<GameSceneController> {
public:
    /// The store's screens that the level opens (PopupCanvas.Show): "LIFE_SHOP", "DIAMOND_SHOP".
    static constexpr const char* LIFE_SHOP = "LIFE_SHOP";
    static constexpr const char* DIAMOND_SHOP = "DIAMOND_SHOP";
    /// Opens a store screen; installed by the store feature. Unset: a toast tells the player what is missing.
    static inline std::function<void(const std::string&)> ShowPopup;
    /// Whether the attempt now played cost a life: the map's Play and a restart spend one; a fresh player's first
    /// level, opened straight from the home screen, does not, so quitting it warns of no life lost.
    static inline bool attemptCostALife = true;

    /// Opens the store screen `popup` through ShowPopup; until the store is built, a toast says what is missing
    /// (no life left for LIFE_SHOP, the shop not open yet for DIAMOND_SHOP), so that no button ends in silence.
    static void OpenPopup(const std::string& popup);
    /// The buy flow's question when no store is connected: a dialog asking the player to enable purchases.
    static void ShowEnableBilling();

    // Scene references.
    engine::SpritePtr exitDialogSprite;
    engine::Ref<engine::GameObject> PauseMenu;
    engine::Ref<engine::GameObject> WinMenu;
    engine::Ref<engine::GameObject> NewContinueMenu;
    engine::Ref<engine::GameObject> LoseMenu;
    engine::Ref<engine::Button> PauseButton;
    engine::Ref<engine::CanvasGroup> BottomBarGroup;
    engine::Ref<ContinueMenuView> newContinueUI;

    /// The level's start: clears the map's hand-over flags and sets the continue menu's starting price step.
    void LevelStarted(GameplayController& rules);

    /// Opens the pause menu, or closes it; play resumes only once its close animation has finished.
    void PauseGame();
    bool IsPauseMenuOpen() const;
    void QuitAndRestartGameUsingLife();
    void ShowRestartDialog(std::function<void()> onQuit);
    /// Spends a life and reloads the game scene; with no life left opens the life shop instead.
    void RestartGameUsingLife();
    void QuitAndGoHome();
    /// The quit question; with infinite life, or when the attempt cost no life, nothing is lost and it quits at once.
    void ShowQuitDialog(std::function<void()> onQuit);
    /// Leaves for the level map (scene 4).
    void GoToHomeScene();
    /// Queues the next level's play dialog (not in a bonus level), then GoToHomeScene.
    void NextLevel();
    void CloseWinMenu() { GoToHomeScene(); }
    /// Reloads the game scene, spending nothing.
    void RestartLevelForQuenford();

    /// The confirmation dialog standing now, if any.
    ZorvDialogUI* openDialog() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowConfirmation(const std::string& text, const std::string& title, std::function<void()> onQuit);
    void EndConfirmation();
    void LoadScene(int index);

    engine::Ref<ZorvDialogUI> dialog_;
    bool dialogHoldsPause_ = false;
    bool pausedBeforeDialog_ = false;
    bool closingPause_ = false;
    bool leaving_ = false;
};
