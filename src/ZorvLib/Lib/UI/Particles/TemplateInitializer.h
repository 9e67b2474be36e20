#pragma once
// Copies effect templates under its object when it is created. Templates are prefab names (the engine builds
// prefabs by name); a copy sits at its parent's origin, keeps the template's local placement and takes the
// parent's layer, descendants included.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TemplateInitializer : public engine::Component {
public:
    std::vector<std::string> templatesToInit;

    /// A copy of the prefab `templateToSpawn` under `parent`; none (logged) for an empty or unknown name.
    static engine::GameObject* SpawnTemplate(const std::string& templateToSpawn, engine::Transform* parent);

protected:
    void Awake() override;
};
