#pragma once
// The gem shop: a panel that slides in with its product rows, and shows its sale badges only while an in-app bonus
// sale runs. It stays shut while the parental gate is open. Its bundle panel opens from a button on it.
#include <vector>

#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/Ref.h"

class AgeGateUI;
class PlaneTweener;
namespace engine {
class CanvasGroup;
class GameObject;
}

class ShopUI : public Zorv::ZorvSingletonSafe<ShopUI> {
public:
    engine::Ref<PlaneTweener> myTweener;
    /// Shown once the panel is in place.
    std::vector<engine::Ref<engine::GameObject>> hosts;
    /// Shown only while an in-app sale is on.
    std::vector<engine::Ref<engine::GameObject>> saleObjs;
    engine::Ref<engine::CanvasGroup> blockerCanvas;
    engine::Ref<engine::GameObject> bundleUI;
    engine::Ref<AgeGateUI> ageGate;

    void Show();
    void ShowCompleted();
    void Close();
    void OnBundleButtonClicked();
    void CloseBundleUI();
    /// A purchase ended: the blocker takes touches again from the next frame.
    void OnBillingComplete();
    bool IsOpen() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
