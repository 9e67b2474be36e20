/*
 * Drives a gift button through two states held in isGiftReady: waiting and ready. Start hides the
 * button below the unlock level, or makes the first gift ready when that level has just been
 * reached. From then on ZorvUpdate moves waiting to ready when PlayGiftManager reports a gift, and
 * refreshes any countdown dialog the button opened. A tap either awards the gift, which returns
 * the button to waiting, or opens that dialog.
 */
#include "Scripts/LocalGiftUI.h"

#include <string>

#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Scripts/AppConfig.h"
#include "Scripts/GiftManager.h"
#include "Scripts/GiftUI.h"
#include "Scripts/PlayGiftManager.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"

using Row = Localization::rowIds;
using GiftType = GiftManager::GiftType;

namespace {

engine::SpritePtr MapIcon() {
    if (!SpriteLoader::HasInstance()) return nullptr;
    const SpriteHandle& handle = SpriteLoader::Instance()->mapIcon.localGift;
    return handle.IsSet() ? engine::SpriteLibrary::Load(handle.name) : nullptr;
}

}  // namespace

void LocalGiftUI::Start() {
    const UnlockManager* unlocks = UnlockManager::Instance();
    // Without an UnlockManager the player counts as being on level 1, so the button hides unless
    // AppConfig::TEST is set.
    const int highest = unlocks != nullptr ? unlocks->MaxLevelUnlocked() : 1;
    if (!AppConfig::TEST && highest < UNLOCK_LEVEL) {
        gameObject()->SetActive(false);
        return;
    }
    // Both values must be 8: a player who already has level 9 open gets no immediate gift here,
    // even if the hand-over still says 8.
    if (MapHandOver::NewUnlockedLevel == UNLOCK_LEVEL && highest == UNLOCK_LEVEL) {
        MarkGiftAsReady();
        if (ZorvDialog::HasInstance()) {
            ZorvDialog::Instance()->Show(TextStrings::Get(Row::ID_COLLECT_GIFT), TextStrings::Get(Row::ID_TREASURE), {},
                                         true, MapIcon(), nullptr, true);
        }
        // Cleared even if no gift dialog could be shown, so the play dialog does not open on this
        // visit.
        MapHandOver::needShowPlayDialog = false;
    }
}

void LocalGiftUI::MarkGiftAsReady() {
    isGiftReady = true;
    if (timerText) timerText->SetUnicode(TextStrings::Get(Row::ID_READY));
}

void LocalGiftUI::ZorvUpdate() {
    PlayGiftManager* gifts = PlayGiftManager::Instance();
    if (gifts == nullptr) return;
    // Once ready, the label is left alone until AwardGift clears the flag.
    if (!isGiftReady) {
        if (gifts->IsAvailable()) MarkGiftAsReady();
        else if (timerText) timerText->SetPlain(gifts->GetRemainingTimeString());
    }
    // A dialog already closing is skipped, so its text stays put and Close is not called on it
    // again.
    if (zorvDialogUI && !zorvDialogUI->isClosing()) {
        zorvDialogUI->UpdateText(TextStrings::GetFmt(Row::ID_NEXT_GIFT_IN, gifts->GetRemainingTimeString()));
        if (gifts->GetRemainingSeconds() <= 0.0f) zorvDialogUI->Close();
    }
}

void LocalGiftUI::ButtonClicked() {
    if (isGiftReady) {
        AwardGift();
        return;
    }
    PlayGiftManager* gifts = PlayGiftManager::Instance();
    if (gifts == nullptr || !ZorvDialog::HasInstance()) return;
    engine::SpritePtr picture = icon ? icon->sprite() : nullptr;
    zorvDialogUI = ZorvDialog::Instance()->Show(TextStrings::GetFmt(Row::ID_NEXT_GIFT_IN, gifts->GetRemainingTimeString()),
                                                TextStrings::Get(Row::ID_TREASURE), {}, true, picture, nullptr, false);
}

void LocalGiftUI::AwardGift() {
    // Both steps matter: if the gift clock still reported a gift, the next ZorvUpdate would set
    // isGiftReady again.
    if (PlayGiftManager* gifts = PlayGiftManager::Instance()) gifts->Reset();
    isGiftReady = false;
    GiveRandomGift();
}

void LocalGiftUI::GiveRandomGift() {
    GiftManager::GiftReward gift = GiftManager::Instance()->GetRandomGift(false, true, true);
    // The quantity that came with the random gift is replaced by this button's own amount, worked
    // out before the gift is handed over.
    gift.quantity = GetMyQuantity(gift.type);
    if (GiftUI::HasInstance()) GiftUI::Instance()->GiveGift(gift, ReasonLabel::LocalGift);
    else GiftManager::Instance()->GiveGift(gift, ReasonLabel::LocalGift);
}

int LocalGiftUI::GetMyQuantity(GiftType kind) {
    if (kind != GiftType::GEMS) return 1;
    const bool first = GiftUI::IsFirstGift(ReasonLabel::LocalGift);
    // A generic lambda, so one picker serves both tables whatever their container types.
    const auto pick = [](const auto& table) {
        return table[static_cast<size_t>(Zorv::ZorvRandom::getRandomIndex(table))];
    };
    return first ? pick(AppConfig::FirstGoldGift::GoldGiftLocal) : pick(AppConfig::GoldGiftLocal);
}
