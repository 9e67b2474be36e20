/*
 * Turns the player's wishes to pause, restart or leave a level into pause states and scene loads.
 * The quit and restart actions pass through a question, skipped where no answer is needed, and
 * their callback then goes on to LoadScene, which starts one load only. While a question stands,
 * the level is held paused and the former pause state is kept, to be handed back by the answer or,
 * if the dialog goes without one, by Update. The pause menu has its own path, where play resumes
 * only after the closing animation. Callbacks hold a Ref to the controller and test it, since they
 * may run after it is gone.
 */
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/Recording/ZorvIosRecorder.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {

// Null while no level component exists, so callers test the result; it is looked up afresh in
// callbacks instead of being kept.
GameplayControllerComponent* Level() {
    return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance() : nullptr;
}

bool HasInfiniteLife() { return ItemManager::HasInstance() && ItemManager::Instance()->HasInfiniteLife(); }

}  // namespace

void GameSceneController::LevelStarted(GameplayController& rules) {
    (void)rules;  // the rules set the continue menu's starting price step at their own start
    MapHandOver::needUpdateMoveSquirrelIcon = false;
    MapHandOver::NewUnlockedLevel = -1;
}

bool GameSceneController::IsPauseMenuOpen() const { return PauseMenu && PauseMenu->activeSelf(); }

// Works as a toggle: an unpaused level is paused and the menu shown, a level paused with the menu
// open is resumed. Calls made while the menu is still closing are ignored.
void GameSceneController::PauseGame() {
    GameplayControllerComponent* level = Level();
    if (level == nullptr || closingPause_) return;
    if (!level->IsPaused()) {
        level->SetPaused(true);
        if (PauseMenu) {
            PauseMenu->SetActive(true);
            if (auto* plane = PauseMenu->GetComponent<PlaneTweener>()) plane->Show();
        }
        // The button stays off while the menu is up; `closed` below turns it on again.
        if (PauseButton) PauseButton->SetInteractable(false);
        if (BaseManager::HasInstance()) BaseManager::Instance()->PlaneOpen();
        return;
    }
    // Paused by something else (a tutorial, a dialog): the pause button does not end that.
    if (!IsPauseMenuOpen()) return;
    // Set before the animation starts, so that a second call meanwhile returns at the top instead
    // of closing twice; `closed` clears it.
    closingPause_ = true;
    if (BaseManager::HasInstance()) BaseManager::Instance()->PlaneClose();
    engine::Ref<GameSceneController> self = this;
    // The end of the closing, run by the tweener or directly: the menu is hidden first, then play
    // goes on and the button works again.
    auto closed = [self] {
        if (!self) return;
        if (self->PauseMenu) self->PauseMenu->SetActive(false);
        if (GameplayControllerComponent* lvl = Level()) lvl->SetPaused(false);
        if (self->PauseButton) self->PauseButton->SetInteractable(true);
        self->closingPause_ = false;
    };
    if (auto* plane = PauseMenu->GetComponent<PlaneTweener>()) {
        plane->Close(closed);
    } else {
        // Without a tweener there is no animation to wait for, so play resumes within this call.
        closed();
    }
}

void GameSceneController::QuitAndRestartGameUsingLife() {
    engine::Ref<GameSceneController> self = this;
    ShowRestartDialog([self] {
        if (self) self->RestartGameUsingLife();
    });
}

// Asks even when the present attempt cost no life, because outside a bonus level the restart
// itself spends one. With infinite life `onQuit` runs before this returns, so it must hold a
// function.
void GameSceneController::ShowRestartDialog(std::function<void()> onQuit) {
    if (HasInfiniteLife()) {
        onQuit();
        return;
    }
    const std::string text = BonusLevelManager::IsBonusLevelActive
                                 ? TextStrings::Get(Localization::rowIds::ID_BONUS_LEVEL_QUIT_DESC)
                                 : TextStrings::Get(Localization::rowIds::ID_LEVEL_RESTART_DESC);
    ShowConfirmation(text, TextStrings::Get(Localization::rowIds::ID_RESTART), std::move(onQuit));
}

void GameSceneController::QuitAndGoHome() {
    // A bonus level is left without a question here; the bonus text in ShowQuitDialog serves those
    // who call it directly.
    if (BonusLevelManager::IsBonusLevelActive) {
        GoToHomeScene();
        return;
    }
    engine::Ref<GameSceneController> self = this;
    ShowQuitDialog([self] {
        if (self) self->GoToHomeScene();
    });
}

void GameSceneController::ShowQuitDialog(std::function<void()> onQuit) {
    // The question warns of a lost life: with none to lose there is nothing to ask.
    if (HasInfiniteLife() || (!attemptCostALife && !BonusLevelManager::IsBonusLevelActive)) {
        onQuit();
        return;
    }
    const std::string text = BonusLevelManager::IsBonusLevelActive
                                 ? TextStrings::Get(Localization::rowIds::ID_BONUS_LEVEL_QUIT_DESC)
                                 : TextStrings::Get(Localization::rowIds::ID_LEVEL_QUIT_DESC);
    ShowConfirmation(text, TextStrings::Get(Localization::rowIds::ID_LEVEL_QUIT_TITLE_2), std::move(onQuit));
}

// Runs `onQuit` only for the yes button. If a question already stands or no dialog can be shown,
// `onQuit` is dropped and the level goes on.
void GameSceneController::ShowConfirmation(const std::string& text, const std::string& title,
                                           std::function<void()> onQuit) {
    if (dialog_) return;  // one confirmation at a time
    ZorvDialog* dialogs = ZorvDialog::HasInstance() ? ZorvDialog::Instance() : nullptr;
    if (dialogs == nullptr) {
        ZorvLog::Error("GameSceneController: no dialog to confirm with; the level goes on");
        return;
    }
    const std::string yes = TextStrings::Get(Localization::rowIds::ID_YES);
    const std::string no = TextStrings::Get(Localization::rowIds::ID_NO);
    // Play stops with time: no shot flies or resolves behind the question.
    GameplayControllerComponent* level = Level();
    // Read before the pause is set: read afterwards it would be true whenever a level exists, and
    // a "No" would leave play stopped.
    pausedBeforeDialog_ = level != nullptr && level->IsPaused();
    if (level != nullptr) level->SetPaused(true);
    dialogHoldsPause_ = true;
    // Update puts itself to sleep while no question stands, so it has to be woken to notice a
    // dialog that goes away without an answer.
    WakeUpdate();
    ZorvDialogUI* dialog = dialogs->Show(text, title, {yes, no}, true, exitDialogSprite, nullptr, true);
    if (dialog == nullptr) {
        // Nothing was shown, so the pause just taken is given back at once.
        EndConfirmation();
        return;
    }
    dialog_ = dialog;
    engine::Ref<GameSceneController> self = this;
    // The answer arrives as the button's text, hence the comparison with the same `yes` string
    // that was passed to Show. The former pause state is restored before `onQuit` runs, whatever
    // was pressed.
    dialog->SubscribeClosed(this, [self, yes, onQuit](const std::string& pressed) {
        if (!self) return;
        self->EndConfirmation();
        if (pressed == yes && onQuit) onQuit();
    });
}

// May be reached both from the answer and from Update; the flag lets only the first call restore
// the pause state, so a later one cannot undo a change made since.
void GameSceneController::EndConfirmation() {
    if (!dialogHoldsPause_) return;
    dialogHoldsPause_ = false;
    if (GameplayControllerComponent* level = Level()) level->SetPaused(pausedBeforeDialog_);
}

ZorvDialogUI* GameSceneController::openDialog() const { return dialog_.get(); }

void GameSceneController::Update() {
    // Without a confirmation standing there is nothing to watch until the next one opens.
    if (!dialogHoldsPause_) {
        SleepUpdate();
        return;
    }
    // Closed by its close button: no answer comes, but once the dialog is gone play may go on.
    if (!dialog_) EndConfirmation();
}

void GameSceneController::OpenPopup(const std::string& popup) {
    if (ShowPopup) {
        ShowPopup(popup);
        return;
    }
    using Row = Localization::rowIds;
    // Any name other than LIFE_SHOP gets the store's "coming soon" text.
    const std::string text = popup == LIFE_SHOP ? TextStrings::Get(Row::ID_OUT_OF_LIVES)
                                                : TextStrings::Get(Row::ID_STORE) + ": " +
                                                      TextStrings::Get(Row::ID_COMING_SOON);
    ZorvLog::Info("GameSceneController: no " + popup + " in this build yet; telling the player");
    if (ZorvToast::HasInstance()) {
        ZorvToast::Instance()->Show(text, ZorvToast::SHOW_TIME);
    } else {
        ZorvLog::Warn("GameSceneController: no toast to say it with");
    }
}

// Only informs: it takes no callback and leaves dialog_ and the saved pause state alone.
void GameSceneController::ShowEnableBilling() {
    ZorvDialog* dialogs = ZorvDialog::HasInstance() ? ZorvDialog::Instance() : nullptr;
    if (dialogs == nullptr) {
        ZorvLog::Warn("GameSceneController: no store is connected and no dialog can say so");
        return;
    }
    using Row = Localization::rowIds;
    dialogs->Show(TextStrings::Get(Row::ID_ENABLE_IAP), TextStrings::Get(Row::ID_ENABLE_BILLING),
                  {TextStrings::Get(Row::ID_OK)}, true, nullptr, nullptr, false);
}

void GameSceneController::RestartGameUsingLife() {
    // Infinite life counts as a life in hand.
    if (ItemManager::Lifes <= 0 && !HasInfiniteLife()) {
        OpenPopup(LIFE_SHOP);
        return;
    }
    if (!BonusLevelManager::IsBonusLevelActive) ItemManager::Instance()->SpendLife(1);
    // Static, so it outlives the reload and tells ShowQuitDialog in the next attempt whether a
    // life is at stake: true after a normal restart, false after a bonus one.
    attemptCostALife = !BonusLevelManager::IsBonusLevelActive;
    MapHandOver::IsSecondWitchAttack = false;
    MapHandOver::UsingLevelUp = false;
    LoadScene(Zorv::Constants::Levels::GAME);
}

void GameSceneController::GoToHomeScene() {
    MapHandOver::ResetAllValue();
    LoadScene(Zorv::Constants::Levels::MAP);
    if (ZorvLoading::HasInstance()) ZorvLoading::Instance()->Show(true);
}

void GameSceneController::NextLevel() {
    // With level 12 as the current one, the map is asked to offer level 13; a bonus level queues
    // nothing.
    if (!BonusLevelManager::IsBonusLevelActive) MapHandOver::ShowPlayDialog(GlobalData::GetCurrentLevel() + 1);
    GoToHomeScene();
}

// Has no life check, and attemptCostALife keeps the value of the attempt being replayed.
void GameSceneController::RestartLevelForQuenford() { LoadScene(Zorv::Constants::Levels::GAME); }

// The first request wins: nothing in this class sets leaving_ back, so a later call, even for
// another scene, is ignored.
void GameSceneController::LoadScene(int index) {
    if (leaving_) return;
    leaving_ = true;
    engine::SceneManager::LoadSceneAsync(index);
}

// With the flag down, an EndConfirmation that still comes returns early and does not touch the
// level that Level() would then find.
void GameSceneController::OnDestroy() {
    // A confirmation standing over a scene change must not keep its pause: the next scene starts clean.
    dialogHoldsPause_ = false;
    if (ZorvIosRecorder::HasInstance()) ZorvIosRecorder::Instance()->StopRec();
}
