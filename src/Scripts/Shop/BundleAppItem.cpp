/*
 * Keeps a bundle row's price and gem count in step with billing and turns a tap into a purchase
 * request. While enabled, the row listens for BillingLoaded and redraws when it fires;
 * SetBillingId redraws for another product.
 */
#include "Scripts/Shop/BundleAppItem.h"

#include "Localization/Localization.h"
#include "Scripts/Purchasing/ZorvBillingExtensions.h"
#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/Shop/BuyDialog.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/ui/Image.h"

using Zorv::BillingManager;

void BundleAppItem::Awake() {
    time = TAP_GUARD_SECONDS;
    Zorv::ZorvButtonInteractable::Awake();
}

void BundleAppItem::OnEnable() {
    Zorv::ZorvButtonInteractable::OnEnable();
    BillingManager::BillingLoaded.Add(this, [this] { BillingInited(); });
    Refresh();
}

void BundleAppItem::OnDisable() {
    Zorv::ZorvButtonInteractable::OnDisable();
    // Pairs with the Add in OnEnable, so a disabled row is not redrawn by billing.
    BillingManager::BillingLoaded.Remove(this);
}

void BundleAppItem::SetBillingId(const std::string& id) {
    productId = id;
    Refresh();
}

void BundleAppItem::Refresh() {
    // The Buy caption goes in first and stays unless billing is connected and returns a price that
    // is not empty.
    if (price) price->Set(TextStrings::Get(Localization::rowIds::ID_BUY));
    if (BillingManager::IsBillingConnected() && price) {
        const std::string text = BillingManager::GetPrice(productId);
        if (!text.empty()) price->Set(text);
    }
    if (BillingManager::HasInstance() && count) {
        count->Set(std::to_string(BillingManager::GetOrigRewardNumber(productId).Gold));
    }
}

void BundleAppItem::OnClick() {
    Zorv::ZorvButtonInteractable::OnClick();
    ZorvLog::Info("Buying item: " + productId + "SKU " + ZorvBillingExtensions::Sku(productId));
    // True means billing is not connected, so the tap ends here.
    if (BuyDialog::Instance()->ShowEnableBilling(false)) return;
    AgeGateManager::ShowAgeGate(productId);
}
