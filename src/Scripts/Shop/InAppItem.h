#pragma once
// A gem pack's row in the gem shop: its icon, its gems and its price, refreshed when billing loads. While an in-app
// sale runs its badge shows and its gems count up from the base to the sale amount. A tap buys through the
// parental gate.
#include <string>

#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

class SaleItem;
class ZorvText;
namespace engine {
class Image;
}

class InAppItem : public Zorv::ZorvButtonInteractable {
public:
    static constexpr float TAP_GUARD_SECONDS = 2.0f;
    static constexpr float SALE_ANIMATION_DELAY = 2.0f;
    static constexpr float MIN_COUNT_SECONDS = 1.5f;
    static constexpr float MAX_COUNT_SECONDS = 4.0f;
    /// The count rises this many gems a second before the clamp.
    static constexpr float GEMS_PER_SECOND = 100.0f;

    std::string productId;
    engine::Ref<ZorvText> price;
    engine::Ref<ZorvText> count;
    engine::Ref<engine::Image> icon;
    engine::Ref<ZorvText> preSaleCount;
    engine::Ref<SaleItem> hangerDiscount;

    void SetBillingId(const std::string& id);
    virtual void Refresh();
    void BillingInited() { Refresh(); }
    void ShowIAPSale();
    void OnClick() override;

    /// Seconds the sale count-up takes for a rise of `gems`.
    static float CountSeconds(int gems);
    /// The sale count-ups started (tests).
    int saleAnimations = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The price, icon and base gems every row shows.
    void RefreshCommon();
};
