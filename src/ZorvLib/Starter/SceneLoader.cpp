/*
 * Empties the progress fill, then starts the home scene's load as steps that refresh the fill
 * after each frame.
 */
#include "ZorvLib/Starter/SceneLoader.h"

#include "engine/scene/SceneManager.h"

void SceneLoader::Start() {
    if (progressImg) progressImg(0.0f);
    StartSteps(Load());
}

engine::Steps SceneLoader::Load() {
    engine::Async op = engine::SceneManager::LoadSceneAsync(LEVEL_INDEX);
    while (!op.done() && progressImg) {
        co_await engine::NextFrame{};
        if (progressImg) progressImg(op.progress());
    }
}
