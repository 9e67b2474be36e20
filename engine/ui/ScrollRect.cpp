/*
 * Scrolls a content rect behind a view rect by drag, wheel, glide or a normalized position. Bounds
 * measures both rects in the view's local space, and Overshoot turns that into the correction that
 * brings the content back to the view's edges. Drag and wheel handlers move the content at once,
 * while LateUpdate runs the spring and the glide, samples the drag velocity and reports movement
 * through onValueChanged. Drag, wheel and glide all write through SetContentAnchored, which holds
 * a switched-off axis still.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

// How hard an elastic overscroll resists the finger.
constexpr float RUBBER_FACTOR = 0.55f;
// A glide slower than this (canvas units per second) stops.
constexpr float MIN_VELOCITY = 1.0f;

// Compresses an overshoot so that it approaches viewSize but never reaches it. For 100 past the
// edge of a view of 500: 100 * 0.55 / 500 = 0.11, and (1 - 1 / 1.11) * 500 is about 49.5. The sign
// is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * RUBBER_FACTOR / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// The critically damped spring of the engine the game was written for.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step passed the target; the value then lands on it and the velocity becomes
    // zero, so the spring does not swing back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    // Without a viewport, the object's own rect is the view.
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::Of(this);
}

void ScrollRect::MakeViewportMask() {
    GameObject* go = viewport_ ? viewport_->gameObject() : gameObject();
    if (go->GetComponent<Mask>() == nullptr) go->AddComponent<Mask>();
}

void ScrollRect::Bounds(Rect& view, Rect& content) const {
    RectTransform* v = ViewRect();
    RectTransform* c = content_.get();
    view = v != nullptr ? v->rect() : Rect{};
    if (c == nullptr || v == nullptr) {
        // Equal rects mean no overshoot and nothing to scroll, so callers need no case of their
        // own for this.
        content = view;
        return;
    }
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = -minX, maxY = -minX;
    for (const Vec3& w : corners) {
        // Going through world space brings the content's own scale and rotation into the box.
        const Vec3 p = v->InverseTransformPoint(w);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Content smaller than the view behaves as if it filled it, growing away from its pivot.
    const Vec2 pivot = c->pivot();
    // For a view 500 high and content 300 high with pivot y 1, all 200 missing units go below, so
    // the content rests against the top.
    float w = maxX - minX, h = maxY - minY;
    if (w < view.width) {
        const float d = view.width - w;
        minX -= d * pivot.x;
        maxX += d * (1.0f - pivot.x);
    }
    if (h < view.height) {
        const float d = view.height - h;
        minY -= d * pivot.y;
        maxY += d * (1.0f - pivot.y);
    }
    content = {minX, minY, maxX - minX, maxY - minY};
}

// Returns what to add to the content's position, after a move by delta, to close a gap at an edge.
// With the view at 0 to 500 and the content at 0 to 800, a delta of 30 leaves a gap at the low
// edge and returns -30. Bounds makes the content at least as large as the view, so just one edge
// per axis can have a gap.
Vec2 ScrollRect::Overshoot(Vec2 delta) const {
    Rect view, content;
    Bounds(view, content);
    Vec2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    if (horizontal_) {
        const float min = content.xMin() + delta.x;
        const float max = content.xMax() + delta.x;
        if (min > view.xMin()) {
            offset.x = view.xMin() - min;
        } else if (max < view.xMax()) {
            offset.x = view.xMax() - max;
        }
    }
    if (vertical_) {
        const float min = content.yMin() + delta.y;
        const float max = content.yMax() + delta.y;
        if (max < view.yMax()) {
            offset.y = view.yMax() - max;
        } else if (min > view.yMin()) {
            offset.y = view.yMin() - min;
        }
    }
    return offset;
}

Vec2 ScrollRect::LocalCursor(Vec2 screen) const {
    RectTransform* v = ViewRect();
    if (v == nullptr) return screen;
    // A screen point serves as a world point here, as UI world space is screen pixels under a root
    // canvas.
    const Vec3 p = v->InverseTransformPoint({screen.x, screen.y, 0.0f});
    return {p.x, p.y};
}

void ScrollRect::SetContentAnchored(Vec2 position) {
    RectTransform* c = content_.get();
    if (c == nullptr) return;
    Vec2 now = c->anchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position == now) return;
    c->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    // A press stops a running glide even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != InputButton::Left || !isActiveAndEnabled() || !content_) return;
    // From the press, so the list follows the finger exactly, the drag threshold included.
    pointerStartLocal_ = LocalCursor(data.pressPosition);
    // OnDrag adds the whole pointer movement to this start instead of summing steps, so errors do
    // not build up over a drag.
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != InputButton::Left || !content_) return;
    const Vec2 pointerDelta = LocalCursor(data.position) - pointerStartLocal_;
    Vec2 position = contentStart_ + pointerDelta;
    // Overshoot measures from where the content is now, so the wanted position is passed as a
    // difference from it.
    const Vec2 offset = Overshoot(position - content_->anchoredPosition());
    // This puts the content exactly on the edge; the elastic case below then gives back a
    // compressed part of the pull. Pulled 100 too far in a view of 500, the offset is -100 and the
    // content ends about 49.5 past the edge.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        Rect view, content;
        Bounds(view, content);
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchored(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    // The velocity stays, so LateUpdate carries on with a glide from the speed of the drag.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content_) return;
    Vec2 delta = data.scrollDelta;
    // Wheel up shows what is above.
    delta.y *= -1.0f;
    // With one axis on, the larger of the two wheel components drives it, so a plain vertical
    // wheel also scrolls a horizontal list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    } else if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vec2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // The other movement types may pass the edge here; an elastic one is pulled back by
    // LateUpdate.
    if (movementType_ == MovementType::Clamped) position += Overshoot(position - content_->anchoredPosition());
    SetContentAnchored(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // The first LateUpdate after this records the position afresh, so a move made while disabled
    // raises no event and gives no false velocity.
    havePrev_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (c == nullptr) return;
    // Unscaled time keeps the spring and the glide running when game time is slowed or paused.
    const float dt = Time::unscaledDeltaTime();
    const Vec2 offset = Overshoot({});
    if (!dragging_ && (offset.x != 0.0f || offset.y != 0.0f || velocity_.x != 0.0f || velocity_.y != 0.0f)) {
        Vec2 position = c->anchoredPosition();
        float* pos[2] = {&position.x, &position.y};
        float* vel[2] = {&velocity_.x, &velocity_.y};
        const float off[2] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis chooses for itself: one may spring back from an edge while the other still
            // glides.
            if (movementType_ == MovementType::Elastic && off[axis] != 0.0f) {
                float speed = *vel[axis];
                *pos[axis] = SmoothDamp(*pos[axis], *pos[axis] + off[axis], speed, elasticity_, dt);
                // The spring and the glide slow down without quite reaching zero; the cutoff lets
                // the block above go idle.
                if (std::fabs(speed) < MIN_VELOCITY) speed = 0.0f;
                *vel[axis] = speed;
            } else if (inertia_) {
                *vel[axis] *= std::pow(decelerationRate_, dt);
                // The rate is the share of speed left after one second, whatever the frame rate:
                // 0.25 leaves half after half a second.
                if (std::fabs(*vel[axis]) < MIN_VELOCITY) *vel[axis] = 0.0f;
                *pos[axis] += *vel[axis] * dt;
            } else {
                *vel[axis] = 0.0f;
            }
        }
        // A glide that runs past the edge in this step is put back before the content moves.
        if (movementType_ == MovementType::Clamped) position += Overshoot(position - c->anchoredPosition());
        SetContentAnchored(position);
    }
    const Vec2 now = c->anchoredPosition();
    if (dragging_ && inertia_ && havePrev_ && dt > 0.0f) {
        const Vec2 newVelocity = (now - prevPosition_) / dt;
        // Blending smooths uneven pointer movement: at a dt of 0.016 the newest sample weighs
        // 0.16.
        velocity_ = Vec2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    // Compares positions once per frame, so moves made by any route are reported, several in one
    // frame as one event. The first position seen is only recorded.
    if (!havePrev_ || now != prevPosition_) {
        if (havePrev_) onValueChanged.Invoke(normalizedPosition());
        prevPosition_ = now;
        havePrev_ = true;
    }
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect view, content;
    Bounds(view, content);
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        // Content that fits has no hidden part to divide by, so the answer is just one end or the
        // other.
        if (contentSize <= viewSize + 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
        // 0 shows the low edge and 1 the high one. With the view at 0 to 500 and the content at
        // -150 to 650, this is 150 / 300 = 0.5.
        return (viewMin - contentMin) / (contentSize - viewSize);
    };
    return {axis(view.xMin(), view.width, content.xMin(), content.width),
            axis(view.yMin(), view.height, content.yMin(), content.height)};
}

// onValueChanged does not fire from here; the next LateUpdate notices the move.
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    RectTransform* c = content_.get();
    if (c == nullptr) return;
    Rect view, content;
    Bounds(view, content);
    const float hidden = content.width - view.width;
    // The inverse of normalizedPosition: with 300 hidden and x at 0.5, the content's low edge
    // belongs 150 below the view's. x is not clamped, so values outside 0 to 1 go past an edge.
    const float targetMin = view.xMin() - x * hidden;
    const float move = targetMin - content.xMin();
    if (std::fabs(move) > 0.01f) {
        const Vec2 a = c->anchoredPosition();
        // Writes the content directly, so it also works on an axis the user cannot scroll.
        c->SetAnchoredPosition({a.x + move, a.y});
        velocity_.x = 0.0f;
    }
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    RectTransform* c = content_.get();
    if (c == nullptr) return;
    Rect view, content;
    Bounds(view, content);
    const float hidden = content.height - view.height;
    const float targetMin = view.yMin() - y * hidden;
    const float move = targetMin - content.yMin();
    // Tiny differences are ignored, so setting the current position again does not stop a glide.
    if (std::fabs(move) > 0.01f) {
        const Vec2 a = c->anchoredPosition();
        c->SetAnchoredPosition({a.x, a.y + move});
        velocity_.y = 0.0f;
    }
}

}  // namespace engine
