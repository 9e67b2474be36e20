#pragma once
// The level's weather: named effect objects (rain, storms, snow, amber, aura, bubbles), of which ShowEffect
// shows the ones of one name and hides the rest.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnvironmentEffects : public engine::Component {
public:
    enum class EffectName : int { NONE = 0, RAIN = 1, RAIN_STORM = 2, SNOW = 3, SNOW_STORM = 4, AMBER = 5, AURA = 6,
                                  BUBBLES = 7 };
    struct Effect {
        EffectName name = EffectName::NONE;
        engine::Ref<engine::GameObject> obj;
    };

    std::vector<Effect> effects;

    /// Shows every effect named `name` and hides the others; entries without an object are skipped.
    void ShowEffect(EffectName name);
};
