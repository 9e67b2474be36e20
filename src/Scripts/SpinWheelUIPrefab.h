#pragma once
// The packaged magic-wheel screen "SpinWheelUI": a window over a dimmed backdrop with the wheel and its pointer,
// the hint that invites a press, the hold-power bar, the buy-a-spin button with its gem price, the countdown to
// the next free spin and the close button (which the wheel hides while a turn runs).
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SpinWheelUIPrefab {
public:
    SpinWheelUIPrefab() = delete;

    static constexpr const char* NAME = "SpinWheelUI";

    /// Files the screen under NAME.
    static void Register();
    /// Makes the screen under `parent`, inactive.
    static engine::GameObject* Build(engine::Transform* parent);
};
