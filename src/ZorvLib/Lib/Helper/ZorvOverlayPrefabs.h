#pragma once
// The overlays made in code, registered as prefabs under the names of their components:
//   "ZorvToast"    a persistent canvas with the toast panel near the bottom of the screen
//   "ZorvLoading"  a persistent canvas with the full-screen loading overlay (backdrop, spinner, "Loading")
// Both sit on the "ZorvBlockableCanvas" layer: the toast below dialogs, the loading overlay above everything.
class ZorvOverlayPrefabs {
public:
    ZorvOverlayPrefabs() = delete;

    static constexpr const char* TOAST = "ZorvToast";
    static constexpr const char* LOADING = "ZorvLoading";
    static constexpr int TOAST_CANVAS_ORDER = 29000;
    static constexpr int LOADING_CANVAS_ORDER = 32000;

    static void Register();
};
