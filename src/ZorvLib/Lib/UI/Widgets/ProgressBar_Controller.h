#pragma once
// A progress bar whose fill is sized to the value's share of its full width: nothing below `minProgressVal`, at
// least `minRange` above it (so a small value still shows), hidden at zero when `HideIfZeroProgress`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class ProgressBar_Controller : public engine::Component {
public:
    float maxRange = 1.0f;
    float minRange = 0.15f;
    float minProgressVal = 0.025f;
    bool HideIfZeroProgress = true;
    float curValue = 25.0f;
    engine::Ref<engine::RectTransform> progressBarFill;
    /// The fill's full width and height.
    float sizeX = 0.0f;
    float sizeY = 0.0f;

    /// Shared by every bar; nothing reads it.
    static float Speed() { return speed_; }
    static void Speed(float value) { speed_ = value; }

    float CurValue() const { return curValue; }
    /// Clamps `value` to 0..maxRange and redraws the fill.
    void CurValue(float value);
    float MaxRange() const { return maxRange; }
    /// Rescales the current value to the new range (limited to minRange..1); the fill waits for the next CurValue.
    void MaxRange(float value);
    /// The fraction of the width shown for the current value.
    float ShownFraction() const;

private:
    static inline float speed_ = -0.3f;
};
