#pragma once
// One bundle of the booster buy panel: the booster's icon, "x count", and the bundle's price in gems, with 5 % off
// from 5 boosters and 10 % off from 10, rounded down to a multiple of 5. A tap buys the bundle.
#include <string>

#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BuyBoostItemUI : public Zorv::ZorvButtonInteractable {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> counterText;
    engine::Ref<engine::Text> costText;
    /// Boosters the bundle sells.
    int count = 1;
    /// Its price as Set worked it out.
    int myPrice = 0;

    /// Shows the bundle of boosters of one gem price each.
    void Set(const std::string& iconSprite, int perItemCost);
    /// Gems for `count` boosters of `perItemCost` each, after the bundle discount.
    static int GetCost(int perItemCost, int count);
    /// Per cent off for a bundle of `count`.
    static int Discount(int count);

    void OnClick() override;
};
