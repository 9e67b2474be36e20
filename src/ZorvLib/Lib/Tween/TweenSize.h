#pragma once
// Grows or shrinks a UI panel's width or height between a hidden size (`start`) and a shown size (`final`), on
// real time: a springy grow, a linear shrink.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class TweenSize : public engine::Component {
public:
    enum class ToTween { Width = 0, Height = 1 };

    int final = 0;
    int start = 0;
    float time = 0.0f;
    ToTween toTween = ToTween::Width;
    bool tweenOnEnable = false;
    engine::Ref<engine::RectTransform> rt;

    /// Grows to `final`; answers the seconds the caller may wait (`time` when animated, else 0, with
    /// `onComplete` already run).
    float Show(bool animate, std::function<void()> onComplete);
    /// Shrinks to `start`, likewise.
    float Hide(bool animate, std::function<void()> onComplete);
    void ShowAnimated() { Show(true, nullptr); }
    void HideAnimated() { Hide(true, nullptr); }
    /// The tweened dimension differs from `start`.
    bool IsVisible() const;
    /// Sets the tweened dimension, keeping the other.
    void SetVal(float value);
    /// Takes the rectangle and sets the tweened dimension to `start`.
    void Initialize();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
