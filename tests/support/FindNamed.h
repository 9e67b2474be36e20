#pragma once
// Looks an object up by name anywhere below a transform, however deep the picture built it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace testsupport {

/// `t`'s object or the first one below it, depth first, called `name`; null when there is none.
inline engine::GameObject* FindNamed(engine::Transform* t, const std::string& name) {
    if (t->gameObject()->name() == name) return t->gameObject();
    for (engine::Transform* child : t->children()) {
        if (engine::GameObject* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace testsupport
