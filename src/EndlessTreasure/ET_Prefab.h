#pragma once
// Builds the event screen "EndlessTreasureUI[off]" and the map's endless-treasure button in the game's style.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace EndlessTreasure {

class EndlessTreasureBtn;

class ET_Prefab {
public:
    ET_Prefab() = delete;

    /// Files the screen's prefab (again replaces it).
    static void Register();
    /// The screen under `parent`, inactive.
    static engine::GameObject* BuildScreen(engine::Transform* parent);
    /// The map button under `parent`, hidden until the scheduler shows it.
    static EndlessTreasureBtn* BuildButton(engine::Transform* parent);
};

}  // namespace EndlessTreasure
