/*
 * Flips the lives notification setting on a tap and shows its state as one of two sprites. Each
 * enable reads the saved setting again, and each tap writes the flipped value back to it.
 */
#include "Scripts/Shop/LifeNotificationToggleButton.h"

#include "ZorvLib/Core/ZorvSetting.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void LifeNotificationToggleButton::Awake() {
    time = TAP_GUARD_SECONDS;
    Zorv::ZorvButtonInteractable::Awake();
    if (!img) img = gameObject()->GetComponent<engine::Image>();
}

void LifeNotificationToggleButton::OnEnable() {
    Zorv::ZorvButtonInteractable::OnEnable();
    // On is the fallback: with no user setting, a tap lasts only until the next enable.
    isOn = true;
    if (Zorv::ZorvSetting::HasUserSetting()) isOn = Zorv::ZorvSetting::Instance()->userSetting()->lifeNotificationOn;
    ShowState();
}

void LifeNotificationToggleButton::OnClick() {
    Zorv::ZorvButtonInteractable::OnClick();
    isOn = !isOn;
    ShowState();
    if (Zorv::ZorvSetting::HasUserSetting()) Zorv::ZorvSetting::Instance()->userSetting()->lifeNotificationOn = isOn;
}

void LifeNotificationToggleButton::ShowState() {
    if (img) img->SetSprite(isOn ? on : off);
}
