#pragma once
// The home scene as the game builds it, loaded in a headless Host with the text runtime in English and the
// foundation services its screens lean on; scenes 4 and 5 are empty stand-ins.
#include <string>

#include "ScreensTestSupport.h"
#include "Scenes/HomeScene.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace screens_test {

class HomeSceneTest : public ScreensTest {
protected:
    HomeSceneTest() {
        Zorv::ZorvUpdateManager::Instance();
        Zorv::ZorvTween::Instance();
        TextStrings::Instance()->Initialize("EN");
        engine::SceneRegistry::Register(3, "Home", &HomeScene::Build);
        engine::SceneRegistry::Register(4, "Map", [] {});
        engine::SceneRegistry::Register(5, "Game", [] {});
    }
    ~HomeSceneTest() override { engine::SceneRegistry::Clear(); }

    /// Loads the home scene now and lets it settle.
    void LoadHome() {
        engine::SceneManager::LoadSceneNow(3);
        host.Step(2);
    }

    /// The active object at `path` (a failure when there is none).
    static engine::GameObject* Object(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }

    /// Every table label of the scene that has been shown (panels never opened have not filled theirs yet), hidden
    /// ones included, with the text it should show in `code`.
    static std::vector<std::pair<TableText*, std::string>> TableLabels(const std::string& code) {
        std::vector<std::pair<TableText*, std::string>> labels;
        const Localization& table = Localization::Instance();
        for (TableText* label : engine::FindObjectsOfType<TableText>(true)) {
            if (!label->hasSet) continue;
            const LocalizationRow* row = table.GetRow(label->RowId);
            if (row == nullptr) continue;
            labels.emplace_back(label, label->prepend + row->GetStringData(code) + label->append);
        }
        return labels;
    }
};

}  // namespace screens_test
