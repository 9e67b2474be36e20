#pragma once
// The level-up offer in the level's heads-up display: its panel at the left edge above the pause button, with the
// offer's button inside.
namespace engine {
class Transform;
}
class LevelUpBoostVisibility;

class LevelUpScreen {
public:
    LevelUpScreen() = delete;

    static LevelUpBoostVisibility* Build(engine::Transform* hudColumn);
};
