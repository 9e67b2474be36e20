#include "ZorvLib/Lib/UI/DragDrop/DragMe.h"

#include "ZorvLib/Lib/UI/DragDrop/DragPlane.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void DragMe::OnBeginDrag(engine::PointerEventData& data) {
    engine::Canvas* canvas = DragPlane::FindCanvas(gameObject());
    if (canvas == nullptr) return;
    DropIcon();
    auto* icon = engine::GameObject::Create<engine::RectTransform>("icon", canvas->transform());
    icon->transform()->SetAsLastSibling();
    auto* image = icon->AddComponent<engine::Image>();
    if (const auto* source = GetComponent<engine::Image>()) {
        const engine::SpritePtr& sprite = source->activeSprite();
        image->SetSprite(sprite);
        if (sprite) {
            const float canvasUnits = 100.0f / sprite->pixelsPerUnit();
            engine::RectTransform::Of(icon)->SetSizeDelta(sprite->designSize() * canvasUnits * DRAG_ICON_SCALE);
        }
    }
    icon->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    m_DraggingIcon = icon;
    m_DraggingPlane = dragOnSurfaces ? engine::RectTransform::Of(this) : canvas->rectTransform();
    SetDraggedPosition(data);
}

void DragMe::OnDrag(engine::PointerEventData& data) {
    if (m_DraggingIcon) SetDraggedPosition(data);
}

void DragMe::OnEndDrag(engine::PointerEventData&) { DropIcon(); }

void DragMe::OnApplicationPause(bool paused) {
    if (!paused) DropIcon();
}

void DragMe::OnDestroy() { DropIcon(); }

void DragMe::DropIcon() {
    if (m_DraggingIcon) engine::Object::Destroy(m_DraggingIcon.get());
    m_DraggingIcon.reset();
}

void DragMe::SetDraggedPosition(const engine::PointerEventData& data) {
    if (dragOnSurfaces && data.pointerEnter) {
        if (auto* over = engine::RectTransform::Of(data.pointerEnter.get())) m_DraggingPlane = over;
    }
    engine::Vec3 point;
    if (!DragPlane::ScreenToPlane(m_DraggingPlane.get(), data.position, point)) return;
    m_DraggingIcon->transform()->SetPosition(point);
    m_DraggingIcon->transform()->SetRotation(m_DraggingPlane->rotation());
}
