/*
 * Walks from the node up through its parents, putting each name in front, so the root ends up
 * first.
 */
#include "ZorvLib/Core/ZorvObjectPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"

namespace Zorv {

std::string ZorvObjectPath::GetPath(const engine::Transform* child, bool prependSceneName) {
    std::string path;
    for (const engine::Transform* node = child; node != nullptr; node = node->parent()) {
        // "Icon." becomes "Panel.Icon." one step up.
        path.insert(0, node->gameObject()->name() + ".");
    }
    if (prependSceneName) path.insert(0, engine::SceneManager::ActiveSceneName() + ".");
    return path;
}

}  // namespace Zorv
