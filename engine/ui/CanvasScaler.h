#pragma once
// engine::CanvasScaler: chooses its canvas's scale factor from the screen size. With ScaleWithScreenSize the
// canvas keeps a reference resolution's layout: factor = 2^lerp(log2(w / refW), log2(h / refH), match), so
// match 0 follows the width and 1 the height. ConstantPixelSize uses scaleFactor as given.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) {
        mode_ = mode;
        ++settingsVersion_;
    }
    Vec2 referenceResolution() const { return reference_; }
    /// Ignored when not positive on both axes.
    void SetReferenceResolution(Vec2 resolution);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) {
        matchMode_ = mode;
        ++settingsVersion_;
    }
    /// 0 = match width, 1 = match height (clamped).
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    /// The factor of ConstantPixelSize.
    float scaleFactor() const { return constantScale_; }
    void SetScaleFactor(float scale);

    /// The factor for a screen of this size.
    float ComputeScale(int screenWidth, int screenHeight) const;
    /// Moves at every change of any scaler's settings (canvases fit again then).
    static uint64_t SettingsVersion() { return settingsVersion_; }

private:
    static inline uint64_t settingsVersion_ = 0;
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_{1080.0f, 1920.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};

}  // namespace engine
