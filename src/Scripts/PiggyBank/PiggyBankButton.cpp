/*
 * Shows or hides the map button by polling and opens the matching panel on a tap. While enabled it
 * is on the update manager's list and rechecks itself every `updateDelay`; hiding the object
 * disables it and ends the polling. The event-start listener lasts from Awake to OnDestroy
 * instead, so it is what brings a hidden button back.
 */
#include "Scripts/PiggyBank/PiggyBankButton.h"

#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "Scripts/PiggyBank/PiggyBankManager.h"
#include "Scripts/PiggyBank/PiggyBankUI.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "engine/core/GameObject.h"

bool PiggyBankButton::CanShowPiggyBtn() {
    // The unlock manager is checked for existence first, so a scene without one hides the button.
    if (!UnlockManager::HasInstance() || UnlockManager::Instance()->MaxLevelUnlocked() <= PiggyBankManager::LOCKED_UP_TO) {
        return false;
    }
    const PiggyBankManager& bank = *PiggyBankManager::Instance();
    return bank.IsModelActive() && bank.IsPiggyLive() && bank.GetTimeRemaining().TotalSeconds() >= 1.0;
}

void PiggyBankButton::CheckVisibility() { gameObject()->SetActive(CanShowPiggyBtn()); }

void PiggyBankButton::Awake() {
    ZorvButtonInteractable::Awake();
    CheckVisibility();
    PiggyBankManager::OnPiggyEventStart.Add(this, [this] { CheckVisibility(); });
}

void PiggyBankButton::OnEnable() {
    ZorvButtonInteractable::OnEnable();
    updaterId = Zorv::ZorvUpdateManager::Register(this, updateDelay, true);
}

void PiggyBankButton::OnDisable() {
    ZorvButtonInteractable::OnDisable();
    updaterId = Zorv::ZorvUpdateManager::DeRegister(updaterId);
}

void PiggyBankButton::OnDestroy() { PiggyBankManager::OnPiggyEventStart.Remove(this); }

void PiggyBankButton::ZorvUpdateEntry() {
    if (gameObject()->activeInHierarchy()) ZorvUpdate();
}

void PiggyBankButton::ZorvUpdate() { CheckVisibility(); }

void PiggyBankButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    Zorv::ZorvGoogleAnalytics::SendEventHit("Button", "MapButtonClicked", "PiggyBank", -1);
    PiggyBankUI* screen = PiggyBankUI::Create();
    if (screen == nullptr) return;
    // A missing model counts as too few coins and leads to the information panel.
    if (PiggyBankManager::Instance()->piggyBankModel &&
        PiggyBankManager::Instance()->piggyBankModel->Coins >= static_cast<float>(PiggyBankManager::GetMinimumRequiredCoins())) {
        screen->ShowFullPiggyPopUp();
    } else {
        screen->ShowPiggyInfoPopUp();
    }
}
