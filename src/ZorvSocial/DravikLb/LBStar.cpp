/*
 * Shows a sprite with an optional text and can return to the sprite it started with; Set and Reset
 * look up missing parts themselves, so they work before Awake.
 */
#include "ZorvSocial/DravikLb/LBStar.h"

#include "engine/core/GameObject.h"

void LBStar::Awake() { FindParts(); }

void LBStar::FindParts() {
    if (!img) img = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
    // Must be read before Set first changes the image, or Reset would bring back some friend's
    // star.
    if (img && !defaultSprite) defaultSprite = img->sprite();
    if (!myLevelText) myLevelText = engine::Ref<engine::Text>(gameObject()->GetComponentInChildren<engine::Text>(true));
}

void LBStar::Reset() {
    FindParts();
    Set(defaultSprite, "");
}

void LBStar::Set(const engine::SpritePtr& sprite, const std::string& text) {
    // A row filled while its list is closed has not woken yet.
    FindParts();
    if (img && sprite) img->SetSprite(sprite);
    if (!myLevelText) return;
    myLevelText->SetText(text);
    myLevelText->gameObject()->SetActive(!text.empty());
}
