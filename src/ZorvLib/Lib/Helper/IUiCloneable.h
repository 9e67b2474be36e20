#pragma once
// A component that UiClone can copy: it adds its own copy to the cloned object, remapping the objects it refers
// to inside the cloned tree through `map`.
#include <functional>

namespace engine {
class GameObject;
}

class IUiCloneable {
public:
    /// The copy of a source object inside the cloned tree, or null for objects outside it.
    using CopyOf = std::function<engine::GameObject*(const engine::GameObject* source)>;

    virtual ~IUiCloneable() = default;
    /// Adds this component's copy to `copy` (the clone of this component's object).
    virtual void CloneOnto(engine::GameObject* copy, const CopyOf& map) const = 0;
};
