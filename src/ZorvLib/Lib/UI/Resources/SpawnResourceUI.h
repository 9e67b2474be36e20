#pragma once
// A button that creates a packaged panel on its first press and shows the same panel again on later presses.
// When the button goes, the pictures nothing shows any more are let go.
#include <string>

#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SpawnResourceUI : public Zorv::ZorvButtonInteractable {
public:
    /// Where the panel is placed (null: a root).
    engine::Ref<engine::Transform> parent;
    /// The panel prefab's name.
    std::string resourcePath;
    /// The created panel; empty until the first press.
    engine::Ref<engine::GameObject> spawnedObj;

    void OnClick() override;

protected:
    void OnDestroy() override;
};
