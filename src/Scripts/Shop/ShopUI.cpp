/*
 * Runs the gem shop panel. Show hides the product rows and sale badges, has PopupCanvas open the
 * panel, and leaves it to ShowCompleted to bring the rows back when the opening reports its end. A
 * purchase event, good or bad, ends in OnBillingComplete, which gives the touch blocker its
 * raycasts back. The billing listeners and the delayed call live only while the component is
 * enabled.
 */
#include "Scripts/Shop/ShopUI.h"

#include "Scripts/Shop/AgeGateUI.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/Shop/SaleManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// Empty references in the list are skipped, so a scene may leave slots unset.
void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const engine::Ref<engine::GameObject>& o : objects) {
        if (o) o->SetActive(on);
    }
}

}  // namespace

void ShopUI::Awake() {
    ZorvSingletonSafe<ShopUI>::Awake();
    if (myTweener) myTweener->gameObject()->SetActive(false);
}

// Success and failure share one handler, because the blocker has to be restored however the
// purchase ended.
void ShopUI::OnEnable() {
    Zorv::BillingManager::OnPurchasedSuccess.Add(this, [this](const std::string&) { OnBillingComplete(); });
    Zorv::BillingManager::OnPurchasedFailed.Add(this, [this](const std::string&) { OnBillingComplete(); });
}

void ShopUI::OnDisable() {
    Zorv::BillingManager::OnPurchasedSuccess.Remove(this);
    Zorv::BillingManager::OnPurchasedFailed.Remove(this);
    // Also drops a delayed call still pending from OnBillingComplete, which is tied to this same
    // object.
    engine::Tween::CancelAll(gameObject());
}

void ShopUI::Show() {
    if (ageGate && ageGate->IsOpen()) {
        engine::Log::Info("AgeGate is open. Closing ShopUI and BundleUI.");
        Close();
        if (bundleUI) bundleUI->SetActive(false);
        return;
    }
    // Hidden before the panel moves, since rows left on from the previous showing would otherwise
    // be visible during the opening.
    SetAllActive(hosts, false);
    SetAllActive(saleObjs, false);
    if (!myTweener) return;
    // The callback may run after this component is gone, so it holds a reference it can test
    // instead of a bare this.
    engine::Ref<ShopUI> self(this);
    PopupCanvas::Open(myTweener.get(), [self] {
        if (self) self->ShowCompleted();
    });
}

void ShopUI::ShowCompleted() {
    SetAllActive(hosts, true);
    if (SaleManager::Instance()->IsIAPSaleOn()) SetAllActive(saleObjs, true);
}

void ShopUI::Close() {
    // A panel that is already off is left alone, so Show and OnBundleButtonClicked may call this
    // without asking first.
    if (myTweener && myTweener->gameObject()->activeSelf()) myTweener->Close();
}

void ShopUI::OnBundleButtonClicked() {
    // The shop closes even when no bundle panel is set; only the opening of the bundle is skipped
    // then.
    Close();
    if (!bundleUI) {
        ZorvLog::Warn("BundleUI reference is not set in ShopUI.");
        return;
    }
    bundleUI->SetActive(true);
}

void ShopUI::CloseBundleUI() {
    if (!bundleUI) {
        ZorvLog::Warn("BundleUI reference is not set in ShopUI.");
        return;
    }
    bundleUI->SetActive(false);
}

void ShopUI::OnBillingComplete() {
    engine::Ref<ShopUI> self(this);
    engine::Tween::DelayedCall(
        gameObject(), 0.0f,
        [self] {
            if (self && self->blockerCanvas) self->blockerCanvas->SetBlocksRaycasts(true);
        },
        true);
}

bool ShopUI::IsOpen() const { return myTweener && myTweener->gameObject()->activeInHierarchy(); }
