#pragma once
// engine::AspectRatioFitter: keeps its RectTransform at an aspect ratio (width / height) by resizing one side,
// or fits/envelopes the parent's rect. Applied when enabled, whenever the parent or own size changes, and when
// its settings change.
#include "engine/core/Component.h"

namespace engine {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectRatioFitter : public Component {
public:
    AspectMode aspectMode() const { return mode_; }
    void SetAspectMode(AspectMode mode);
    float aspectRatio() const { return ratio_; }
    /// Values <= 0 are refused.
    void SetAspectRatio(float ratio);
    /// Applies the mode now.
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1.0f;
    bool applying_ = false;
    float lastParentW_ = -1.0f;
    float lastParentH_ = -1.0f;
};

}  // namespace engine
