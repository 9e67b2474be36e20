/*
 * Recycles one star endlessly: Update watches its height and Reset restarts it.
 */
#include "Scripts/Special/StarParticle.h"

#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "engine/core/GameObject.h"

void StarParticle::Start() {
    rtransform = engine::RectTransform::Of(gameObject());
    Reset();
}

void StarParticle::Update() {
    if (rtransform && rtransform->anchoredPosition().y < BOTTOM) Reset();
}

void StarParticle::Reset() {
    // One draw sets both mass and size, in opposite directions: 0.5 gives mass 0.25 and size 25,
    // and a larger draw gives a bigger, lighter star.
    const float r = VisualRandom::Value();
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        body->SetMass((1.0f - r) * 0.5f);
        // Clears the speed gathered in the last fall.
        body->SetVelocity({0.0f, 0.0f});
        body->AddForce({static_cast<float>(VisualRandom::Range(-80, 80)), 0.0f});
    }
    if (!rtransform) return;
    rtransform->SetAnchoredPosition({0.0f, static_cast<float>(VisualRandom::Range(200, 300))});
    const float s = static_cast<float>(static_cast<int>(r * 50.0f));
    rtransform->SetSizeDelta({s, s});
}
