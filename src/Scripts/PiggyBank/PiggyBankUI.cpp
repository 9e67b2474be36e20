/*
 * Switches the event bank's popup between its panels, fills their texts from PiggyBankManager and
 * the billing price, and passes the player's taps on to the manager, the shop and the counter.
 * Each Show method calls Open, which leaves one panel on, before it writes that panel's texts.
 * Every update refreshes the time left and closes the screen at a limit of one second, which
 * OnInfoBtnClick tests too. BreakPiggy closes nothing itself: the screen goes when
 * OnPiggyBankPurchased fires.
 */
#include "Scripts/PiggyBank/PiggyBankUI.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "Scripts/Map/ShowAdPopup.h"
#include "Scripts/PiggyBank/PiggyBankManager.h"
#include "Scripts/PiggyBank/PiggyCoinCounter.h"
#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/Shop/BuyDialog.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace {

using Row = Localization::rowIds;
constexpr float FULL_COINS = 120.0f;

PiggyBankManager& Bank() { return *PiggyBankManager::Instance(); }
float Coins() { return Bank().piggyBankModel ? Bank().piggyBankModel->Coins : 0.0f; }

// The pattern comes from a text table at run time, so the compiler can't check it; a bad one
// throws, and the player then sees the raw row instead of a crash.
std::string Formatted(Row row, int value) {
    const std::string pattern = TextStrings::Get(row);
    try {
        return fmt::format(fmt::runtime(pattern), value);
    } catch (const fmt::format_error&) {
        ZorvLog::Error("PiggyBankUI: a text row does not take its number; shown as it stands");
        return pattern;
    }
}

}  // namespace

int PiggyBankUI::Rate(float coins) {
    return coins > static_cast<float>(PiggyBankManager::GetMinimumRequiredCoins()) ? 10 : 20;
}

PiggyBankUI* PiggyBankUI::Create() {
    engine::Transform* parent = ShowAdPopup::HasInstance() ? ShowAdPopup::Instance()->GetUIParent() : nullptr;
    if (parent == nullptr) return nullptr;
    return MakeFromPrefab<PiggyBankUI>(PREFAB_NAME, parent);
}

void PiggyBankUI::OnEnable() {
    ZorvUpdater::OnEnable();
    PiggyBankManager::OnPiggyBankPurchased.Add(this, [this] { ClosePopUp(); });
}

void PiggyBankUI::OnDisable() {
    ZorvUpdater::OnDisable();
    // The callback holds a raw `this` and is keyed by the same pointer; without the removal a
    // purchase would call into a disabled screen.
    PiggyBankManager::OnPiggyBankPurchased.Remove(this);
}

void PiggyBankUI::Open(engine::GameObject* panel) {
    for (auto* each : {unlockPopUp.get(), infoPopUp.get(), fullPiggyPopUp.get(), piggyDescPopUp.get(),
                       oldPiggyDealPopUp.get()}) {
        if (each) each->SetActive(each == panel);
    }
    // The description panel draws its own bar and value where the count stands.
    if (coinsCollected) coinsCollected->gameObject()->SetActive(panel != piggyDescPopUp.get());
    if (tweener) tweener->Show();
}

void PiggyBankUI::FillInfo() {
    if (piggyInfoDescription) piggyInfoDescription->Set(Formatted(Row::ID_PIGGY_BANK_INFO, Rate(Coins())));
    if (coinsCollected) coinsCollected->Set(std::to_string(Bank().GetCollectedCoins()));
}

void PiggyBankUI::ShowTimeLeft() {
    if (timeLeftText) timeLeftText->Set(ZorvExtensions::ToZorvString(Bank().GetTimeRemaining()));
}

void PiggyBankUI::ShowPiggyUnlockPopUp() {
    isUnlockPopUpShown = true;
    // Must come before the status is set: a new event clears the shown flags in
    // PiggyBankModel::Initialize, so a mark made earlier would be lost.
    Bank().Initialize();
    Bank().SetPiggyUnlockStatus();
    Open(unlockPopUp.get());
    FillInfo();
}

void PiggyBankUI::ShowPiggyInfoPopUp() {
    Open(infoPopUp.get());
    FillInfo();
    ShowTimeLeft();
}

void PiggyBankUI::ShowFullPiggyPopUp() {
    Open(fullPiggyPopUp.get());
    if (coinsCollected) coinsCollected->Set(std::to_string(Bank().GetCollectedCoins()));
    ShowTimeLeft();
    if (fullPiggyDescription) {
        fullPiggyDescription->Set(TextStrings::Get(Coins() >= FULL_COINS ? Row::ID_PIGGY_BANK_FULL_INFO
                                                                         : Row::ID_PIGGY_BANK_HALF_INFO));
    }
    if (priceText && Zorv::BillingManager::IsBillingConnected()) {
        const std::string pattern = TextStrings::Get(Row::ID_PIGGY_BREAK);
        try {
            priceText->Set(fmt::format(fmt::runtime(pattern), Zorv::BillingManager::GetPrice("PiggyBank")));
        } catch (const fmt::format_error&) {
            priceText->Set(Zorv::BillingManager::GetPrice("PiggyBank"));
        }
    }
}

void PiggyBankUI::ShowPiggyDescriptionPopUp() {
    Open(piggyDescPopUp.get());
    if (closeBtn) closeBtn->SetActive(false);
    const float coins = Coins();
    const int whole = static_cast<int>(std::trunc(coins));
    Row title = Row::ID_PIGGY_FILL_HALF;
    std::string text = Formatted(Row::ID_PIGGY_BANK_INFO, 20);
    int divisor = 60;
    // Three cases, with 60 itself still in the lowest: 60 coins give 60/60, a full bar; 60.5 give
    // 60/120 = 0.5 under the 10 % text; 120 give 120/120. Fractions are cut first, so 59.9 counts
    // as 59/60.
    if (coins >= FULL_COINS) {
        title = Row::ID_PIGGY_FULL;
        text = TextStrings::Get(Row::ID_PIGGY_COLLECT_CASHBACK);
        divisor = 120;
    } else if (coins > 60.0f) {
        title = Row::ID_PIGGY_FILL_FULL;
        text = Formatted(Row::ID_PIGGY_BANK_INFO, 10);
        divisor = 120;
    }
    if (heading) heading->Set(TextStrings::Get(title));
    if (message) message->Set(text);
    if (coinValue) coinValue->Set(std::to_string(divisor));
    progress = std::max(0.0f, static_cast<float>(whole) / static_cast<float>(divisor));
    if (ProgressBar) ProgressBar->SetFillAmount(std::min(progress, 1.0f));
}

void PiggyBankUI::ShowOldPiggyDeal() {
    isOldDealShown = true;
    Open(oldPiggyDealPopUp.get());
    if (closeBtn) closeBtn->SetActive(false);
    if (coinsCollected) coinsCollected->Set(std::to_string(Bank().GetCollectedCoins()));
    if (oldDealPriceText && Zorv::BillingManager::IsBillingConnected()) {
        oldDealPriceText->Set(Zorv::BillingManager::GetPrice("PiggyBank"));
    }
    // Marked as soon as the offer is shown, whether or not the player then buys.
    Bank().SetPiggyEndPopUpShown();
}

void PiggyBankUI::OnInfoBtnClick() {
    if (Bank().GetTimeRemaining().TotalSeconds() <= 1.0) return;
    if (PiggyBankUI* description = Create()) description->ShowPiggyDescriptionPopUp();
}

void PiggyBankUI::BreakPiggy() {
    if (resetInProgress) return;
    if (BuyDialog::Instance()->ShowEnableBilling(false) || !Zorv::BillingManager::IsBillingConnected()) return;
    AgeGateManager::ShowAgeGate("PiggyBank", PURCHASE_SOURCE);
}

void PiggyBankUI::OnResetBtnClick() {
    if (resetInProgress) return;
    // Nothing here sets it back, so a second reset and a purchase stay blocked while the screen
    // counts down and closes.
    resetInProgress = true;
    Bank().EmptyPiggyBank();
    // Subscribed before the counter starts, so a count that finishes at once still closes the
    // screen.
    PiggyCoinCounter::OnCounterAnimFinish.Add(this, [this] { ClosePopUp(); });
    if (coinCounter) {
        coinCounter->PiggyCoinChanged();
    } else {
        ClosePopUp();
    }
}

void PiggyBankUI::ClosePopUp() {
    PiggyCoinCounter::OnCounterAnimFinish.Remove(this);
    CloseOnce(tweener.get());
}

void PiggyBankUI::ZorvUpdate() {
    ShowTimeLeft();
    if (Bank().GetTimeRemaining().TotalSeconds() > 1.0) return;
    if (infoBtn) infoBtn->SetActive(false);
    // The end offer opens when the time is already up, so without its flag the next update would
    // close it. ClosePopUp is called again on each update until the screen is gone, which
    // CloseOnce has to bear.
    if (!isOldDealShown && !isUnlockPopUpShown) ClosePopUp();
}
