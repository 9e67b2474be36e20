#include "ZorvLib/Lib/UI/DragDrop/DragGameObj.h"

#include "ZorvLib/Lib/Helper/UiClone.h"
#include "ZorvLib/Lib/UI/DragDrop/DragPlane.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

void DragGameObj::OnBeginDrag(engine::PointerEventData& data) {
    engine::Canvas* canvas = DragPlane::FindCanvas(gameObject());
    if (canvas == nullptr) return;
    DropIcon();
    engine::GameObject* icon = UiClone::Clone(gameObject(), canvas->transform());
    if (icon == nullptr) return;
    icon->SetName(name() + " icon");
    icon->transform()->SetAsLastSibling();
    auto* iconRect = engine::RectTransform::Of(icon);
    const auto* ownRect = engine::RectTransform::Of(this);
    if (iconRect != nullptr && ownRect != nullptr) {
        iconRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        iconRect->SetSizeDelta(ownRect->rect().size() * DragIconScale);
    }
    // The icon must not hide the targets beneath it from the pointer.
    auto* group = icon->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = icon->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    m_DraggingIcon = icon;
    m_DraggingPlane = dragOnSurfaces ? engine::RectTransform::Of(this) : canvas->rectTransform();
    SetDraggedPosition(data);
}

void DragGameObj::OnDrag(engine::PointerEventData& data) {
    if (m_DraggingIcon) SetDraggedPosition(data);
}

void DragGameObj::OnEndDrag(engine::PointerEventData&) { DropIcon(); }

void DragGameObj::OnApplicationPause(bool paused) {
    if (!paused) DropIcon();
}

void DragGameObj::OnDestroy() { DropIcon(); }

void DragGameObj::DropIcon() {
    if (m_DraggingIcon) engine::Object::Destroy(m_DraggingIcon.get());
    m_DraggingIcon.reset();
}

void DragGameObj::SetDraggedPosition(const engine::PointerEventData& data) {
    if (dragOnSurfaces && data.pointerEnter) {
        if (auto* over = engine::RectTransform::Of(data.pointerEnter.get())) m_DraggingPlane = over;
    }
    engine::Vec3 point;
    if (!DragPlane::ScreenToPlane(m_DraggingPlane.get(), data.position, point)) return;
    m_DraggingIcon->transform()->SetPosition(point + DragPlane::WorldOffset(delta, data.pressEventCamera.get()));
    m_DraggingIcon->transform()->SetRotation(m_DraggingPlane->rotation());
}
