#pragma once
// The parts the piggy-bank, bonus-level and level-up screens are built from, in the house look: pictures, labels
// (fixed, or following the language by row), wide text buttons with the tap guard, and a progress bar with its
// "n/m" text. Only prefab and scene builders use it.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/text/TextSettings.h"

class ProgressBar_Controller;
class TableText;
class ZorvText;
namespace Zorv {
class ZorvButtonInteractable;
}
namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class OfferScreenParts {
public:
    OfferScreenParts() = delete;

    static constexpr engine::Vec2 CENTRE{0.5f, 0.5f};

    static engine::Image* Picture(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                  engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
    /// A label whose text the code sets.
    static ZorvText* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                           const char* font, int size, engine::Color colour, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 box, float outline,
                           engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    /// A label that shows row `row` in the player's language.
    static TableText* RowLabel(engine::Transform* parent, const std::string& name, const char* row, const char* font,
                               int size, engine::Color colour, engine::Vec2 anchor, engine::Vec2 position,
                               engine::Vec2 box, float outline);
    /// A wide engine button on `sprite` whose label shows row `row` (none: no label); the caller adds its reaction.
    static engine::GameObject* ButtonBody(engine::Transform* parent, const std::string& name, const char* sprite,
                                          engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                          const char* row);
    /// A wide button on `sprite` with the tap guard, running `onTap`; its label shows row `row` (none: no label).
    static Zorv::ZorvButtonInteractable* TextButton(engine::Transform* parent, const std::string& name,
                                                    const char* sprite, engine::Vec2 anchor, engine::Vec2 position,
                                                    engine::Vec2 size, const char* row, std::function<void()> onTap);
    /// A bar of `size`: back, a fill that grows from the left, and a centred "n/m" text (answered in `text`).
    static ProgressBar_Controller* Bar(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                                       engine::Vec2 position, engine::Vec2 size, engine::Text** text);
    /// Local position, rotation and scale back to the identity.
    static void ResetPlacement(engine::GameObject* go);
    /// The canvas of the current scene that screens open over ("MapUI" on the map).
    static engine::Transform* ScreenParent();
};
