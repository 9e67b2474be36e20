/*
 * Fills a row's picture and label, skipping a part that is not set, and makes a cloned row point
 * at its own parts.
 */
#include "ZorvLib/Lib/UI/Scroller/ScrollableItemUI.h"

#include "engine/core/GameObject.h"

void ScrollableItemUI::Set(const engine::SpritePtr& picture, const std::string& text) {
    if (img) img->SetSprite(picture);
    if (txt) txt->SetText(text);
}

// `map` leads from an object of this row to its counterpart in the copy; a part without a
// counterpart leaves the copy's reference null.
void ScrollableItemUI::CloneOnto(engine::GameObject* copy, const CopyOf& map) const {
    auto* row = copy->AddComponent<ScrollableItemUI>();
    if (img) {
        if (engine::GameObject* target = map(img->gameObject())) row->img = target->GetComponent<engine::Image>();
    }
    if (txt) {
        if (engine::GameObject* target = map(txt->gameObject())) row->txt = target->GetComponent<engine::Text>();
    }
}
