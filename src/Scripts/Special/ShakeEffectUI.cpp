/*
 * Jitters an anchored position around the spot recorded once in Awake.
 */
#include "Scripts/Special/ShakeEffectUI.h"

#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void ShakeEffectUI::Awake() {
    if (auto* rt = engine::RectTransform::Of(gameObject())) startPosition = engine::Vec3{rt->anchoredPosition(), 0.0f};
}

void ShakeEffectUI::Update() {
    if (!shake) return;
    auto* rt = engine::RectTransform::Of(gameObject());
    if (rt == nullptr) return;
    // The offset is added to the recorded start, not to the current position, so the element never
    // drifts away over many frames.
    const engine::Vec3 p = startPosition + VisualRandom::InsideUnitSphere() * factor;
    rt->SetAnchoredPosition(p.xy());
}
