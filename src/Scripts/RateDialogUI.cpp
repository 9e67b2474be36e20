/*
 * Picks a random gem offer each time the panel is enabled and decides from the time since the rate
 * tap whether the player earned it. The tap stamps the clock, a pause soon after it arms the
 * reward, and the next resume either pays or shows a toast. Payment runs on a timer that does not
 * belong to the panel, so it outlives the panel's closing.
 */
#include "Scripts/RateDialogUI.h"

#include <string>

#include "Scripts/AppConfig.h"
#include "Scripts/GiftManager.h"
#include "Scripts/GiftUI.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "platform/rate/RatePrompt.h"

using Row = Localization::rowIds;

void RateDialogUI::OnEnable() {
    if (text) text->Set(TextStrings::Get(Row::ID_RATE_TEXT));
    const auto& table = AppConfig::GoldGiftRate;
    offeredCoins = table[static_cast<size_t>(Zorv::ZorvRandom::getRandomIndex(table))];
    if (rewardedCoinsText) {
        rewardedCoinsText->Set("+" + std::to_string(offeredCoins) + " " + TextStrings::Get(Row::ID_GOLD));
    }
}

// The payment timer is started without an owner object, so this cancel does not reach it.
void RateDialogUI::OnDisable() { engine::Tween::CancelAll(gameObject()); }

void RateDialogUI::RateNow() {
    // Stamped before the prompt opens, because the pause handler measures from this moment.
    exitTime = Zorv::DateTime::UtcNow();
    platform::RatePrompt::Current().RateNow();
}

void RateDialogUI::LaterClicked() {
    platform::RatePrompt::Current().RemindLater();
    Hide();
}

void RateDialogUI::Hide() {
    if (PlaneTweener* tweener = GetComponent<PlaneTweener>()) tweener->CloseDisable();
    else gameObject()->SetActive(false);
}

void RateDialogUI::OnApplicationPause(bool paused) {
    if (offeredCoins == 0) return;
    // Pause and resume both measure from the tap. Tap at 0 s and pause at 2 s: armed. A return at
    // 14 s pays; one at 6 s, or at exactly 10 s, gets the toast.
    const double since = (Zorv::DateTime::UtcNow() - exitTime).TotalSeconds();
    if (paused) {
        if (since < RATE_ME_DELAY) {
            addCoinsOnAppResume = true;
            ZorvLog::Dbg("game is paused by rate click button");
        }
        return;
    }
    if (!addCoinsOnAppResume) return;
    ZorvLog::Dbg("game resume time  = " + std::to_string(since));
    if (since > RATE_ME_DELAY) {
        AwardCoins();
        platform::RatePrompt::Current().SetRatedThisVersion(true);
        Hide();
    } else {
        ZorvLog::Warn("Faking for coins");
        if (ZorvToast::HasInstance()) ZorvToast::Instance()->Show(TextStrings::Get(Row::ID_FAKE_REVIEW_TEXT), FAKE_TOAST_SECONDS);
        platform::RatePrompt::Current().SetRatedThisVersion(false);
    }
    // Disarmed after either outcome, so one trip to the background is judged once.
    addCoinsOnAppResume = false;
    ZorvLog::Dbg("removing  addCoinsOnAppResume");
}

void RateDialogUI::AwardCoins() {
    ZorvLog::Info("Awarding: " + std::to_string(offeredCoins));
    if (ZorvDialog::HasInstance()) {
        ZorvDialog::Instance()->Show(TextStrings::GetFmt(Row::ID_ADDED_GOLD, offeredCoins),
                                     TextStrings::Get(Row::ID_THANK_YOU), {TextStrings::Get(Row::ID_OK)}, true,
                                     nullptr, nullptr, true);
    }
    // The amount is copied and the callback is static, so paying needs nothing from the panel,
    // which may be closed or hold a new offer by then.
    const int offered = offeredCoins;
    // On real time: the thank-you dialog stops game time.
    engine::Tween::DelayedCall(nullptr, COINS_DELAY, [offered] { AddingCoins(offered); }, true);
}

void RateDialogUI::AddingCoins(int offered) {
    const GiftManager::GiftReward gems(GiftManager::GiftType::GEMS, offered);
    if (GiftUI::HasInstance()) GiftUI::Instance()->GiveGift(gems, ReasonLabel::RateGift);
    else GiftManager::Instance()->GiveGift(gems, ReasonLabel::RateGift);
}
