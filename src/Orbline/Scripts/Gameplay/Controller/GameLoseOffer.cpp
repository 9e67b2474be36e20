/*
 * Runs the choices of the lose menu by passing them on: the two plain buttons call scene
 * callbacks, and the purchase goes through the age gate. Its result returns through the two
 * BillingManager events that Open subscribes to and the destructor removes, so an award restarts
 * the level without another press.
 */
#include "Orbline/Scripts/Gameplay/Controller/GameLoseOffer.h"

#include <algorithm>

#include "Orbline/Scripts/Gameplay/Controller/LevelTimeline.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/UnlockManager.h"
#include "engine/storage/ObscuredPrefs.h"

GameLoseOffer::~GameLoseOffer() {
    Zorv::BillingManager::ProductAwarded.Remove(this);
    Zorv::BillingManager::OnPurchasedFailed.Remove(this);
}

void GameLoseOffer::Open() {
    // The pack's visibility is settled on the first opening and kept for later ones: a highest
    // level of 30 hides it, 31 shows it.
    if (!opened) {
        opened = true;
        const int max = UnlockManager::HasInstance() ? UnlockManager::Instance()->MaxLevelUnlocked()
                                                     : LevelPlayerPrefs::GetMaxUnlockedLevel();
        showCase = max > SHOW_CASE_RETRY;
    }
    Zorv::BillingManager::ProductAwarded.Add(this, [this](const std::string& id) { RestartAfterPurchase(id); });
    Zorv::BillingManager::OnPurchasedFailed.Add(this, [this](const std::string& id) { EnableInteraction(id); });
    interactable = true;
}

void GameLoseOffer::Restart() {
    if (restartUsingLife) restartUsingLife();
}

void GameLoseOffer::RestartWithHelp() {
    if (!Zorv::BillingManager::IsBillingConnected()) {
        if (enableBillingAsked) enableBillingAsked();
        return;
    }
    AgeGateManager::ShowAgeGate(PACK_ID, std::string(PACK_ID) + "_Purchased");
}

void GameLoseOffer::CloseToMap() {
    if (closeToMap) closeToMap();
}

void GameLoseOffer::RestartAfterPurchase(const std::string& productId) {
    if (productId != PACK_ID) return;
    engine::ObscuredPrefs::SetString(PP_KEY_RETRY_PURCHASE, "True");
    interactable = false;
    backKeyEnabled = false;
    // The wait can outlast this offer. The weak token expires together with `alive`, so a late
    // callback returns before it touches the destroyed object through `this`.
    std::weak_ptr<bool> token = alive;
    timeline.After(RESTART_DELAY, LevelTimeline::Tag::Level, [this, token] {
        if (token.expired()) return;
        backKeyEnabled = true;
        if (restartUsingLife) restartUsingLife();
    });
}

void GameLoseOffer::EnableInteraction(const std::string&) { interactable = true; }
