/*
 * Pairs the two sounds through flags: enabling arms the open sound, playing it arms the close
 * sound, and disabling uses that up. Disabling also cancels the delayed call, so a quickly closed
 * panel stays silent.
 */
#include "Scripts/Music/PlayPlaneSound.h"

#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

void PlayPlaneSound::OnEnable() {
    canPlayOpen = true;
    engine::Ref<PlayPlaneSound> self = this;
    tweenId = engine::Tween::DelayedCall(gameObject(), OPEN_DELAY, [self] {
        if (self) self->PlayPlaneOpen();
    });
}

void PlayPlaneSound::PlayPlaneOpen() {
    tweenId.reset();
    if (!planeOpen || !canPlayOpen) return;
    canPlayOpen = false;
    planeOpen();
    canPlayClose = true;
}

void PlayPlaneSound::OnDisable() {
    if (tweenId) engine::Tween::Cancel(*tweenId);
    tweenId.reset();
    if (planeClose && canPlayClose) {
        canPlayClose = false;
        planeClose();
    }
}
