#pragma once
// Puts an effect on its own sorting layer ("ParticleEffects" by default) on its first frame: the particle system of
// its object, with `setAllChildRenderer` every renderer below it too, with `setAllChildPs` every particle system
// below it. With `ignoreTimeScale` the effect runs on real time, so it plays while game time is stopped.
#include <string>

#include "engine/components/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Zorv {

class SetParticleSortingLayer : public engine::Component {
public:
    std::string sortingLayerName = "ParticleEffects";
    int sortingOrder = 1;
    bool setAllChildRenderer = true;
    bool setAllChildPs = false;
    bool ignoreTimeScale = false;
    engine::Ref<engine::ParticleSystem> myPs;

    /// Gives `renderer` the layer and order.
    void Set(engine::Renderer* renderer) const;

protected:
    void Start() override;
};

}  // namespace Zorv
