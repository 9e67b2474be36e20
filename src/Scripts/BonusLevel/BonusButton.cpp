/*
 * Keeps the timer text current by registering with the update manager while the button is enabled,
 * and opens the pre-roll on a tap. The stored updaterId links the registration to its removal.
 */
#include "Scripts/BonusLevel/BonusButton.h"

#include "Scripts/BonusLevel/BonusUIController.h"
#include "Scripts/BonusLevelManager.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "engine/core/GameObject.h"

void BonusButton::OnEnable() {
    ZorvButtonInteractable::OnEnable();
    updaterId = Zorv::ZorvUpdateManager::Register(this, TICK, true);
}

void BonusButton::OnDisable() {
    ZorvButtonInteractable::OnDisable();
    updaterId = Zorv::ZorvUpdateManager::DeRegister(updaterId);
}

void BonusButton::ZorvUpdateEntry() {
    // Skips ticks that arrive while the button is hidden or already marked for destruction.
    if (!IsDestroyRequested() && gameObject()->activeInHierarchy()) ZorvUpdate();
}

void BonusButton::ZorvUpdate() {
    // The map builder adds this component before it sets timerText, so the text can still be
    // missing.
    if (!timerText) return;
    BonusLevelManager* bonus = BonusLevelManager::Instance();
    if (bonus->IsAvailable()) {
        timerText->SetUnicode(TextStrings::Get(Localization::rowIds::ID_READY));
    } else {
        timerText->SetPlain(bonus->GetRemainingTimeString(std::nullopt));
    }
}

void BonusButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    // Without a controller the tap does no more than the base class's click.
    if (BonusUIController::HasInstance()) BonusUIController::Instance()->ShowPreRoll();
}
