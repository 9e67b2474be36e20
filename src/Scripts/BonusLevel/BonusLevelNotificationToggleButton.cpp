/*
 * Shows one flag of the user settings as a switch with two pictures. Enabling reads the flag
 * again, and a tap flips the local copy, redraws it and writes it back. Without user settings it
 * starts on and a tap changes only the local state.
 */
#include "Scripts/BonusLevel/BonusLevelNotificationToggleButton.h"

#include "ZorvLib/Core/ZorvSetting.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void BonusLevelNotificationToggleButton::Awake() {
    time = TAP_GUARD;
    ZorvButtonInteractable::Awake();
    // An image assigned beforehand is kept.
    if (!img) img = GetComponent<engine::Image>();
}

void BonusLevelNotificationToggleButton::OnEnable() {
    ZorvButtonInteractable::OnEnable();
    isOn = true;
    if (Zorv::ZorvSetting::HasUserSetting()) isOn = Zorv::ZorvSetting::Instance()->userSetting()->bonusLevelNotificationOn;
    ShowState();
}

void BonusLevelNotificationToggleButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    isOn = !isOn;
    ShowState();
    if (Zorv::ZorvSetting::HasUserSetting()) Zorv::ZorvSetting::Instance()->userSetting()->bonusLevelNotificationOn = isOn;
}

void BonusLevelNotificationToggleButton::ShowState() {
    if (img) img->SetSprite(isOn ? on : off);
}
