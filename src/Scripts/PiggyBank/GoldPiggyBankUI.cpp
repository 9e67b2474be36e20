/*
 * Shows the state of the gold bank and turns the player's taps into a free break or a purchase
 * request. Enabling the screen subscribes it to the manager's purchase event and fills in all its
 * parts once. A break comes back through that event, which closes the screen; closing it on an
 * expired bank also shuts the bank. The screen keeps no bank state of its own and asks the manager
 * each time.
 */
#include "Scripts/PiggyBank/GoldPiggyBankUI.h"

#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/PiggyBank/OfferScreenParts.h"
#include "Scripts/PiggyBank/PiggyPurchase.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Widgets/ProgressBar_Controller.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

using Row = Localization::rowIds;

GoldPiggyBankManager* Bank() { return GoldPiggyBankManager::Instance(); }

// Parts that the prefab leaves unassigned are skipped.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

GoldPiggyBankUI* GoldPiggyBankUI::Open(engine::Transform* parent) {
    GoldPiggyBankUI* screen =
        MakeFromPrefab<GoldPiggyBankUI>(PREFAB_NAME, parent != nullptr ? parent : OfferScreenParts::ScreenParent());
    if (screen != nullptr && screen->tweenMe) screen->tweenMe->Show();
    return screen;
}

void GoldPiggyBankUI::OnEnable() {
    GoldPiggyBankManager::OnPiggyBankPurchased.Add(this, [this](bool rewardUser) { OnPurchaseSuceessful(rewardUser); });
    ShowNewPiggyBankUI();
}

void GoldPiggyBankUI::OnDisable() { GoldPiggyBankManager::OnPiggyBankPurchased.Remove(this); }

void GoldPiggyBankUI::ShowNewPiggyBankUI() {
    GoldPiggyBankManager* bank = Bank();
    const int coins = bank != nullptr ? bank->CollectedCoin() : 0;
    const int capacity = bank != nullptr ? bank->MaxCoinToCollect() : 0;
    const bool full = bank != nullptr && bank->IsPiggyBankFull();
    const bool free = bank != nullptr && bank->IsFreePiggyBank();

    Show(closeButton, !free);
    if (badgeCoinCountTxt) badgeCoinCountTxt->Set(std::to_string(coins) + "\n" + TextStrings::Get(Row::ID_GOLD));
    // Goes through the manager's IsExpired, which needs a running timer; the model's own would be
    // true for a bank that is still filling.
    const bool lastChance = bank != nullptr && bank->IsExpired() && !bank->IsFinalOfferSaw();
    Show(notNow, lastChance);
    std::string message;
    // Tested before `full`, because an expired bank is normally still full and would otherwise
    // show the ordinary full message.
    if (lastChance) {
        Show(playbtn, true);
        message = TextStrings::Get(Row::ID_PIGGY_LAST_CHANCE_INFO);
    } else if (full) {
        message = TextStrings::Get(Row::ID_PIGGY_BANK_FULL_INFO);
    } else if (coins < capacity / 2) {
        message = TextStrings::Get(Row::ID_NOTIFICATION_MESSAGE_COIN_BONANZA) + "\n" +
                  TextStrings::Get(Row::ID_PIGGY_FILL_HALF);
    } else {
        message = TextStrings::Get(Row::ID_PIGGY_BANK_HALF_INFO);
    }
    if (messageTxt) messageTxt->Set(message);
    if (progressBarController) {
        // A capacity of 0, as when there is no manager, shows an empty bar instead of dividing by
        // zero.
        progressBarController->CurValue(capacity > 0 ? static_cast<float>(coins) / static_cast<float>(capacity) : 0.0f);
    }
    if (progressBarTxt) progressBarTxt->SetText(std::to_string(coins) + "/" + std::to_string(capacity));
    // Half is rounded down here: with a capacity of 35 the limit is 17, so 16 coins lock the
    // button and 17 do not.
    const bool locked = coins < capacity / 2 && !lastChance;
    Show(btnLocked, locked);
    if (locked) {
        Show(playbtn, false);
    } else {
        Show(playbtn, true);
    }
    if (priceTxt) {
        if (free) {
            priceTxt->Set(TextStrings::Get(Row::ID_FREE));
        } else if (Zorv::BillingManager::IsBillingConnected()) {
            const std::string price = Zorv::BillingManager::GetPrice(Zorv::ProductIds::PIGGY_BANK);
            // Without a billing connection or a price, the label keeps the text it had.
            if (!price.empty()) priceTxt->Set(price);
        }
    }
    Show(tutorialOverlay, free);
}

void GoldPiggyBankUI::ClosePopUp() {
    GoldPiggyBankManager* bank = Bank();
    // The free bank's screen stays until the free break.
    if (bank != nullptr && bank->IsFreePiggyBank()) return;
    // Only the call that really starts the closing goes on, so a second one cannot shut the bank
    // again.
    if (!CloseOnce(tweenMe.get())) return;
    // After a purchase the manager has already put in a new bank without a timer, so this is false
    // and the new bank stays open. Leaving an expired bank unbought, by whichever button, shuts
    // it.
    if (bank != nullptr && bank->IsExpired()) bank->CloseBank();
}

void GoldPiggyBankUI::OnPurchaseSuceessful(bool rewardUser) {
    (void)rewardUser;
    ClosePopUp();
}

void GoldPiggyBankUI::BreakPiggy() {
    GoldPiggyBankManager* bank = Bank();
    if (bank == nullptr || IsClosing()) return;
    if (bank->IsFreePiggyBank()) {
        bank->OnPiggyPurchaseSuccess(false);
        // A successful free break has already closed the screen through the event, and this call
        // then changes nothing. If the break was refused, the bank is still free and ClosePopUp
        // leaves the screen up.
        ClosePopUp();
        return;
    }
    if (!bank->CanBreakPiggy()) return;
    // Nothing is paid here: the coins are handed out when the grant reaches the manager, and the
    // screen stays open until its event arrives.
    PiggyPurchase::Request(GoldPiggyBankManager::Bank::Gold, PURCHASE_SOURCE);
}
