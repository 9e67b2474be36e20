#pragma once
// The dialog screens made in code, registered as prefabs under the names their components look for:
//   "ZorvDialog"        a persistent canvas above every screen holding the ZorvDialog singleton
//   "ZorvDialogUI"      the message panel (dimmed backdrop, panel with ribbon title, icon, text, buttons, close)
//   "ZorvDialogButton"  a text button of the message panel
//   "ZorvPackDialogUI"  the seasonal pack offer
// Laid out for the 1080 x 1920 reference canvas with the game's panel, ribbon and button art.
class ZorvDialogPrefabs {
public:
    ZorvDialogPrefabs() = delete;

    static constexpr const char* DIALOG = "ZorvDialog";
    static constexpr const char* DIALOG_UI = "ZorvDialogUI";
    static constexpr const char* DIALOG_BUTTON = "ZorvDialogButton";
    static constexpr const char* PACK_DIALOG_UI = "ZorvPackDialogUI";
    /// Sort order of the dialog canvas on the "ZorvBlockableCanvas" layer: above every stacked popup.
    static constexpr int DIALOG_CANVAS_ORDER = 30000;

    /// Registers the four prefabs (again: replaces them).
    static void Register();
};
