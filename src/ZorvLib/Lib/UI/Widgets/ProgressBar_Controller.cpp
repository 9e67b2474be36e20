/*
 * Setting the value clamps it, maps it to a shown fraction and resizes the fill.
 */
#include "ZorvLib/Lib/UI/Widgets/ProgressBar_Controller.h"

#include <algorithm>

#include "engine/core/GameObject.h"

float ProgressBar_Controller::ShownFraction() const {
    if (curValue < minProgressVal) return 0.0f;
    // With the defaults, 0.02 shows 0, 0.1 is raised to 0.15 and 0.5 shows as it is.
    if (curValue <= minRange) return minRange;
    return curValue;
}

void ProgressBar_Controller::CurValue(float value) {
    curValue = value < 0.0f ? 0.0f : std::min(value, maxRange);
    if (!progressBarFill) return;
    const float shown = ShownFraction();
    progressBarFill->SetSizeDelta({shown * sizeX, sizeY});
    engine::GameObject* fill = progressBarFill->gameObject();
    if (!fill->activeSelf() && shown > 0.0f) {
        fill->SetActive(true);
    } else if (fill->activeSelf() && shown <= 0.0f && HideIfZeroProgress) {
        fill->SetActive(false);
    }
}

void ProgressBar_Controller::MaxRange(float value) {
    // Keeps the bar's proportion: 0.4 of 0.8 becomes 0.25 of 0.5. A zero range is skipped to avoid
    // dividing by it.
    if (maxRange > 0.0f) curValue = curValue / maxRange * value;
    maxRange = std::clamp(value, minRange, 1.0f);
}
