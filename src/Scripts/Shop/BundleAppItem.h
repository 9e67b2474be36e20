#pragma once
// A bundle's row in the bundle panel: its icon, its gems and its price, refreshed when billing loads; never
// sale-scaled. A tap buys through the parental gate.
#include <string>

#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

class ZorvText;
namespace engine {
class Image;
}

class BundleAppItem : public Zorv::ZorvButtonInteractable {
public:
    static constexpr float TAP_GUARD_SECONDS = 2.0f;

    std::string productId;
    engine::Ref<ZorvText> price;
    engine::Ref<ZorvText> count;
    engine::Ref<engine::Image> icon;

    void SetBillingId(const std::string& id);
    void Refresh();
    void BillingInited() { Refresh(); }
    void OnClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
