/*
 * Drives the home screen: login events lead to Check, which shows or hides the sign-in area, and
 * Play blocks further input, chooses the level map or level 1 and starts loading it. The event
 * handlers are registered under this object in Start and must be taken off again in OnDestroy.
 */
#include "Scripts/Home/HomeCanvas.h"

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "Marrowby/LoginManager.h"
#include "Scripts/Special/FBConnectUI.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

void HomeCanvas::Start() {
    // The social client's login events stand for the backend's login and logout until the backend raises its own.
    FacebookManager::OnLogin.Add(this, [this] { Check(); });
    FacebookManager::OnLogout.Add(this, [this] { Check(); });
    Check();
}

void HomeCanvas::OnDestroy() {
    FacebookManager::OnLogin.Remove(this);
    FacebookManager::OnLogout.Remove(this);
}

void HomeCanvas::Check() {
    if (IsDestroyRequested() || !loginMenu) return;
    // HasInstance is asked first, so a manager that does not exist counts as signed out.
    const bool social = FacebookManager::HasInstance() && FacebookManager::Instance()->IsValidLogin();
    const bool service = LoginManager::HasInstance() && LoginManager::Instance()->IsValidGoogleLogin();
    loginMenu->gameObject()->SetActive((social && service) || alwaysActive);
}

void HomeCanvas::CheckFb(bool) { Check(); }

// Only starts the login; a successful one shows up later through OnLogin, which runs Check again.
void HomeCanvas::FbLogin() {
    Check();
    if (FacebookManager* facebook = FacebookManager::Instance()) facebook->Login();
}

void HomeCanvas::ShowFbConnectInfo() {
    if (FBConnectUI::HasInstance()) FBConnectUI::Instance()->Show();
}

// Without the unlock or analytics object the answer is false, so Play falls back to the map.
bool HomeCanvas::GoesStraightToLevelOne() {
    UnlockManager* unlocks = UnlockManager::Instance();
    Zorv::LocalAnalytics* analytics = Zorv::LocalAnalytics::Instance();
    return unlocks != nullptr && analytics != nullptr && unlocks->MaxLevelUnlocked() == 1 &&
           analytics->IsNewFreshUser(FRESH_INSTALL_SECONDS);
}

void HomeCanvas::Play() {
    // The reset goes first so that the last visit set below has the final word.
    if (mapLinks.resetAllValue) mapLinks.resetAllValue();
    if (playMenu) playMenu->SetInteractable(false);
    if (loginMenu) loginMenu->SetInteractable(false);
    if (GoesStraightToLevelOne()) {
        if (mapLinks.setLastVisit) mapLinks.setLastVisit(1);
        GlobalData::level = 1;
        // This first level is opened without spending a life, so leaving it loses none.
        GameSceneController::attemptCostALife = false;
        engine::SceneManager::LoadSceneAsync(GAME_SCENE);
    } else {
        engine::SceneManager::LoadSceneAsync(MAP_SCENE);
    }
    if (ZorvLoading::HasInstance()) ZorvLoading::Instance()->Show(true);
}
