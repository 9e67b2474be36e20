#pragma once
// The gem shop's row that sells the level-up product suiting the player's spend level. A level-up lasts for the
// level being played, so the row is on sale only while a level is in play and none is in use: bought on the map
// it would end before the next level began.
#include <string>

#include "Scripts/Shop/InAppItem.h"

class LevelUpShop : public InAppItem {
public:
    /// Spend levels above this buy the five-level product.
    static constexpr int HIGH_SPEND = 10;

    /// The level-up product for a spend level: none paid "LevelUp1", above 10 "LevelUp5", else "LevelUp2".
    static std::string ProductFor(int64_t spendLevel);
    /// A level is in play (not a bonus level) and no level-up is in use in it.
    static bool OnSale();

    void OnClick() override;

protected:
    /// Only the button's own set-up: the row is filled once, with its product, and does not wait for billing.
    void OnEnable() override;
    void OnDisable() override;
};
