#pragma once
// Copies a UI object tree: names, active flags, layers, rectangles and poses, and the components a screen is drawn
// with (Image, Text, CanvasGroup, Mask), plus every component that implements IUiCloneable. Behaviours are not
// copied (a drag icon or a list row must not carry its source's logic); the copy runs inside one BuildScope, so
// copied components wake after the whole tree is filled in.
namespace engine {
class GameObject;
class Transform;
}

class UiClone {
public:
    UiClone() = delete;

    /// A copy of `source` and its descendants as the last child of `parent` (null: a root), keeping the local
    /// placement; null for a null source.
    static engine::GameObject* Clone(const engine::GameObject* source, engine::Transform* parent);
};
