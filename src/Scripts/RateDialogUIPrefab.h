#pragma once
// The packaged rate panel "RateDialogUI": a window over a dimmed backdrop with five stars, the request for a
// review, the gems offered for it, and the Rate and Later buttons (Later also answers the back key).
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class RateDialogUIPrefab {
public:
    RateDialogUIPrefab() = delete;

    static void Register();
    /// Makes the panel under `parent`, inactive.
    static engine::GameObject* Build(engine::Transform* parent);
    /// The scene's opener of the panel, stretched over `parent` (the panel is filed when it is not yet).
    static void PlaceOpener(engine::Transform* parent);
};
