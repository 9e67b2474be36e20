#pragma once
// Where the game scene's parts stand on a portrait screen, and how the view adapts to the screen's shape. The
// play field (walls at x = +-2.22, launcher at y = -3) sits in a world rectangle that every screen shows whole:
// screens wider than 9:16 (up to 4:3 tablets) fit its height and show more scenery at the sides; taller ones
// (up to 21:9) fit its width and give the extra height mostly to the bottom, the rest to the top panel. The top
// panel's lower edge always lies on the board's ceiling line (BoardGeometry::TopLimit plus half a radius), so
// the rules place the board as they do headless.
#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Board/Bubble.h"

class GameSceneLayout {
public:
    /// The world rectangle every screen shows (at camera height 0).
    static constexpr float FIT_LEFT = -2.63f;
    static constexpr float FIT_RIGHT = 2.63f;
    static constexpr float FIT_BOTTOM = -4.35f;
    static constexpr float FIT_TOP = 5.0f;
    /// Share of the extra height of a tall screen that goes above the field.
    static constexpr float TALL_TOP_SHARE = 0.35f;
    /// The top panel's lower edge in the world.
    static constexpr float TOP_PANEL_EDGE = BoardGeometry::TopLimit + Bubble::BUBBLE_RADIUS / 2.0f;
    /// The canvas' reference resolution (a 9:16 phone).
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    /// Where the character stands, beside the launcher, and the launcher basket under the loaded bubble.
    static constexpr float CHARACTER_X = 1.66f;
    static constexpr float CHARACTER_Y = -4.3f;
    static constexpr float LAUNCHER_Y = -3.32f;

    struct View {
        float orthographicSize = 5.0f;
        /// The camera's height above the rules' camera height.
        float centreY = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
        float halfWidth = 0.0f;
    };

    /// The view for a screen of `width` x `height` pixels.
    static View Fit(int width, int height);
    /// The canvas scaler's match: 1 (height) on screens wider than 9:16, 0 (width) on taller ones.
    static float CanvasMatch(int width, int height);
    /// The top panel's height as a share of the screen's (its lower edge on the ceiling line).
    static float TopPanelShare(int width, int height);
};
