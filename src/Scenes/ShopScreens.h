#pragma once
// The store's screens, built once and kept across scenes: the popup canvas with the gem shop and its rows, the
// bundle panel, the life shop, the friends leaderboard's panel and the parental gate, drawn over every scene's own
// canvases and under the dialogs.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ShopScreens {
public:
    ShopScreens() = delete;

    static constexpr const char* PREFAB = "PopupCanvas";
    /// Over the scenes' canvases and their popups, under the dialogs and toasts.
    static constexpr int CANVAS_ORDER = 20000;

    static void Register();
    /// Makes the popup canvas unless it exists; also routes the level's and the map's store screens to it.
    static void Ensure();
    static engine::GameObject* Build(engine::Transform* parent);
    /// The map's sale button (while an in-app sale runs) and its product button (from level 8), in the right
    /// column under the reward buttons.
    static void MapButtons(engine::Transform* canvas);
};
