#pragma once
// The language popup panel made in code, registered as the prefab "LanguageUIContent": a window of sixteen
// language buttons in two columns (made from one template button when first shown), with a close button.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LanguagePanelPrefab {
public:
    LanguagePanelPrefab() = delete;

    static constexpr const char* NAME = "LanguageUIContent";

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
};
