#pragma once
// The help panels made in code: "HelpScreenContent", the scrolling list of special bubbles with a button to the
// rules, and "HowToPlayHelp", the rules panel with the picture of the birds to free.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class HelpPanelPrefab {
public:
    HelpPanelPrefab() = delete;

    static constexpr const char* HELP = "HelpScreenContent";
    static constexpr const char* HOW_TO_PLAY = "HowToPlayHelp";

    static void Register();
    static engine::GameObject* BuildHelp(engine::Transform* parent);
    static engine::GameObject* BuildHowToPlay(engine::Transform* parent);
};
