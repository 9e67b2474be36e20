#pragma once
// Scene 4, the level map: the camera, the map of 20,000 levels (region pictures, sections of ten level holders,
// gates, the player's marker, a drifting cloud), the map controller, and the screen on top (counters, the way home,
// map buttons, the play dialog, the unlock announcement, the themes screen, the out-of-lives panel).
namespace engine {
class Camera;
class Canvas;
class GameObject;
class Transform;
}  // namespace engine
class LevelSelectController;

class MapScene {
public:
    MapScene() = delete;

    static constexpr const char* SCENE_NAME = "Map";
    static constexpr const char* LEVEL_BUTTON_PREFAB = "LevelButton";

    /// The scene builder.
    static void Build();
    /// Files the map's prefabs (level button, treasure box, gate opening and its effects, friend marker, and the
    /// registries the map needs when it is the first scene). Calling it again replaces them.
    static void RegisterPrefabs();

private:
    static engine::GameObject* BuildWorld(LevelSelectController* controller);
    static void BuildCloud(engine::Camera* camera);
    static void BuildScreen(LevelSelectController* controller);
    static void BuildPlayDialog(LevelSelectController* controller, engine::Transform* canvas);
    static void BuildPanels(engine::Transform* canvas);
    static void BuildButtons(LevelSelectController* controller, engine::Transform* canvas);
    static void BuildThemes(engine::Transform* canvas);
    static void BuildPopups(engine::Transform* canvas);
    static void EnsureManagers();
};
