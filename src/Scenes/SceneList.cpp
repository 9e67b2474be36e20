/*
 * Ties the scene numbers to their names and builder functions, so that the engine can make a scene
 * on demand. Registration has to come before the first scene is loaded; it also registers the
 * story clip prefab.
 */
#include "Scenes/SceneList.h"

#include "Scenes/BootScene.h"
#include "Scenes/GameScene.h"
#include "Scenes/HomeScene.h"
#include "Scenes/LoadingScreen.h"
#include "Scenes/MapScene.h"
#include "Scenes/StoryClipPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"

namespace {
// The placeholder loading bar fills in this long, until the boot sequence drives it.
constexpr float BOOT_PLACEHOLDER_FILL_SECONDS = 3.0f;
}  // namespace

void SceneList::RegisterAll() {
    engine::SceneRegistry::Register(BOOT, "Boot", &BootScene::Build);
    // Both loader scenes hold a single empty object.
    engine::SceneRegistry::Register(LOADER1, "Loader1", [] { engine::GameObject::Create("Loader1"); });
    engine::SceneRegistry::Register(LOADER2, "Loader2", [] { engine::GameObject::Create("Loader2"); });
    engine::SceneRegistry::Register(HOME, "Home", &HomeScene::Build);
    engine::SceneRegistry::Register(MAP, MapScene::SCENE_NAME, &MapScene::Build);
    engine::SceneRegistry::Register(GAME, GameScene::NAME, &GameScene::Build);
    StoryClipPrefab::Register();
}

void SceneList::BuildBoot() {
    engine::GameObject* go = engine::GameObject::Create("LoadingScreen");
    auto* screen = go->AddComponent<LoadingScreen>();
    // The time is set right after the component is added, replacing whatever default LoadingScreen
    // carries.
    screen->fillSeconds = BOOT_PLACEHOLDER_FILL_SECONDS;
}
