#pragma once
// Copies a piece of the map (a world section with its level spots, its gate and its pictures) as the scene
// builder made it: names, poses, active flags and the map's own components with their settings. What the running
// map adds later (a spot's level button, a gate's wall or opening) is left out, as are components the cloner does
// not know (named in one warning line), so that a copy is a fresh section the map fills in itself.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MapObjectCloner {
public:
    MapObjectCloner() = delete;

    /// A copy of `source` as the last child of `parent` (a root when null). The copy is created inactive and set
    /// to the source's own active flag only by `Activate`, so that its components wake once it is set up.
    static engine::GameObject* Clone(const engine::GameObject& source, engine::Transform* parent);
    /// Sets a copy's own active flag to `active`: its components start now.
    static void Activate(engine::GameObject& copy, bool active);
    /// Type names of the components the last Clone left out, in the order met.
    static const std::vector<std::string>& LastSkipped();
};
