/*
 * Runs a rate-for-gems offer on the app's pause and resume events. Start picks the offer, OnClick
 * notes the time and opens the rating page, a pause soon after arms the reward, and the next
 * resume either pays it or asks again. Both time limits count from the tap, not from the moment
 * the app was left.
 */
#include "Scripts/RateCoinsButton.h"

#include <string>

#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/core/GameObject.h"
#include "platform/rate/RatePrompt.h"

namespace Zorv {

using Row = Localization::rowIds;

void RateCoinsButton::Awake() {
    ZorvButtonBase::Awake();
    // Removed at the end of the frame: switching the object off here would change the hierarchy while the
    // engine is still waking it.
    if (destroyIfRated && !platform::RatePrompt::Current().ShouldPromptRate()) engine::Object::Destroy(gameObject());
}

void RateCoinsButton::OnEnable() {
    ZorvButtonBase::OnEnable();
    // Undoes a tap lock left from before the button was hidden.
    SetTaps(true);
}

void RateCoinsButton::Start() {
    // If awarding is off or the list is empty, the offer keeps its value, 0 by default, and the
    // pause handler then pays nothing.
    if (CAN_AWARD_RATE && !coins.empty()) {
        offeredCoins = coins[static_cast<size_t>(ZorvRandom::getRandomIndex(coins))];
    }
    if (coinsText && CAN_SHOW_AWARD_RATE) coinsText->SetText(std::to_string(offeredCoins));
}

void RateCoinsButton::SetTaps(bool on) {
    if (button) button->SetInteractable(on);
}

void RateCoinsButton::OnClick() {
    ZorvButtonBase::OnClick();
    // Taken before the rating page opens, so the pause that follows is measured against this tap.
    exitTime = DateTime::UtcNow();
    platform::RatePrompt::Current().OpenRatingPage();
    SetTaps(false);
}

void RateCoinsButton::OnApplicationPause(bool paused) {
    // Comes before the early returns so that the lock set by OnClick is lifted even when there is
    // no offer.
    SetTaps(true);
    if (offeredCoins == 0) return;
    const double since = (DateTime::UtcNow() - exitTime).TotalSeconds();
    if (paused) {
        // Leaving 2 s after the tap arms the reward; leaving 40 s after it does not.
        if (since < LEAVE_WINDOW) {
            addCoinsOnAppResume = true;
            ZorvLog::Dbg("Adding  addCoinsOnAppResume");
        }
        return;
    }
    if (!addCoinsOnAppResume) return;
    // Once armed, a return 15 s after the tap pays, while one at 8 s shows the request for a real
    // review.
    if (since > RATE_ME_DELAY) {
        ZorvLog::Dbg("Giving coins ");
        AwardCoins();
        platform::RatePrompt::Current().SetRatedThisVersion(true);
        gameObject()->SetActive(false);
    } else {
        ZorvLog::Dbg("faking  coins ");
        if (ZorvDialog::HasInstance()) {
            ZorvDialog::Instance()->Show(TextStrings::Get(Row::ID_FAKE_REVIEW_TEXT), "", {}, true, nullptr, nullptr,
                                         true);
        }
        platform::RatePrompt::Current().SetRatedThisVersion(false);
    }
    // Disarms after either outcome, so a later resume needs a new tap and pause before it can pay.
    addCoinsOnAppResume = false;
    ZorvLog::Dbg("removing  addCoinsOnAppResume");
}

void RateCoinsButton::AwardCoins() {
    ZorvLog::Info("awarding: " + std::to_string(offeredCoins));
    if (offeredCoins == 0) return;
    ZorvDialogUI* thanks = ZorvDialog::HasInstance()
                               ? ZorvDialog::Instance()->Show(TextStrings::GetFmt(Row::ID_ADDED_GOLD, offeredCoins),
                                                              TextStrings::Get(Row::ID_THANK_YOU), {}, true, nullptr,
                                                              nullptr, true)
                               : nullptr;
    // Without a dialog to close, the thanks cannot wait for the player: the gems come at once.
    if (thanks == nullptr) {
        AddingCoins(offeredCoins);
        return;
    }
    // The offer travels with the dialog: the button is gone from the screen by the time it closes.
    thanks->Closed.Add(thanks, [offer = offeredCoins](const std::string&) { AddingCoins(offer); });
}

// Static, so the dialog's callback can run without the button; with no item manager nothing is
// added.
void RateCoinsButton::AddingCoins(int32_t offer) {
    if (ItemManager* items = ItemManager::Instance()) items->AddGems(offer, ReasonLabel::RateGift);
}

}  // namespace Zorv
