/*
 * Passes a tap on to the billing manager's restore, when there is one. On waking anywhere but on
 * an iPhone player, it destroys its whole object, not just this component.
 */
#include "Scripts/Shop/RestoreButtonIos.h"

#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "engine/core/GameObject.h"
#include "platform/device/Device.h"

void RestoreButtonIos::Awake() {
    Zorv::ZorvButtonInteractable::Awake();
    if (platform::Device::Current().Platform() != platform::RuntimePlatform::IPhonePlayer) {
        engine::Object::Destroy(gameObject());
    }
}

void RestoreButtonIos::OnClick() {
    Zorv::ZorvButtonInteractable::OnClick();
    if (Zorv::BillingManager* billing = Zorv::BillingManager::Instance()) billing->RestorePurchases();
}
