/*
 * Sells a full set of lives for gems. Enabling the panel picks the text, fixes the price and hides
 * the button and timer when lives are full; updates then refresh only the timer and the life
 * count. A purchase spends the gems first, adds the lives, then closes through the tweener.
 */
#include "Scripts/Shop/BuyLifeUI.h"

#include "Localization/Localization.h"
#include "Scripts/AppConfig.h"
#include "Scripts/ItemManager.h"
#include "Scripts/ReasonLabel.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

using Row = Localization::rowIds;

void BuyLifeUI::Awake() {
    if (!tweener) tweener = gameObject()->GetComponent<PlaneTweener>();
}

void BuyLifeUI::OnEnable() {
    Zorv::ZorvUpdater::OnEnable();
    ItemManager* items = ItemManager::Instance();
    if (items == nullptr) return;
    const bool full = items->IsLifeFull();
    if (full) {
        if (description) description->Set(TextStrings::Get(Row::ID_LIFE_FULL));
    } else {
        if (description) {
            description->Set(TextStrings::Get(items->GetLife() != 0 ? Row::ID_BUY_FULL_LIFE_TEXT : Row::ID_OUT_OF_LIVES));
        }
        if (costText) {
            // The cast drops any fraction, and the result is kept so that BuyLife charges the
            // number on the label even if the factor changes while the panel is open.
            offeredCost = static_cast<int>(AppConfig::ConfigAdjustFactor() * AppConfig::FULL_LIFE_COST);
            costText->Set(std::to_string(offeredCost));
        }
    }
    if (buyButton) buyButton->SetActive(!full);
    if (timer) timer->gameObject()->SetActive(!full);
    // Fills the timer and count at once instead of leaving old text until the next update.
    ZorvUpdate();
}

void BuyLifeUI::ZorvUpdate() {
    ItemManager* items = ItemManager::HasInstance() ? ItemManager::Instance() : nullptr;
    if (items == nullptr) return;
    if (timer) timer->Set(ZorvExtensions::ToZorvString(items->GetTimeToFullLife()));
    if (lifeCount) lifeCount->Set(std::to_string(ItemManager::Lifes) + "/" + std::to_string(ItemManager::CapOfLife));
}

void BuyLifeUI::BuyLife() {
    ItemManager* items = ItemManager::Instance();
    if (items == nullptr) return;
    if (!items->TrySpendGems(offeredCost, ReasonLabel::LifeBuy)) {
        PopupCanvas::Show(PopupCanvas::PopupType::DIAMOND_SHOP);
        return;
    }
    // Reached only after the gems were spent; the amount is the whole cap, not the gap up to it.
    items->AddLife(ItemManager::CapOfLife, false, false);
    engine::Ref<BuyLifeUI> self(this);
    // The panel may be gone when the delay ends, so the handle is tested before closing.
    engine::Tween::DelayedCall(gameObject(), CLOSE_DELAY, [self] {
        if (self) self->Close();
    }, true);
}

void BuyLifeUI::Close() {
    if (tweener) tweener->Close();
}
