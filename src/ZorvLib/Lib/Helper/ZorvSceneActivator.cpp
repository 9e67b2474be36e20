/*
 * Switches `content` at each scene load by comparing the loaded index with the one for `myLevel`:
 * with MAP the objects show for index 4 and hide for others.
 */
#include "ZorvLib/Lib/Helper/ZorvSceneActivator.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/scene/SceneManager.h"

int ZorvSceneActivator::GetLevelNum(LevelEnum level) {
    switch (level) {
        case LevelEnum::MENU: return 3;
        case LevelEnum::MAP: return 4;
        case LevelEnum::GAME: return 5;
    }
    // Matches no scene index, so such a level stays hidden.
    return -1;
}

void ZorvSceneActivator::Awake() {
    if (content.empty()) ZorvLog::Error(name() + " : Please initialized content ");
    engine::Object::DontDestroyOnLoad(gameObject());
    engine::SceneManager::sceneLoaded.Add(this, [this](int index) { Show(index == GetLevelNum(myLevel)); });
    // Hidden until a scene load decides.
    Show(false);
}

void ZorvSceneActivator::OnDestroy() { engine::SceneManager::sceneLoaded.Remove(this); }

void ZorvSceneActivator::Show(bool val) {
    for (auto& entry : content) {
        if (entry) entry->SetActive(val);
    }
}
