/*
 * Fire tests the target when it runs, not when the tap came, so a button gone or disabled during
 * the delay is not pressed.
 */
#include "ZorvLib/Lib/UI/Widgets/DuplicateButton.h"

#include "engine/components/Tween.h"

void DuplicateButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (!addDelay) {
        Fire();
        return;
    }
    engine::Ref<DuplicateButton> self = this;
    engine::Tween::DelayedCall(gameObject(), FIRE_DELAY, [self] {
        if (self) self->Fire();
    });
}

void DuplicateButton::Fire() {
    if (dupButton && dupButton->IsInteractable()) dupButton->FireClick();
}
