/*
 * Keeps one object alive across scene loads and lets each load hide its decorations, then place
 * and show them after a short delay if the scene wants them.
 */
#include "Orbline/Scripts/Gameplay/Scene/GameSceneLoader.h"

#include "ZorvLib/Lib/Singletons/Constants.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

void GameSceneLoader::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    // Hidden from the start, because only a scene load leads to placing them.
    SetActive(false);
    engine::SceneManager::sceneLoaded.Add(this, [this](int index) { SceneLoaded(index); });
}

void GameSceneLoader::OnDestroy() { engine::SceneManager::sceneLoaded.Remove(this); }

void GameSceneLoader::SetActive(std::vector<engine::Ref<engine::GameObject>>* obj, bool val) {
    if (obj == nullptr) return;
    for (const auto& go : *obj)
        if (go) go->SetActive(val);
}

void GameSceneLoader::SetActive(bool val) {
    SetActive(&birds, val);
    SetActive(&animals, val);
}

void GameSceneLoader::SceneLoaded(int index) {
    (void)index;
    // Drops a placement still pending from an earlier load, so the delay counts from the latest
    // one.
    if (tween) engine::Tween::Cancel(*tween);
    SetActive(false);
    engine::Ref<GameSceneLoader> self = this;
    tween = engine::Tween::DelayedCall(gameObject(), PLACE_DELAY, [self] {
        if (!self) return;
        // The call has fired, so its id is forgotten and the next load does not cancel it.
        self->tween.reset();
        self->SetPosition();
    });
}

void GameSceneLoader::SetPosition() {
    // Asks for the scene active now, after the delay, not the index that the load reported.
    const int scene = engine::SceneManager::ActiveSceneIndex();
    if (scene == Zorv::Constants::Levels::GAME) {
        transform()->SetPosition(engine::Vec3{0.0f, 0.0f, 0.0f});
        SetActive(true);
    } else if (scene == Zorv::Constants::Levels::MAP) {
        engine::Camera* camera = engine::Camera::main();
        transform()->SetPosition(engine::Vec3{0.0f, camera != nullptr ? camera->transform()->position().y : 0.0f, 0.0f});
        SetActive(true);
    }
}
