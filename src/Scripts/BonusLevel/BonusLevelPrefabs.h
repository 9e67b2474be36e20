#pragma once
// The bonus level's screens as prefabs ("BonusLevelPreroll", "BonusCollectUI") and its part of the map: the
// controller and the button with its countdown, at the left edge under the piggy bank.
namespace engine {
class Transform;
}
class BonusButton;

class BonusLevelPrefabs {
public:
    BonusLevelPrefabs() = delete;

    /// Booster groups of the collect screen (one per booster kind that bonus levels brought).
    static constexpr int BOOSTER_GROUPS = 3;

    static void Register();
    static BonusButton* BuildMapButton(engine::Transform* canvas);
};
