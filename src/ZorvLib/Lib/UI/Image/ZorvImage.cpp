/*
 * Finds the image and the renderer in Awake unless they are already assigned, then writes sprites
 * to both and reads back from the first that has one.
 */
#include "ZorvLib/Lib/UI/Image/ZorvImage.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"

void ZorvImage::Awake() {
    if (!img) img = GetComponent<engine::Image>();
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (!img && !sr) {
        ZorvLog::Error(name() + " ResourceImage must have image or sprite");
        SetEnabled(false);
    }
}

void ZorvImage::Set(const engine::SpritePtr& sprite) {
    if (img) img->SetSprite(sprite);
    if (sr) sr->SetSprite(sprite);
}

engine::SpritePtr ZorvImage::Get() const {
    // An image without a sprite falls through to the renderer.
    if (img && img->sprite()) return img->sprite();
    if (sr && sr->sprite()) return sr->sprite();
    return nullptr;
}
