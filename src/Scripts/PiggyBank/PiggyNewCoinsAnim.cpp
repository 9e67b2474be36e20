/*
 * Fills and shows the notice, then closes it by a delayed call. Show takes the added coins from
 * the bank manager and clears them there, so each showing reports what came in since the last one.
 * ZorvUpdate keeps the time left current in between.
 */
#include "Scripts/PiggyBank/PiggyNewCoinsAnim.h"

#include <string>

#include "Scripts/PiggyBank/PiggyBankManager.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

void PiggyNewCoinsAnim::Show() {
    PiggyBankManager& bank = *PiggyBankManager::Instance();
    animInProgress = true;
    gameObject()->SetActive(true);
    if (newCoins) newCoins->Set("+" + std::to_string(bank.NetCoinsAdded));
    if (timeLeftText) timeLeftText->Set(ZorvExtensions::ToZorvString(bank.GetTimeRemaining()));
    // At or above the maximum the word for full replaces the number.
    if (finalCoinsText) {
        const bool full = bank.GetCollectedCoins() >= PiggyBankManager::GetMaximumPiggyCoins();
        finalCoinsText->Set(full ? TextStrings::Get(Localization::rowIds::ID_FULL) : std::to_string(bank.GetCollectedCoins()));
    }
    // Must come after the +N text is set, as it clears the number that text shows.
    bank.ResetNetCoinsAdded();
    engine::Ref<PiggyNewCoinsAnim> self(this);
    // The callbacks hold a Ref and test it, because the notice may be gone by the time they run.
    engine::Tween::DelayedCall(gameObject(), SOUND_AFTER, [self] {
        if (self) self->PlayCoinCollectingSfx();
    });
    // Bound to nothing: a hidden notice must still close.
    engine::Tween::DelayedCall(nullptr, SHOW_SECONDS, [self] {
        if (self) self->Close();
    });
}

void PiggyNewCoinsAnim::Close() {
    if (gameObject()) gameObject()->SetActive(false);
    animInProgress = false;
}

void PiggyNewCoinsAnim::ZorvUpdate() {
    PiggyBankManager& bank = *PiggyBankManager::Instance();
    // Once the event has ended the timer's background is hidden and the time text is no longer
    // refreshed.
    if (!bank.IsPiggyLive()) {
        if (timerBg) timerBg->SetActive(false);
        return;
    }
    if (timeLeftText) timeLeftText->Set(ZorvExtensions::ToZorvString(bank.GetTimeRemaining()));
}
