#pragma once
// The game scene (build index 5), built in code: the level's camera on its rig, the region's background and
// walls, the board, the launcher with its queue slots, the character standing beside it, the aim guide, the
// heads-up display, the tutorials' place, the floating texts, and the pause, win, continue and lose menus, all
// wired to the level controller component and the scene controller. The services the scene leans on (sound
// effects, dialogs, toasts, the loading overlay, the sprite registry, the unlock tables, the level data) are made
// when no earlier scene made them.
//
// Layout: a 9:16 portrait screen on the 1080 x 1920 reference canvas; GameSceneLayout adapts the view between 4:3
// and 21:9.
//
// Source files: GameScene.cpp (services, world), GameSceneHud.cpp (the heads-up display and its texts),
// GameScenePanels.cpp (the menus), GameSceneTutorials.cpp (the tutorial cards and the new-bubble card),
// GameSceneBoosters.cpp (the booster drawer, the bonus level's top panel, the level's music).
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GameScene {
public:
    /// The scene's name in the build list.
    static constexpr const char* NAME = "Game";
    /// Name of the empty anchor where the level's character figure stands (the figures hang their views here).
    static constexpr const char* CHARACTER_ANCHOR = "Character";

    /// The scene builder.
    static void Build();
    /// Makes the services the scene needs when no earlier scene made them (also for tests that load scene 5).
    static void EnsureServices();
    /// Files the tutorial prefabs ("Tutorials/..."); again: replaces them.
    static void RegisterTutorials();

private:
    struct Parts;
    static void BuildWorld(Parts& parts);
    static void BuildHud(Parts& parts);
    static void BuildPanels(Parts& parts);
    static void BuildCard(Parts& parts, engine::Transform* parent);
    static void BuildBoosters(Parts& parts);
    static void BuildBonusPanel(Parts& parts);
    static void BuildMusic();
    static void Wire(Parts& parts);
};
