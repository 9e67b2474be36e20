/*
 * Takes the assigned source or one found on its own object, then applies the initial value through
 * the public Toggle.
 */
#include "ZorvLib/Lib/UI/SceneHelpers/ToggleAudio.h"

#include "engine/core/GameObject.h"

namespace Zorv {

void ToggleAudio::Awake() {
    if (!myAudio) myAudio = GetComponent<engine::AudioSource>();
    Toggle(initialValue);
}

void ToggleAudio::Toggle(bool value) {
    if (!myAudio) return;
    // Enabled first, so that Play acts on an enabled source.
    myAudio->SetEnabled(value);
    if (value && !myAudio->isPlaying()) myAudio->Play();
}

}  // namespace Zorv
