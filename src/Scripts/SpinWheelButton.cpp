#include "Scripts/SpinWheelButton.h"

#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Scripts/AppConfig.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"

using Row = Localization::rowIds;

void SpinWheelButton::OnEnable() {
    CancelAutoPlayButton::OnEnable();
    const UnlockManager* unlocks = UnlockManager::Instance();
    const int highest = unlocks != nullptr ? unlocks->MaxLevelUnlocked() : 1;
    if (!AppConfig::TEST && highest < UNLOCK_LEVEL) {
        gameObject()->SetActive(false);
        return;
    }
    if (MapHandOver::NewUnlockedLevel != UNLOCK_LEVEL || highest != UNLOCK_LEVEL) return;
    if (ZorvDialog::HasInstance()) {
        engine::SpritePtr icon;
        if (SpriteLoader::HasInstance() && SpriteLoader::Instance()->mapIcon.spinWheel.IsSet()) {
            icon = engine::SpriteLibrary::Load(SpriteLoader::Instance()->mapIcon.spinWheel.name);
        }
        ZorvDialog::Instance()->Show(TextStrings::Get(Row::ID_COLLECT_GIFT), TextStrings::Get(Row::ID_MAGIC_WHEEL), {},
                                     true, icon, nullptr, true);
    }
    MapHandOver::needShowPlayDialog = false;
}

void SpinWheelButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    if (!spinWheelUI) {
        engine::GameObject* made = engine::Resources::Instantiate(resourceName, parent.get());
        if (made == nullptr) {
            ZorvLog::Error("SpinWheelButton: the screen \"" + resourceName + "\" cannot be made");
            return;
        }
        made->SetName("SpinWheelUI");
        made->SetActive(false);
        spinWheelUI = made->GetComponent<SpinWheelUI>();
        if (!spinWheelUI) {
            ZorvLog::Error("SpinWheelButton: the screen \"" + resourceName + "\" has no wheel screen");
            engine::Object::Destroy(made);
            return;
        }
    }
    spinWheelUI->gameObject()->SetActive(true);
}
