#pragma once
// The home scene (build index 3): the home screen with its logo, the Play button, the player's lives and gems and
// the settings, help and language buttons, the popup panels they open, and the managers the screen needs that
// live across scenes (background music, message dialogs), made here when no earlier scene has made them.
class HomeScene {
public:
    HomeScene() = delete;

    /// Sort order of the popup canvas on the "ZorvBlockableCanvas" layer: above the home screen, below dialogs.
    static constexpr int POPUP_CANVAS_ORDER = 100;

    /// The scene builder.
    static void Build();
    /// Registers the app screens' prefabs (the language popup, help, how-to-play and settings panels) and the
    /// toolkit's dialog prefabs when they are missing.
    static void RegisterPrefabs();
};
