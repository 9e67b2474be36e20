#pragma once
// The cross-promotion's pieces as screens build them: the panel "CrossPromoUI" (a window over a dimmed backdrop
// with the game's name on the ribbon, its picture with the advertisement tag, its description, the promotional
// line and the button that gets the game; the close button also answers the back key), and the round icon
// button with its caption that bounces gently while it shows.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CrossPromoUIPrefab {
public:
    CrossPromoUIPrefab() = delete;

    /// The panel under `parent`; it hides itself once made.
    static engine::GameObject* Build(engine::Transform* parent);
    /// The icon button under `parent` at `position` from `anchor` (reference canvas units).
    static engine::GameObject* BuildButton(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 position);
};
