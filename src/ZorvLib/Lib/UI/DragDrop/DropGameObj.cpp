#include "ZorvLib/Lib/UI/DragDrop/DropGameObj.h"

#include "ZorvLib/Lib/UI/DragDrop/DragGameObj.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"

void DropGameObj::OnEnable() {
    if (containerImage) normalColor = containerImage->color();
}

void DropGameObj::OnPointerEnter(engine::PointerEventData& data) {
    DragGameObj* source = GetDragGameObj(data);
    if (source == nullptr) return;
    if (containerImage) containerImage->SetColor(highlightColor);
    objectEntered.Invoke(source);
}

void DropGameObj::OnPointerExit(engine::PointerEventData& data) {
    if (containerImage) containerImage->SetColor(normalColor);
    if (DragGameObj* source = GetDragGameObj(data)) objectExited.Invoke(source);
}

void DropGameObj::OnDrop(engine::PointerEventData& data) {
    if (containerImage) containerImage->SetColor(normalColor);
    if (DragGameObj* source = GetDragGameObj(data)) objectDropped.Invoke(source);
}

DragGameObj* DropGameObj::GetDragGameObj(const engine::PointerEventData& data) const {
    engine::GameObject* dragged = data.pointerDrag.get();
    if (dragged == nullptr) return nullptr;
    auto* source = dragged->GetComponent<DragGameObj>();
    if (source == nullptr) engine::Log::Error("dragging a null sprite");
    return source;
}

engine::SpritePtr DropGameObj::GetDropSprite(const engine::PointerEventData& data) const {
    engine::GameObject* dragged = data.pointerDrag.get();
    if (dragged == nullptr) return nullptr;
    auto* image = dragged->GetComponent<engine::Image>();
    if (image == nullptr) {
        engine::Log::Error("dropped sprite is null");
        return nullptr;
    }
    return image->activeSprite();
}
