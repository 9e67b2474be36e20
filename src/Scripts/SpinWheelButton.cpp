/*
 * Gates the wheel's map button by the highest unlocked level, announces the wheel on the visit
 * that unlocks it, and opens the screen on a tap. Both overrides run the base class's handling
 * first.
 */
#include "Scripts/SpinWheelButton.h"

#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Scripts/AppConfig.h"
#include "Scripts/PackagedScreen.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"

using Row = Localization::rowIds;

void SpinWheelButton::OnEnable() {
    CancelAutoPlayButton::OnEnable();
    const UnlockManager* unlocks = UnlockManager::Instance();
    // A missing unlock manager counts as level 1, which hides the button outside test mode.
    const int highest = unlocks != nullptr ? unlocks->MaxLevelUnlocked() : 1;
    if (!AppConfig::TEST && highest < UNLOCK_LEVEL) {
        gameObject()->SetActive(false);
        return;
    }
    // Both values must be 15, so a later unlock does not repeat the announcement.
    if (MapHandOver::NewUnlockedLevel != UNLOCK_LEVEL || highest != UNLOCK_LEVEL) return;
    if (ZorvDialog::HasInstance()) {
        engine::SpritePtr icon;
        if (SpriteLoader::HasInstance() && SpriteLoader::Instance()->mapIcon.spinWheel.IsSet()) {
            icon = engine::SpriteLibrary::Load(SpriteLoader::Instance()->mapIcon.spinWheel.name);
        }
        ZorvDialog::Instance()->Show(TextStrings::Get(Row::ID_COLLECT_GIFT), TextStrings::Get(Row::ID_MAGIC_WHEEL), {},
                                     true, icon, nullptr, true);
    }
    // Cleared even when no dialog could be shown.
    MapHandOver::needShowPlayDialog = false;
}

void SpinWheelButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    // If making the screen yields nothing, the reference stays empty and the next tap tries again.
    if (!spinWheelUI) spinWheelUI = PackagedScreen::Make<SpinWheelUI>(resourceName, parent.get(), "SpinWheelUI");
    if (spinWheelUI) spinWheelUI->gameObject()->SetActive(true);
}
