#pragma once
// The packaged quest screen "ZorvQuestUI": a window over a dimmed backdrop with three task rows (icon, mission,
// progress bar and count), the reward with its collect button, the countdown line and the close button.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ZorvQuestUIPrefab {
public:
    ZorvQuestUIPrefab() = delete;

    static constexpr const char* NAME = "ZorvQuestUI";
    static constexpr int ROWS = 3;

    static void Register();
    /// Makes the screen under `parent`, inactive.
    static engine::GameObject* Build(engine::Transform* parent);
};
