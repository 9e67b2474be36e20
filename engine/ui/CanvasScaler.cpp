/*
 * Turns a screen size into a scale factor, and moves a settings version shared by all scalers so
 * that canvases know when to ask again.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Each setter moves the version only when it changes something: every canvas fits again when it moves.
void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    if (!(resolution.x > 0.0f && resolution.y > 0.0f) || resolution == reference_) return;
    reference_ = resolution;
    ++settingsVersion_;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    const float clamped = Mathf::Clamp01(match);
    if (clamped == match_) return;
    match_ = clamped;
    ++settingsVersion_;
}

void CanvasScaler::SetScaleFactor(float scale) {
    if (!(scale > 0.0f) || scale == constantScale_) return;
    constantScale_ = scale;
    ++settingsVersion_;
}

float CanvasScaler::ComputeScale(int screenWidth, int screenHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    // At least 1 pixel keeps both ratios above zero, which log2 below needs.
    const float w = static_cast<float>(std::max(1, screenWidth));
    const float h = static_cast<float>(std::max(1, screenHeight));
    const float sx = w / reference_.x;
    const float sy = h / reference_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            const float logW = std::log2(sx);
            const float logH = std::log2(sy);
            // Blending logarithms makes doubling and halving cancel out: sx = 2, sy = 0.5 and
            // match 0.5 give 2^0 = 1, where a plain average would give 1.25.
            return std::exp2(logW + (logH - logW) * match_);
        }
    }
}

}  // namespace engine
