/*
 * Chooses on each click between the achievements screen and a sign-in through LoginManager, by the
 * connection state at that moment.
 */
#include "Marrowby/Starter/AchievementsButton.h"

#include "Marrowby/LoginManager.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "engine/core/GameObject.h"

void AchievementsButton::OnEnable() {
    ZorvButtonBase::OnEnable();
    LoginManager::Instance();
    if (Zorv::ZorvLibSetting::IsAmazon()) gameObject()->SetActive(false);
}

void AchievementsButton::OnClick() {
    ZorvButtonBase::OnClick();
    if (LoginManager::IsConnected()) {
        Zorv::ZorvGameServiceManager::Instance()->ShowAchievementsUI();
    } else if (LoginManager* login = LoginManager::Instance()) {
        // This only starts the sign-in; the screen does not follow by itself, so the player has to
        // click again.
        login->Connect();
    }
}
