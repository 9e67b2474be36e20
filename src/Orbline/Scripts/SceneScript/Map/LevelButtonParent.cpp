#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"

#include <cmath>
#include <string>

#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/SelectLevel.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"

void LevelButtonParent::SetLevel(int level, bool activate) {
    ID = level;
    if (!activate || child) return;
    BranchPairSetup* setup = BranchPairSetup::Instance.get();
    if (setup == nullptr) {
        ZorvLog::Error("LevelButtonParent: no BranchPairSetup to spawn level " + std::to_string(level));
        return;
    }
    SelectLevel* button = setup->SpawnLevelButton(level);
    if (button == nullptr) return;
    child = button;
    button->gameObject()->SetName(std::to_string(level) + ".Button(Clone)");
    // The clone's root is the button's parent object; it goes under the holder at the holder's own placement.
    engine::Transform* root = button->transform()->parent() != nullptr ? button->transform()->parent()
                                                                        : button->transform();
    root->SetParent(transform(), false);
    button->SetLevel(ID);
    // A half turn about the vertical axis is a mirror in x on this flat map. The number's label draws
    // upright whatever the scale above it, so it never reads mirrored.
    if (flipMe) {
        const engine::Vec3 s = transform()->localScale();
        transform()->SetLocalScale({-std::abs(s.x), s.y, s.z});
    }
}
