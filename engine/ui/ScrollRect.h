#pragma once
// engine::ScrollRect: drags its content rect inside its viewport rect (the viewport defaults to the scroll
// view's own rect; the content is a child of the viewport). The content moves by exactly the pointer's drag
// distance from the press (screen pixels / canvas scale), the drag threshold included;
// on release it glides on with inertia (velocity × decelerationRate per second) and, with Elastic movement, an
// overscroll springs back within about `elasticity` seconds; Clamped never leaves the bounds. Clipping is the
// Mask's job: give the viewport a Mask (MakeViewportMask does).
//
// normalizedPosition: (0, 0) bottom-left … (1, 1) top-right of the scrollable range; a list scrolled to its top
// has verticalNormalizedPosition 1.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// Fired with the normalised position whenever the content moved.
    Event<Vec2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    /// The clipping rect (null: this object's rect).
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    /// Adds a Mask to the viewport (or to this object without one).
    void MakeViewportMask();

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    /// Seconds an overscroll takes to spring back (Elastic).
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    /// Share of the velocity kept after one second (0..1).
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    /// Canvas units per mouse-wheel step.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    /// Canvas units per second.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* ViewRect() const;
    /// Content bounds and view bounds in the view's local space.
    void Bounds(Rect& view, Rect& content) const;
    /// How far the content is outside the allowed range if moved by `delta` (zero when inside).
    Vec2 Overshoot(Vec2 delta) const;

    Vec2 LocalCursor(Vec2 screen) const;
    void SetContentAnchored(Vec2 position);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 20.0f;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStartLocal_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    bool havePrev_ = false;
};

}  // namespace engine
