#pragma once
// The settings panel made in code, registered as the prefab "SettingsPanel": music, sound and notification
// switches, the recording switch (which hides itself: no recorder here), the social network's row, the Contact Us
// button (the support mail), the privacy-policy link (only when a web site is configured), the exit button and the
// version line, wired to SettingToggle.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SettingsPanelPrefab {
public:
    SettingsPanelPrefab() = delete;

    static constexpr const char* NAME = "SettingsPanel";

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
};
