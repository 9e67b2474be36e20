/*
 * Binds one box to a tier and turns its taps into claims or purchases. SetData copies the tier it
 * is given, and the tap and purchase-failure handlers later read that copy to choose their path. A
 * free tier goes straight to the manager for its rewards; a paid one passes the billing check and
 * then the age gate. The box listens for purchase failures from OnEnable to OnDisable.
 */
#include "EndlessTreasure/ET_Box.h"

#include "EndlessTreasure/ET_Box_ChestUI.h"
#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Scripts/Purchasing/ZorvBillingExtensions.h"
#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/Shop/BuyDialog.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace EndlessTreasure {

namespace {
using Row = Localization::rowIds;
constexpr float CLAIM_SHRINK_SECONDS = 0.3f;
}  // namespace

Zorv::ZorvButtonInteractable* ET_Box::ClaimButton() const {
    return unlockedBtn ? unlockedBtn->GetComponent<Zorv::ZorvButtonInteractable>() : nullptr;
}

void ET_Box::SetData(const ET_Constants::TreasureBoxData& data, bool isLocked, bool isMoving) {
    (void)isMoving;
    rewardData = data;
    gameObject()->SetActive(true);
    if (chestPanel) chestPanel->SetData(data);

    if (lockedTxt) lockedTxt->SetActive(isLocked);
    if (lockedBtn) lockedBtn->SetActive(isLocked);
    if (lockedIcon) lockedIcon->SetActive(isLocked);
    if (unlockedBtn) {
        unlockedBtn->SetActive(!isLocked);
        // A free claim shrinks this button to zero and the same box is later bound to another
        // tier, so without the reset its button would stay invisible.
        unlockedBtn->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }

    if (data.IsFree) {
        if (OuterBg) OuterBg->SetSprite(outerBg);
        if (GiftBg) GiftBg->SetSprite(giftBg);
        if (GiftIcon) {
            // A negative BgId becomes a huge index here, so the one comparison rejects it too; the
            // old picture then stays.
            const size_t index = static_cast<size_t>(data.BgId);
            if (index < giftIcons.size()) {
                GiftIcon->SetSprite(giftIcons[index]);
            } else {
                ZorvLog::Error("ET_Box: no gift picture for BgId " + std::to_string(data.BgId));
            }
        }
    } else {
        if (OuterBg) OuterBg->SetSprite(paidRewardOuterBg);
        if (GiftBg) GiftBg->SetSprite(paidRewardGiftBg);
        if (GiftIcon) GiftIcon->SetSprite(paidRewardGiftIcon);
    }

    if (priceTxt) {
        // The product id is tested before the price branch dereferences it. A locked paid tier
        // also gets the claim text; its price or the buy text comes when it is bound unlocked.
        if (isLocked || data.IsFree || !data.IAP_Id) {
            priceTxt->Set(TextStrings::Get(Row::ID_CLAIM));
        } else if (Zorv::BillingManager::IsBillingConnected()) {
            priceTxt->Set(Zorv::BillingManager::GetPrice(*data.IAP_Id));
        } else {
            priceTxt->Set(TextStrings::Get(Row::ID_BUY));
        }
    }
    if (Zorv::ZorvButtonInteractable* button = ClaimButton()) button->SetIsInteractable(true);
}

void ET_Box::Hide() { gameObject()->SetActive(false); }

void ET_Box::OnClaimBtnClick() {
    Zorv::ZorvButtonInteractable* button = ClaimButton();
    if (button != nullptr) button->SetIsInteractable(false);
    if (rewardData.IsFree) {
        if (EndlessTreasureManager::HasInstance()) EndlessTreasureManager::Instance()->GiveRewards(false);
        if (unlockedBtn) engine::Tween::Scale(unlockedBtn.get(), {0.0f, 0.0f, 1.0f}, CLAIM_SHRINK_SECONDS);
        return;
    }
    if (!rewardData.IAP_Id) return;
    // Without billing the buy dialog tells the player how to enable it, and the button waits for a new binding.
    if (BuyDialog::Instance()->ShowEnableBilling(false) || !Zorv::BillingManager::IsBillingConnected()) return;
    // The button stays disabled from here on; OnBuyFailed or the next SetData enables it again.
    AgeGateManager::ShowAgeGate(*rewardData.IAP_Id, EndlessTreasureManager::PURCHASE_SOURCE);
}

void ET_Box::OnBuyFailed() {
    if (Zorv::ZorvButtonInteractable* button = ClaimButton()) button->SetIsInteractable(true);
}

void ET_Box::OnEnable() {
    // The purchase flow raises OnPurchasedFailed on every failure and cancellation, with the store's id.
    Zorv::BillingManager::OnPurchasedFailed.Add(this, [this](const std::string& sku) {
        if (!rewardData.IAP_Id) return;
        // An empty sku names no product and counts as this box's failure. Otherwise the product id
        // is first turned into a store sku, the form the event reports.
        if (sku.empty() || sku == ZorvBillingExtensions::Sku(*rewardData.IAP_Id)) OnBuyFailed();
    });
}

// The handler holds a plain pointer to this box, so it has to be removed before the box goes away.
void ET_Box::OnDisable() { Zorv::BillingManager::OnPurchasedFailed.Remove(this); }

void ET_Box::showInfo() {
    if (infoPanel) infoPanel->SetActive(true);
    if (infoBox) infoBox->Show();
}

void ET_Box::closeInfo() {
    // The closing callback gets its own Ref to the panel, so it does not reach through this box
    // when the animation ends.
    engine::Ref<engine::GameObject> panel = infoPanel;
    if (!infoBox) {
        if (panel) panel->SetActive(false);
        return;
    }
    infoBox->Close([panel] {
        if (panel) panel->SetActive(false);
    });
}

}  // namespace EndlessTreasure
