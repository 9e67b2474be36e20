/*
 * Decides at each enabling whether the quest button stays visible, and builds its screen on
 * demand.
 */
#include "Scripts/QuestButton.h"

#include "Scripts/AppConfig.h"
#include "Scripts/PackagedScreen.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/GameObject.h"

void QuestButton::OnEnable() {
    CancelAutoPlayButton::OnEnable();
    const UnlockManager* unlocks = UnlockManager::Instance();
    // Without an unlock manager the player counts as being on level 1, so the button hides unless
    // TEST is set.
    const int highest = unlocks != nullptr ? unlocks->MaxLevelUnlocked() : 1;
    if (!AppConfig::TEST && highest <= HIDDEN_UP_TO_LEVEL) gameObject()->SetActive(false);
}

void QuestButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    if (!questUI) questUI = PackagedScreen::Make<ZorvQuestUI>(resourceName, parent.get(), "ZorvQuestUI");
    if (questUI) questUI->gameObject()->SetActive(true);
}
