#pragma once
// The dotted path of a scene object for log lines ("Map.Canvas.Panel.Icon."): each name from the root down
// followed by a point, optionally after the active scene's name and a point.
#include <string>

namespace engine {
class Transform;
}

namespace Zorv {

class ZorvObjectPath {
public:
    ZorvObjectPath() = delete;

    /// The names of `child` and its ancestors from the root down, each followed by "."; with `prependSceneName` the
    /// active scene's name and "." once in front. A null node gives "" (or only the scene name and ".").
    static std::string GetPath(const engine::Transform* child, bool prependSceneName);
};

}  // namespace Zorv
