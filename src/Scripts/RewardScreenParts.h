#pragma once
// Building blocks shared by the reward screens (magic wheel, quests, streak, rate, free rewards) and their map
// buttons: pictures, labels in the house fonts, text buttons and the round map buttons with an icon and a caption
// strip. Only prefab and scene builders use it.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/text/TextSettings.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine
class TableText;
class ZorvText;

class RewardScreenParts {
public:
    RewardScreenParts() = delete;

    static constexpr engine::Vec2 CENTRE{0.5f, 0.5f};

    /// A picture that takes no taps, keeping the sprite's aspect.
    static engine::Image* Picture(engine::Transform* parent, const std::string& name, std::string_view sprite,
                                  engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
    /// A label whose text the code sets, shrinking to fit down to half its size.
    static ZorvText* Label(engine::Transform* parent, const std::string& name, const char* font, int size,
                           engine::Color colour, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box,
                           float outline, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    /// A label showing the table row `row` in the player's language.
    static TableText* RowLabel(engine::Transform* parent, const std::string& name, const std::string& row,
                               const char* font, int size, engine::Color colour, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 box, float outline);
    /// A tappable picture (engine button with press feedback); the caller adds the toolkit button it wants.
    static engine::GameObject* ButtonObject(engine::Transform* parent, const std::string& name, std::string_view sprite,
                                            engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
    /// The round map button look: the plate, the feature's icon on it ("Icon") and a ribbon caption of row `row`
    /// under it ("Caption/Label"; without a row the label has no text component yet).
    static engine::GameObject* MapButtonObject(engine::Transform* parent, const std::string& name,
                                               std::string_view plate, std::string_view icon, const std::string& row,
                                               engine::Vec2 anchor, engine::Vec2 position);
    /// The map buttons' size, reference canvas units.
    static constexpr float MAP_BUTTON = 150.0f;
};
