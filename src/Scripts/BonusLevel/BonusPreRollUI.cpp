/*
 * Keeps the pre-roll's Play button and countdown in step with two sources: the map controller,
 * which knows whether a bonus level was started on this visit, and the manager, which knows
 * whether the wait has passed. Enabling the screen and ZorvUpdate run the same refresh, so Play
 * unlocks by itself when the wait ends while the screen is open. A press goes to the controller,
 * which checks availability once more before it starts anything.
 */
#include "Scripts/BonusLevel/BonusPreRollUI.h"

#include "Scripts/BonusLevel/BonusUIController.h"
#include "Scripts/BonusLevelManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void BonusPreRollUI::OnEnable() {
    ZorvUpdater::OnEnable();
    Refresh();
    if (tweenMe) tweenMe->Show();
}

void BonusPreRollUI::ZorvUpdate() { Refresh(); }

void BonusPreRollUI::Refresh() {
    const bool played = BonusUIController::HasInstance() && BonusUIController::Instance()->IsBonusLevelPlayed();
    BonusLevelManager* bonus = BonusLevelManager::Instance();
    if (!played && bonus->IsAvailable()) {
        EnablePlayButton();
    } else {
        DisablePlayButton();
    }
    if (timerTxt) timerTxt->Set(bonus->GetRemainingTimeString(TextStrings::Get(Localization::rowIds::ID_READY)));
}

void BonusPreRollUI::EnablePlayButton() {
    if (playBtn) {
        playBtn->SetInteractable(true);
        playBtn->gameObject()->SetActive(true);
    }
    if (purchasePlay) purchasePlay->SetActive(false);
}

void BonusPreRollUI::DisablePlayButton() {
    if (playBtn) {
        playBtn->SetInteractable(false);
        playBtn->gameObject()->SetActive(false);
    }
    if (purchasePlay) purchasePlay->SetActive(true);
}

bool BonusPreRollUI::PlayEnabled() const { return playBtn && playBtn->interactable() && playBtn->gameObject()->activeSelf(); }

void BonusPreRollUI::PlayBonusLevel() {
    if (!PlayEnabled() || !BonusUIController::HasInstance()) return;
    // The button is disabled only when the controller accepted the start; after a refusal the next
    // refresh decides how it looks.
    if (BonusUIController::Instance()->PlayBonusLevel()) DisablePlayButton();
}

void BonusPreRollUI::ButtonClosed() {
    if (!tweenMe) {
        gameObject()->SetActive(false);
        return;
    }
    // The callback captures a Ref to the object instead of this, and tests it, in case the screen
    // is destroyed while it closes.
    engine::Ref<engine::GameObject> go = gameObject();
    tweenMe->Close([go] {
        if (go) go->SetActive(false);
    });
}
