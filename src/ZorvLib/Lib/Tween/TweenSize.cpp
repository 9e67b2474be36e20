/*
 * Animates the width or height of a rectangle between `start` and `final`. Show and Hide first
 * cancel the object's tweens, then either jump or run a tween on real time, writing through SetVal
 * in both cases. They return the seconds the animation will take, 0 for a jump.
 */
#include "ZorvLib/Lib/Tween/TweenSize.h"

#include "engine/components/Tween.h"

void TweenSize::Awake() { Initialize(); }

void TweenSize::OnEnable() {
    if (tweenOnEnable) ShowAnimated();
}

void TweenSize::OnDisable() {
    // Jumps back to the start size so that the next enable grows from there.
    if (tweenOnEnable) Hide(false, nullptr);
}

void TweenSize::Initialize() {
    rt = engine::RectTransform::Of(this);
    SetVal(static_cast<float>(start));
}

void TweenSize::SetVal(float value) {
    if (IsDestroyRequested() || !rt) return;
    // The current size is read first so that the other axis keeps its value.
    engine::Vec2 size = rt->sizeDelta();
    if (toTween == ToTween::Width) {
        size.x = value;
    } else if (toTween == ToTween::Height) {
        size.y = value;
    } else {
        return;
    }
    rt->SetSizeDelta(size);
}

bool TweenSize::IsVisible() const {
    if (IsDestroyRequested() || !rt) return false;
    // An exact comparison: with start 0, a width of 0.5 in the middle of a Hide still counts as
    // visible.
    if (toTween == ToTween::Width) return rt->sizeDelta().x != static_cast<float>(start);
    if (toTween == ToTween::Height) return rt->sizeDelta().y != static_cast<float>(start);
    return false;
}

float TweenSize::Show(bool animate, std::function<void()> onComplete) {
    engine::Tween::CancelAll(gameObject());
    // Covers a Show that comes before Awake; without the rectangle SetVal would do nothing.
    if (!rt) Initialize();
    if (!animate || time <= 0.0f) {
        SetVal(static_cast<float>(final));
        if (onComplete) onComplete();
        return 0.0f;
    }
    engine::Ref<TweenSize> self(this);
    engine::Tween::Value(gameObject(), static_cast<float>(start), static_cast<float>(final), time,
                         [self](float v) { if (self) self->SetVal(v); })
        .Unscaled()
        .Ease(engine::Ease::Spring)
        .OnComplete(std::move(onComplete));
    return time;
}

float TweenSize::Hide(bool animate, std::function<void()> onComplete) {
    engine::Tween::CancelAll(gameObject());
    if (!animate || time <= 0.0f) {
        SetVal(static_cast<float>(start));
        if (onComplete) onComplete();
        return 0.0f;
    }
    engine::Ref<TweenSize> self(this);
    engine::Tween::Value(gameObject(), static_cast<float>(final), static_cast<float>(start), time,
                         [self](float v) { if (self) self->SetVal(v); })
        .Unscaled()
        .Ease(engine::Ease::Linear)
        .OnComplete(std::move(onComplete));
    return time;
}
