#pragma once
// The packaged streak panel "StreakVideoMainPanel": a window over a dimmed backdrop with one mark per video of
// the streak, the count watched, what the streak brings, the button that plays the next video and the close button.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class StreakVideoPanelPrefab {
public:
    StreakVideoPanelPrefab() = delete;

    static void Register();
    /// Makes the panel under `parent`, inactive.
    static engine::GameObject* Build(engine::Transform* parent);
};
