#pragma once
// Keeps objects that belong to one of the main scenes (home, map or game) across scene loads, visible only while
// that scene is loaded.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ZorvSceneActivator : public engine::Component {
public:
    enum class LevelEnum { MENU = 0, MAP = 1, GAME = 2 };

    LevelEnum myLevel = LevelEnum::MENU;
    std::vector<engine::Ref<engine::GameObject>> content;

    /// Sets every present entry of `content` active or inactive.
    void Show(bool val);
    /// The build index of `level`'s scene; -1 for none.
    static int GetLevelNum(LevelEnum level);

protected:
    void Awake() override;
    void OnDestroy() override;
};
