/*
 * Routes a purchase request either straight to billing or to the parental gate's panel. On the
 * gated path the shop windows are closed first, then the product and its source are stored in the
 * panel before it is shown. The panel itself starts the purchase once the answer is right.
 */
#include "Scripts/Shop/AgeGateManager.h"

#include "Scripts/Shop/AgeGateUI.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/Shop/ShopUI.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "platform/device/Device.h"

void AgeGateManager::Awake() {
    Zorv::ZorvSingletonSafe<AgeGateManager>::Awake();
    if (forceGate) ZorvLog::Info("Parental gate: every purchase asks its question first (--parental-gate)");
}

bool AgeGateManager::GateRequired() {
    if (forceGate) return true;
    // Both tests must hold, so an Amazon build on Android buys directly, as a desktop build does
    // without forceGate.
    return platform::Device::Current().Platform() == platform::RuntimePlatform::Android && !Zorv::ZorvLibSetting::IsAmazon();
}

void AgeGateManager::ShowAgeGate(const std::string& productId, const std::string& source) {
    if (!GateRequired()) {
        if (Zorv::BillingManager* billing = Zorv::BillingManager::Instance()) billing->Purchase(productId, source);
        return;
    }
    HideAllPopups();
    // The shop is already closed here; without a linked panel the request ends in a logged error.
    AgeGateUI* gate = HasInstance() ? Instance()->ageGate.get() : nullptr;
    if (gate == nullptr) {
        ZorvLog::Error("AgeGate reference is not set in AgeGateManager.");
        return;
    }
    gate->SetData(productId, source);
    ZorvLog::Dbg("Setting Product ID in AgeGate: " + productId);
    gate->ShowPopup();
}

void AgeGateManager::HideAllPopups() {
    if (ShopUI::HasInstance()) {
        ShopUI::Instance()->Close();
        ShopUI::Instance()->CloseBundleUI();
        ZorvLog::Dbg("ShopUI hidden.");
    } else {
        ZorvLog::Warn("ShopUI instance is null.");
    }
    if (PopupCanvas::HasInstance()) ZorvLog::Dbg("PopupCanvas hidden.");
}
