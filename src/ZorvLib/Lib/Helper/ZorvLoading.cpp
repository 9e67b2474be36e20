/*
 * Switches the overlay's content on and off and keeps a scene load handler registered from Show
 * until Hide or destruction.
 */
#include "ZorvLib/Lib/Helper/ZorvLoading.h"

#include "engine/scene/SceneManager.h"

void ZorvLoading::Awake() {
    ZorvSingletonSafe<ZorvLoading>::Awake();
    // A second instance ends here and leaves its content untouched.
    if (Instance() != this) return;
    if (content) content->SetActive(false);
}

// The handler captures `this`, so it must not outlive the object.
void ZorvLoading::OnDestroy() { engine::SceneManager::sceneLoaded.Remove(this); }

void ZorvLoading::Show(bool showLayover) {
    if (content) content->SetActive(true);
    if (bground) bground->SetColor(engine::Color{0.0f, 0.0f, 0.0f, showLayover ? DARK_ALPHA : LIGHT_ALPHA});
    // Adding under the same owner replaces the earlier handler: one watcher however often Show runs.
    engine::SceneManager::sceneLoaded.Add(this, [this](int index) {
        if (index == GAME_SCENE) Hide();
    });
}

void ZorvLoading::Hide() {
    if (content) content->SetActive(false);
    engine::SceneManager::sceneLoaded.Remove(this);
}
