/*
 * Ties the button's life to the event: while enabled it is registered for a half-second tick, each
 * tick either refreshes the countdown or switches the object off, and a click hands over to the
 * manager, which owns the event state and the screen.
 */
#include "EndlessTreasure/EndlessTreasureBtn.h"

#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Scripts/Map/ShowAdPopup.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "engine/core/GameObject.h"

namespace EndlessTreasure {

void EndlessTreasureBtn::OnEnable() {
    ZorvButtonInteractable::OnEnable();
    updaterId = Zorv::ZorvUpdateManager::Register(this, TICK, true);
}

void EndlessTreasureBtn::OnDisable() {
    ZorvButtonInteractable::OnDisable();
    updaterId = Zorv::ZorvUpdateManager::DeRegister(updaterId);
}

void EndlessTreasureBtn::ZorvUpdateEntry() {
    if (gameObject()->activeInHierarchy()) ZorvUpdate();
}

void EndlessTreasureBtn::ZorvUpdate() {
    // The instance test must stay first: `||` stops there, so Instance() is not used when no
    // manager exists. A missing manager hides the button just as an ended event does.
    if (!EndlessTreasureManager::HasInstance() || !EndlessTreasureManager::Instance()->IsEventLive()) {
        gameObject()->SetActive(false);
        return;
    }
    if (timerText) timerText->SetPlain(ZorvExtensions::ToZorvString(EndlessTreasureManager::Instance()->RemainingTime()));
}

void EndlessTreasureBtn::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (!EndlessTreasureManager::HasInstance()) return;
    EndlessTreasureManager::Instance()->ShowPopUp(ShowAdPopup::HasInstance() ? ShowAdPopup::Instance()->GetUIParent()
                                                                             : nullptr);
}

}  // namespace EndlessTreasure
