/*
 * Copies an animated colour field onto the text component found on the same object.
 */
#include "Scripts/Special/MeshAnimationAdapter.h"

#include "engine/core/GameObject.h"

namespace {
// Compares squared distance, so 1e-10 means about 0.00001 apart in colour space.
bool Differs(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da >= 1e-10f;
}
}  // namespace

void MeshAnimationAdapter::Awake() {
    worldText = GetComponent<engine::Text>();
    // Starting from the label's own colour keeps the first Update from painting it the default
    // white.
    if (worldText) color = worldText->color();
}

void MeshAnimationAdapter::Update() {
    if (worldText && Differs(worldText->color(), color)) worldText->SetColor(color);
}
