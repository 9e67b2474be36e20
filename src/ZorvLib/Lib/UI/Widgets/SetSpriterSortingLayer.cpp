/*
 * Treats `updateNow` as a one-shot request that Update clears after the work, so the children are
 * not searched on every frame. Set can also be called directly and leaves the flag alone.
 */
#include "ZorvLib/Lib/UI/Widgets/SetSpriterSortingLayer.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void SetSpriterSortingLayer::Update() {
    if (!updateNow) return;
    Set();
    updateNow = false;
}

void SetSpriterSortingLayer::Set() {
    for (engine::SpriteRenderer* sprite : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
        ZorvLog::Dbg(std::string("Sr enabled = ") + (sprite->enabled() ? "True" : "False"));
        sprite->SetSortingLayerName(sortingLayer);
        ZorvLog::Dbg(std::string("Sr enabled = ") + (sprite->enabled() ? "True" : "False"));
    }
}
