/*
 * Labels the button with the sale word on enable, then swaps in the percentage after a delay for
 * players far enough along. A tap opens the gem shop through PopupCanvas.
 */
#include "Scripts/Shop/SaleAdButton.h"

#include "Localization/Localization.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/Shop/SaleManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

void SaleAdButton::OnEnable() {
    CancelAutoPlayButton::OnEnable();
    if (label) label->Set(TextStrings::Get(Localization::rowIds::ID_SALE));
    // The test is strict: level 4 keeps the word, level 5 goes on.
    if (!UnlockManager::HasInstance() || UnlockManager::Instance()->MaxLevelUnlocked() <= SHOWS_PERCENT_ABOVE_LEVEL) {
        return;
    }
    engine::Ref<SaleAdButton> self(this);
    engine::Tween::DelayedCall(gameObject(), PERCENT_DELAY, [self] {
        if (!self || !self->label) return;
        const auto sale = SaleManager::Instance()->GetIAPSaleInfo();
        // The fraction is cut, so 7.9 shows as "7%"; with no sale the word stays.
        if (sale) self->label->Set(std::to_string(static_cast<int>(sale->sale)) + "%");
    });
}

void SaleAdButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    PopupCanvas::Show(PopupCanvas::PopupType::DIAMOND_SHOP);
}

// Drops a delayed label change still pending on this object.
void SaleAdButton::OnDestroy() { engine::Tween::CancelAll(gameObject()); }
