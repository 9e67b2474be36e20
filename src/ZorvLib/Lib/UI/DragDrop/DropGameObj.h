#pragma once
// A drop target for DragGameObj sources: it lights up while one hovers over it and announces entries, exits and
// drops.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/Image.h"

class DragGameObj;

class DropGameObj : public engine::Component,
                    public engine::IDropHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    /// Each carries the source concerned (valid during the call only).
    engine::Event<DragGameObj*> objectDropped;
    engine::Event<DragGameObj*> objectEntered;
    engine::Event<DragGameObj*> objectExited;

    /// The image that is tinted (may be absent).
    engine::Ref<engine::Image> containerImage;
    /// The image's colour, taken when the target is enabled.
    engine::Color normalColor;
    engine::Color highlightColor = engine::Color::FromBytes(255, 235, 4);

    void OnDrop(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    /// The DragGameObj of the dragged object; null when nothing is dragged, and (logged) when it has none.
    DragGameObj* GetDragGameObj(const engine::PointerEventData& data) const;
    /// The sprite of the dragged object's image; null when nothing is dragged, and (logged) when it has no image.
    engine::SpritePtr GetDropSprite(const engine::PointerEventData& data) const;

protected:
    void OnEnable() override;
};
