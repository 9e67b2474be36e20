/*
 * Copies the renderer's sprite to the image on every update, once Start has found both components.
 */
#include "ZorvLib/Core/LegacyImageToSprite.h"

#include "engine/core/GameObject.h"

void LegacyImageToSprite::Start() {
    img = gameObject()->GetComponent<engine::Image>();
    sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (sr) sr->SetEnabled(false);
}

void LegacyImageToSprite::Update() {
    if (!img || !sr) return;
    const engine::SpritePtr& sprite = sr->sprite();
    // Written only on a change, so unchanged frames leave the image alone.
    if (img->sprite() != sprite) img->SetSprite(sprite);
    const bool show = sprite != nullptr;
    if (img->enabled() != show) img->SetEnabled(show);
}
