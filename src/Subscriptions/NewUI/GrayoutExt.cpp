/*
 * Records each graphic's colour before tinting it and writes those colours back on unlocking, with
 * IsSet telling which of the two is due. Graphics added while locked are not in the lists, so
 * unlocking leaves them alone.
 */
#include "Subscriptions/NewUI/GrayoutExt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Subscriptions {

void GrayoutExt::SetLocked() {
    // A second pass would record the lock tints as the originals and lose the true colours.
    if (IsSet) return;
    IsSet = true;
    images_.clear();
    texts_.clear();
    engine::Image* own = GetComponent<engine::Image>();
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>()) {
        images_.push_back({image, image->color()});
        if (image == own) {
            engine::Color clear = image->color();
            clear.a = 0.0f;
            image->SetColor(clear);
        } else {
            image->SetColor(lockMat);
        }
    }
    for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>()) {
        texts_.push_back({text, text->color()});
        text->SetColor(textLockMat);
    }
}

void GrayoutExt::SetUnLocked() {
    if (!IsSet) return;
    IsSet = false;
    for (const Kept<engine::Image>& kept : images_) {
        // A graphic that has gone since the lock is skipped.
        if (kept.graphic) kept.graphic->SetColor(kept.colour);
    }
    for (const Kept<engine::Text>& kept : texts_) {
        if (kept.graphic) kept.graphic->SetColor(kept.colour);
    }
    images_.clear();
    texts_.clear();
}

}  // namespace Subscriptions
