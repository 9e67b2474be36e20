#pragma once
// Turns a product id into an offer the player can accept: a one-button dialog with the product's title,
// description, icon and price, or the themed pack dialog for the four packs. Accepting hands the product to the
// parental gate. Also names the products, checks that billing and the internet are usable before an offer, and
// picks the products the game recommends by the player's spend level. Keeps no state.
#include <string>

#include "Scripts/Shop/SeasonalPackManager.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/PackOffer.h"

class IZorvDialog;
namespace engine {
class CanvasGroup;
}

class BuyDialog : public Zorv::ZorvSingleton<BuyDialog> {
public:
    using PackType = SeasonalPackManager::PackType;

    /// Spend levels of the recommendations.
    static constexpr int GOLD_LOW_SPEND = 6;
    static constexpr int GOLD_HIGH_SPEND = 19;
    static constexpr int LEVEL_UP_LOW_SPEND = 4;
    static constexpr int LEVEL_UP_HIGH_SPEND = 20;
    static constexpr int WELCOME_OR_PREMIUM_WEIGHT = 5;
    static constexpr int CHRISTMAS_WEIGHT = 10;

    /// Offers `itemSku`; empty title/message take the product's own. None when billing is not usable (a prompt
    /// shows instead) or the store has no price for it.
    IZorvDialog* BuyItem(const std::string& itemSku, const std::string& title = {}, const std::string& message = {},
                         engine::CanvasGroup* parent = nullptr, bool stopTime = true, const std::string& source = {});
    /// True when billing is not usable and a prompt was shown instead.
    bool ShowEnableBilling(bool stopTime);
    /// True when the device is offline and the offline prompt was shown.
    bool ShowEnableInternet();

    std::string GetItemTitle(const std::string& sku) const;
    std::string GetItemDescription(const std::string& sku) const;
    /// The sprite's resource name; empty (logged) for a product without one.
    std::string GetItemIcon(const std::string& sku) const;
    PackType GetTheme(const std::string& sku) const;

    static std::string GetProbableGoldSku();
    static std::string GetProbableProductSku();
    static std::string GetProbableLevelUpSku();
    /// The player's spend level: the sum of the tiers of the purchases granted.
    static int64_t SpendLevel();
    /// The store's price of a local product id in numbers (micros and currency); empty when the store has none.
    static PackOffer::StorePrice StorePriceOf(const std::string& itemSku);
};
