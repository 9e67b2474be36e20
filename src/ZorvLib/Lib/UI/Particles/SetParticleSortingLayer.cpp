/*
 * Does all its work once, in Start: layer and order first, then the time mode of the particle
 * systems. Renderers added below the object later are not touched.
 */
#include "ZorvLib/Lib/UI/Particles/SetParticleSortingLayer.h"

#include "engine/core/GameObject.h"

namespace Zorv {

void SetParticleSortingLayer::Set(engine::Renderer* renderer) const {
    if (renderer == nullptr) return;
    renderer->SetSortingLayerName(sortingLayerName);
    renderer->SetSortingOrder(sortingOrder);
}

void SetParticleSortingLayer::Start() {
    if (!myPs) myPs = GetComponent<engine::ParticleSystem>();
    if (myPs) Set(myPs.get());
    if (setAllChildRenderer) {
        // May reach the object's own system a second time; writing the same layer and order again
        // changes nothing.
        for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) Set(r);
    }
    if (setAllChildPs) {
        for (engine::ParticleSystem* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) Set(ps);
    }
    // Independent of the two flags above: particle systems get real time even when their layer was
    // left alone.
    if (ignoreTimeScale) {
        // The emitters advance themselves; on real time they go on while the game is paused.
        for (engine::ParticleSystem* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            ps->settings().unscaledTime = true;
        }
    }
}

}  // namespace Zorv
