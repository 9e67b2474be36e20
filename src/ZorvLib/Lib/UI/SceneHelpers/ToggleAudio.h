#pragma once
// Switches its object's audio source on or off, starting it when it is switched on and not playing.
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Zorv {

class ToggleAudio : public engine::Component {
public:
    bool initialValue = true;
    engine::Ref<engine::AudioSource> myAudio;

    void Toggle(bool value);

protected:
    void Awake() override;
};

}  // namespace Zorv
