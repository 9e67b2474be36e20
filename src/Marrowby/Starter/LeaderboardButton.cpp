/*
 * Login events, logout events and each enabling all lead to UpdateVisibility, which decides from
 * the login state and the store whether the button's object stays active; a click opens the
 * leaderboard when connected and otherwise asks the login manager to connect.
 */
#include "Marrowby/Starter/LeaderboardButton.h"

#include "Marrowby/LoginManager.h"
#include "Marrowby/Starter/GameServiceManager.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "ZorvSocial/Core/FacebookManager.h"

void LeaderboardButton::Awake() {
    ZorvButtonInteractable::Awake();
    // Subscribed from Awake to OnDestroy rather than per enable, because a hidden button must
    // still hear the logout that brings it back.
    FacebookManager::OnLogin.Add(this, [this] { UpdateVisibility(); });
    FacebookManager::OnLogout.Add(this, [this] { UpdateVisibility(); });
}

void LeaderboardButton::OnDestroy() {
    FacebookManager::OnLogin.Remove(this);
    FacebookManager::OnLogout.Remove(this);
}

void LeaderboardButton::UpdateVisibility() {
    if (Zorv::ZorvLibSetting::IsAmazon()) {
        gameObject()->SetActive(false);
        return;
    }
    const bool show = !(FacebookManager::HasInstance() && FacebookManager::Instance()->IsLoggedIn());
    gameObject()->SetActive(show);
    if (defaultAchievementButton) defaultAchievementButton->SetActive(show);
}

void LeaderboardButton::OnEnable() {
    ZorvButtonInteractable::OnEnable();
    UpdateVisibility();
    // UpdateVisibility may just have hidden the object; going on would switch the achievements
    // button back on.
    if (!gameObject()->activeSelf()) return;
    if (image && !defaultIcon.empty()) image->SetSprite(defaultIcon);
    if (defaultAchievementButton) defaultAchievementButton->SetActive(true);
}

void LeaderboardButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (LoginManager::IsConnected()) {
        GameServiceManager::ShowLeaderboardHighScoreUI();
    } else if (LoginManager* login = LoginManager::Instance()) {
        login->Connect();
    }
}
