/*
 * Fills a gem row and takes its tap to the purchase. Refresh runs on enable, on a new product id
 * and when billing loads; it draws the base state first and schedules ShowIAPSale, which adds the
 * sale figures if a sale is on. Percentages are shared between rows through SaleManager's list,
 * keyed by product id. A tap goes to the age gate only once billing is usable.
 */
#include "Scripts/Shop/InAppItem.h"

#include <algorithm>

#include "Localization/Localization.h"
#include "Scripts/Purchasing/ZorvBillingExtensions.h"
#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/Shop/BuyDialog.h"
#include "Scripts/Shop/SaleItem.h"
#include "Scripts/Shop/SaleManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

using Zorv::BillingManager;

void InAppItem::Awake() {
    time = TAP_GUARD_SECONDS;
    Zorv::ZorvButtonInteractable::Awake();
}

void InAppItem::OnEnable() {
    Zorv::ZorvButtonInteractable::OnEnable();
    BillingManager::BillingLoaded.Add(this, [this] { BillingInited(); });
    // Covers billing that loaded before this row subscribed; the event covers a later load.
    Refresh();
}

void InAppItem::OnDisable() {
    Zorv::ZorvButtonInteractable::OnDisable();
    BillingManager::BillingLoaded.Remove(this);
}

void InAppItem::SetBillingId(const std::string& id) {
    productId = id;
    Refresh();
}

// The buy word goes in first and is replaced only when billing is connected and has a price, so
// the button is not left blank. An empty icon name likewise keeps the old sprite.
void InAppItem::RefreshCommon() {
    if (price) price->Set(TextStrings::Get(Localization::rowIds::ID_BUY));
    if (icon) {
        const std::string sprite = BuyDialog::Instance()->GetItemIcon(productId);
        if (!sprite.empty()) icon->SetSprite(sprite);
    }
    if (BillingManager::IsBillingConnected() && price) {
        const std::string text = BillingManager::GetPrice(productId);
        if (!text.empty()) price->Set(text);
    }
    if (BillingManager::HasInstance() && count) {
        count->Set(std::to_string(BillingManager::GetOrigRewardNumber(productId).Gold));
    }
}

void InAppItem::Refresh() {
    // Undoes an earlier sale display: the pre-sale number is hidden here and RefreshCommon puts
    // the base gems back before the sale is shown again.
    if (preSaleCount) preSaleCount->gameObject()->SetActive(false);
    if (hangerDiscount) hangerDiscount->SetSale(BillingManager::GetDiscountPercentage(productId, false));
    RefreshCommon();
    if (BillingManager::HasInstance() && count && hangerDiscount) {
        hangerDiscount->SetSale(BillingManager::GetDiscountPercentage(productId, false));
    }
    engine::Ref<InAppItem> self(this);
    engine::Tween::DelayedCall(gameObject(), SALE_ANIMATION_DELAY, [self] {
        // The row may be destroyed during the delay, so the handle is tested first.
        if (self) self->ShowIAPSale();
    }, true);
}

// A rise of 50 gems gives 0.5 and is lifted to 1.5 seconds, 250 takes 2.5, and 1000 is cut from 10
// to 4.
float InAppItem::CountSeconds(int gems) {
    return std::clamp(static_cast<float>(gems) / GEMS_PER_SECOND, MIN_COUNT_SECONDS, MAX_COUNT_SECONDS);
}

void InAppItem::ShowIAPSale() {
    SaleManager* sales = SaleManager::Instance();
    // Zero or less means no sale, and the row stays as Refresh left it.
    if (sales->GetIAPSale() <= 0) return;
    if (hangerDiscount) {
        const int percent = BillingManager::GetDiscountPercentage(productId, false);
        hangerDiscount->SetSale(percent);
        engine::Log::Info("Discount ID : " + productId);
        engine::Transform* parent = hangerDiscount->transform()->parent();
        engine::Transform* grand = parent != nullptr ? parent->parent() : nullptr;
        engine::Log::Info("Hanger discount obj name: " + (grand != nullptr ? grand->gameObject()->name() : std::string()));
        engine::Log::Info("Hanger discount : " + std::to_string(percent));
        // The first percentage stored for a product stays: with 20 in the list, a later 30 changes
        // the badge but not the count-up.
        sales->salePercentageList.try_emplace(productId, percent);
    }
    // A row without a badge counts up to what an earlier row stored; with nothing stored it shows the base gems.
    const auto stored = sales->salePercentageList.find(productId);
    if (stored == sales->salePercentageList.end()) return;
    Zorv::Currency reward = BillingManager::GetOrigRewardNumber(productId);
    // Copied before AddGoldSale changes the reward in place; the count-up needs both numbers.
    const int base = reward.Gold;
    reward.AddGoldSale(stored->second);
    const int onSale = reward.Gold;
    if (preSaleCount) {
        preSaleCount->Set(std::to_string(base));
        preSaleCount->gameObject()->SetActive(true);
    }
    if (!count) return;
    ++saleAnimations;
    // The tween holds the label itself, not the row, and tests it on each step.
    engine::Ref<ZorvText> label = count;
    engine::Tween::Value(gameObject(), static_cast<float>(base), static_cast<float>(onSale), CountSeconds(onSale - base),
                         [label](float v) {
                             if (label) label->Set(std::to_string(static_cast<int>(v)));
                         })
        .Unscaled();
}

void InAppItem::OnClick() {
    Zorv::ZorvButtonInteractable::OnClick();
    ZorvLog::Info("Buying item: " + productId + "SKU " + ZorvBillingExtensions::Sku(productId));
    ZorvLog::Info("Buying item: " + productId);
    // True means a prompt is already on screen, so the purchase must stop here.
    if (BuyDialog::Instance()->ShowEnableBilling(false)) return;
    AgeGateManager::ShowAgeGate(productId);
}
