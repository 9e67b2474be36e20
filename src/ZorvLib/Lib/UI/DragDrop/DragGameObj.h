#pragma once
// A drag source that shows a half-size copy of itself under the finger while it is dragged, slightly above and to
// the right of the finger so that the finger does not hide it. Drop targets (DropGameObj) recognise it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

class DragGameObj : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    /// The icon lies in the plane of the UI element under the finger; otherwise in the canvas's plane.
    bool dragOnSurfaces = true;
    /// Icon size relative to the source's size.
    float DragIconScale = 0.5f;
    /// Offset of the icon from the finger, world units (camera units of the canvas's camera; canvas units without).
    engine::Vec3 delta{0.4f, 1.4f, 0.0f};

    engine::Ref<engine::GameObject> m_DraggingIcon;
    engine::Ref<engine::RectTransform> m_DraggingPlane;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void SetDraggedPosition(const engine::PointerEventData& data);
    void DropIcon();
};
