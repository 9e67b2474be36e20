/*
 * Adds the level's figures and the decorative animals to a finished scene, finding their places by
 * object name and handing both views the level controller.
 */
#include "Scenes/GameSceneFigures.h"

#include "Orbline/Scripts/Gameplay/Figures/DecorativeAnimalsView.h"
#include "Orbline/Scripts/Gameplay/Figures/LevelFiguresView.h"
#include "Scenes/GameScene.h"
#include "engine/core/GameObject.h"

LevelFiguresView* GameSceneFigures::Build(GameplayControllerComponent* level, BoardView* board) {
    // Both lookups need the world to be built already. A missing object is passed on as a null
    // transform, not treated as an error here.
    engine::GameObject* anchor = engine::GameObject::Find(GameScene::CHARACTER_ANCHOR);
    engine::GameObject* rig = engine::GameObject::Find("CameraRig");
    engine::GameObject* go = engine::GameObject::Create("LevelFigures");
    auto* figures = go->AddComponent<LevelFiguresView>();
    figures->Attach(level, board, anchor != nullptr ? anchor->transform() : nullptr,
                    rig != nullptr ? rig->transform() : nullptr);
    engine::GameObject* animals = engine::GameObject::Create("DecorativeAnimals");
    animals->AddComponent<DecorativeAnimalsView>()->Attach(level, rig != nullptr ? rig->transform() : nullptr);
    return figures;
}
