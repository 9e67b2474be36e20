/*
 * Mirrors the gold bank into a small bar, on being enabled and again after a purchase, and puts up
 * the information popup. The bank is only read here. The purchase listener lives from OnEnable to
 * OnDisable, so a hidden bar does not hear of a purchase and catches up when it is next enabled.
 */
#include "Scripts/PiggyBank/PiggyBankEventUI.h"

#include "Scripts/PiggyBank/GoldPiggyBankButton.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/PiggyBank/OfferScreenParts.h"
#include "Scripts/PiggyBank/PiggyBankPrefabs.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Widgets/ProgressBar_Controller.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"

bool PiggyBankEventUI::IsUnlocked() { return GoldPiggyBankButton::IsUnlocked(); }

void PiggyBankEventUI::Start() { gameObject()->SetActive(IsUnlocked()); }

void PiggyBankEventUI::OnEnable() {
    // A break empties the bank under the bar.
    GoldPiggyBankManager::OnPiggyBankPurchased.Add(this, [this](bool) { UpdateEventPiggyInfoUI(); });
    if (IsUnlocked()) UpdateEventPiggyInfoUI();
}

void PiggyBankEventUI::OnDisable() { GoldPiggyBankManager::OnPiggyBankPurchased.Remove(this); }

void PiggyBankEventUI::UpdateEventPiggyInfoUI() {
    if (!progressBar) return;
    GoldPiggyBankManager* bank = GoldPiggyBankManager::HasInstance() ? GoldPiggyBankManager::Instance() : nullptr;
    const int coins = bank != nullptr ? bank->CollectedCoin() : 0;
    const int capacity = bank != nullptr ? bank->MaxCoinToCollect() : 0;
    // 5 coins of 20 give 0.25 and "5/20"; without a bank the capacity of 0 skips the division and
    // the text reads 0/0.
    progressBar->CurValue(capacity > 0 ? static_cast<float>(coins) / static_cast<float>(capacity) : 0.0f);
    if (progressBarTxt) progressBarTxt->SetText(std::to_string(coins) + "/" + std::to_string(capacity));
}

void PiggyBankEventUI::ShowPiggyBankInfoUI() {
    if (!pigguBankInfoInstance) {
        engine::GameObject* made =
            engine::Resources::Instantiate(PiggyBankPrefabs::INFO_POPUP, OfferScreenParts::ScreenParent());
        // On failure the reference stays empty, so the next tap tries again.
        if (made == nullptr) return;
        OfferScreenParts::ResetPlacement(made);
        pigguBankInfoInstance = made;
    }
    pigguBankInfoInstance->SetActive(true);
    if (auto* plane = pigguBankInfoInstance->GetComponent<PlaneTweener>()) plane->Show();
}
