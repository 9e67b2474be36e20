#pragma once
// A drag source that shows its picture at half size under the finger while it is dragged.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

class DragMe : public engine::Component,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler {
public:
    static constexpr float DRAG_ICON_SCALE = 0.5f;

    bool dragOnSurfaces = true;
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
