#pragma once
// Carries the decorative birds and animals from scene to scene and shows them only in the level map and the
// game scene: 0.2 s after each scene load it places them (at the origin in the game, at the camera's height on
// the map) and shows them; in other scenes they stay hidden. Two loads within 0.2 s place them once, for the
// later scene.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameSceneLoader : public engine::Component {
public:
    static constexpr float PLACE_DELAY = 0.2f;

    std::vector<engine::Ref<engine::GameObject>> birds;
    std::vector<engine::Ref<engine::GameObject>> animals;
    /// The pending placement's delayed call.
    std::optional<int> tween;

    /// Shows or hides every decoration.
    void SetActive(bool val);
    static void SetActive(std::vector<engine::Ref<engine::GameObject>>* obj, bool val);
    /// Places and shows the decorations for the active scene.
    void SetPosition();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SceneLoaded(int index);
};
