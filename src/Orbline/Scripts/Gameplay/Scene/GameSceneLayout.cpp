/*
 * Computes the camera's view, the canvas match and the top panel's share from the screen's size
 * alone, keeping no state.
 */
#include "Orbline/Scripts/Gameplay/Scene/GameSceneLayout.h"

#include <algorithm>

GameSceneLayout::View GameSceneLayout::Fit(int width, int height) {
    // At least 1, so that a zero size cannot divide by zero.
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    const float aspect = w / h;
    const float fitW = FIT_RIGHT - FIT_LEFT;
    const float fitH = FIT_TOP - FIT_BOTTOM;
    View v;
    if (aspect >= fitW / fitH) {
        v.top = FIT_TOP;
        v.bottom = FIT_BOTTOM;
        v.halfWidth = fitH * aspect / 2.0f;
    } else {
        // For 1080 x 2160 the aspect is 0.5, so 5.26 units of width need 10.52 of height. Of the
        // 1.17 extra, 0.41 raises the top to 5.41 and 0.76 lowers the bottom to -5.11.
        const float visible = fitW / aspect;
        const float extra = visible - fitH;
        v.top = FIT_TOP + extra * TALL_TOP_SHARE;
        v.bottom = FIT_BOTTOM - extra * (1.0f - TALL_TOP_SHARE);
        v.halfWidth = fitW / 2.0f;
    }
    v.orthographicSize = (v.top - v.bottom) / 2.0f;
    v.centreY = (v.top + v.bottom) / 2.0f;
    return v;
}

float GameSceneLayout::CanvasMatch(int width, int height) {
    // Compares the two aspects by cross-multiplying, which needs no division by height.
    return static_cast<float>(width) * REFERENCE_HEIGHT >= static_cast<float>(height) * REFERENCE_WIDTH ? 1.0f
                                                                                                       : 0.0f;
}

float GameSceneLayout::TopPanelShare(int width, int height) {
    const View v = Fit(width, height);
    return (v.top - TOP_PANEL_EDGE) / (v.top - v.bottom);
}
