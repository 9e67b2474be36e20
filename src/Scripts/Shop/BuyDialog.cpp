/*
 * Puts a store product on offer in a dialog and passes an accepted offer to the age gate. BuyItem
 * checks that billing is connected, gathers price, texts and picture, and opens the pack dialog or
 * the plain one; its close callback tells buying from declining by the pressed text. Time stopped
 * for a dialog starts again when it closes or fails to open. The GetProbable methods choose a
 * product to suggest, from past spending or from unlocked boosts and owned packs.
 */
#include "Scripts/Shop/BuyDialog.h"

#include <vector>

#include "Localization/Localization.h"
#include "Scripts/BoostType.h"
#include "Scripts/Purchasing/IAPManager.h"
#include "Scripts/Purchasing/ZorvBillingExtensions.h"
#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Singletons/TimeScalor.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvPackDialogUI.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"

namespace {

using Ids = Zorv::ProductIds;
using Row = Localization::rowIds;
using PackType = SeasonalPackManager::PackType;

// The text family of a product; None makes the title and description lookups log an error and
// return an empty string.
enum class Naming { Gold, LevelUp, Pack, None };

Naming NamingOf(const std::string& id) {
    for (const char* gold : {Ids::GOLD_S, Ids::GOLD_M, Ids::GOLD_L, Ids::GOLD_XL, Ids::GOLD_XXL}) {
        if (id == gold) return Naming::Gold;
    }
    for (const char* levelUp : {Ids::LEVELUP_1, Ids::LEVELUP_2, Ids::LEVELUP_5}) {
        if (id == levelUp) return Naming::LevelUp;
    }
    // A pack that SeasonalPackManager knows is classed here without a list entry, but RowsOfPack
    // and IconOf still need one to give it texts and a picture of its own.
    return SeasonalPackManager::PackOfProduct(id) != PackType::NONE ? Naming::Pack : Naming::None;
}

struct PackRows {
    Row title;
    Row description;
};

PackRows RowsOfPack(PackType pack) {
    switch (pack) {
        case PackType::PREMIUM: return {Row::ID_PREMIUM_PACK, Row::ID_PREMIUM_PACK_DESC};
        case PackType::INDEPENDENCE: return {Row::ID_INDEPENDENCE_PACK, Row::ID_INDEPENDENCE_PACK_DESC};
        case PackType::CHRISTMAS: return {Row::ID_CHRISTMAS_PACK, Row::ID_CHRISTMAS_PACK_DESC};
        // WELCOME has no case of its own and lands here, as does a pack type not named above.
        default: return {Row::ID_WELCOME_PACK, Row::ID_WELCOME_PACK_DESC};
    }
}

/// The registry's slot of a product's picture, with the game's own picture when the scene has no registry.
struct IconSlot {
    // Borrowed from SpriteLoader, not owned; null when no loader exists.
    const SpriteHandle* slot = nullptr;
    // Null marks a product the table does not know. GetItemIcon tests this field, because slot is
    // also null for known products when there is no loader.
    const char* fallback = nullptr;
};

IconSlot IconOf(const std::string& id) {
    const SpriteLoader* sprites = SpriteLoader::HasInstance() ? SpriteLoader::Instance() : nullptr;
    struct Entry {
        const char* id;
        const char* fallback;
        const SpriteHandle* slot;
    };
    // Built anew on each call, since the slot addresses depend on whether a SpriteLoader exists at
    // that moment.
    const std::vector<Entry> table = {
        {Ids::GOLD_S, "Store/Gems/Small", sprites ? &sprites->inAppItems.goldSmall : nullptr},
        {Ids::GOLD_M, "Store/Gems/Medium", sprites ? &sprites->inAppItems.goldMedium : nullptr},
        {Ids::GOLD_L, "Store/Gems/Large", sprites ? &sprites->inAppItems.goldLarge : nullptr},
        {Ids::GOLD_XL, "Store/Gems/ExtraLarge", sprites ? &sprites->inAppItems.goldExtraLarge : nullptr},
        {Ids::GOLD_XXL, "Store/Gems/ExtraExtraLarge", sprites ? &sprites->inAppItems.goldExtraExtraLarge : nullptr},
        {Ids::LEVELUP_1, "Icons/LevelUp", sprites ? &sprites->itemSprites.levelUp : nullptr},
        {Ids::LEVELUP_2, "Icons/LevelUp", sprites ? &sprites->itemSprites.levelUp : nullptr},
        {Ids::LEVELUP_5, "Icons/LevelUp", sprites ? &sprites->itemSprites.levelUp : nullptr},
        {Ids::WELCOME_PACK, "Store/Packs/Welcome", sprites ? &sprites->packSprites.welcome : nullptr},
        {Ids::PREMIUM_PACK, "Store/Packs/Premium", sprites ? &sprites->packSprites.premium : nullptr},
        {Ids::INDEPENDENCE_PACK, "Store/Packs/Independence", sprites ? &sprites->packSprites.independence : nullptr},
        {Ids::CHRISTMAS_PACK, "Store/Packs/Christmas", sprites ? &sprites->packSprites.christmas : nullptr},
    };
    for (const Entry& e : table) {
        if (id == e.id) return IconSlot{e.slot, e.fallback};
    }
    return {};
}

}  // namespace

std::string BuyDialog::GetItemTitle(const std::string& sku) const {
    switch (NamingOf(sku)) {
        case Naming::Gold: return TextStrings::Get(Row::ID_GOLD);
        case Naming::LevelUp: return TextStrings::Get(Row::ID_LEVEL_UP);
        case Naming::Pack: return TextStrings::Get(RowsOfPack(SeasonalPackManager::PackOfProduct(sku)).title);
        case Naming::None: break;
    }
    ZorvLog::Error(sku + " has no title in Buydialog.GetItemTitle");
    return {};
}

std::string BuyDialog::GetItemDescription(const std::string& sku) const {
    switch (NamingOf(sku)) {
        case Naming::Gold:
            return TextStrings::GetFmt(Row::ID_GET_GOLD, Zorv::BillingManager::GetRewardNumber(sku, false).Gold);
        case Naming::LevelUp: return TextStrings::Get(Row::ID_LEVEL_UP_DESCRIPTION);
        case Naming::Pack: return TextStrings::Get(RowsOfPack(SeasonalPackManager::PackOfProduct(sku)).description);
        case Naming::None: break;
    }
    ZorvLog::Error(sku + " has no description in Buydialog.GetItemDescription");
    return {};
}

std::string BuyDialog::GetItemIcon(const std::string& sku) const {
    const IconSlot icon = IconOf(sku);
    if (icon.fallback == nullptr) {
        ZorvLog::Error(sku + " has no Icon in Buydialog.GetItemIcon");
        return {};
    }
    // The registry's picture wins only if its slot has a name; an empty slot falls back to the
    // built-in one.
    if (icon.slot != nullptr && !icon.slot->name.empty()) return icon.slot->name;
    return icon.fallback;
}

BuyDialog::PackType BuyDialog::GetTheme(const std::string& sku) const {
    const PackType pack = SeasonalPackManager::PackOfProduct(sku);
    // A product that is no pack takes the WELCOME theme, so callers never receive NONE.
    return pack == PackType::NONE ? PackType::WELCOME : pack;
}

// Returns true when the purchase cannot go on, even if no dialog could be shown to say so; false
// means billing is connected. ForceInit runs before the test, so a connection that is up by then
// lets the purchase pass.
bool BuyDialog::ShowEnableBilling(bool stopTime) {
    Zorv::BillingManager* billing = Zorv::BillingManager::Instance();
    if (billing != nullptr) billing->ForceInit();
    ZorvLog::Warn(std::string("Billing Connected -- ") + (Zorv::BillingManager::IsBillingConnected() ? "True" : "False"));
    if (Zorv::BillingManager::IsBillingConnected()) return false;
    // Being offline is reported in place of the billing message, and that dialog leaves game time
    // running.
    if (ShowEnableInternet()) return true;
    if (!ZorvDialog::HasInstance()) return true;
    if (stopTime) Zorv::TimeScalor::Instance()->StopTime();
    ZorvDialogUI* dialog = ZorvDialog::Instance()->Show(TextStrings::Get(Row::ID_ENABLE_IAP),
                                                        TextStrings::Get(Row::ID_ENABLE_BILLING), {}, true, nullptr,
                                                        nullptr, true);
    if (dialog == nullptr) {
        // No dialog means no close event, so the stop above has to be undone here.
        if (stopTime) Zorv::TimeScalor::Instance()->StartTime();
        return true;
    }
    dialog->SubscribeClosed(this, [stopTime](const std::string&) {
        if (stopTime) Zorv::TimeScalor::Instance()->StartTime();
        // Closing the message tries billing once more, so the connection may be up by the player's
        // next attempt.
        if (Zorv::BillingManager::HasInstance()) Zorv::BillingManager::Instance()->ForceInit();
    });
    return true;
}

// Returns true whenever the device is offline, whether or not a dialog host exists to show the
// message.
bool BuyDialog::ShowEnableInternet() {
    if (!Zorv::ZorvReachability::IsOffline()) return false;
    if (ZorvDialog::HasInstance()) {
        ZorvDialog::Instance()->Show(TextStrings::Get(Row::ID_NO_INTERNET), "Plinkory", {}, true, nullptr, nullptr,
                                     true);
    }
    return true;
}

// Returns the opened dialog, or null when billing is not connected, the price is missing or no
// dialog can be shown. An empty title or message is replaced by the product's own text.
IZorvDialog* BuyDialog::BuyItem(const std::string& itemSku, const std::string& title, const std::string& message,
                                engine::CanvasGroup* parent, bool stopTime, const std::string& source) {
    if (ShowEnableBilling(stopTime)) return nullptr;
    const std::string price = Zorv::BillingManager::GetPrice(itemSku);
    // The price is also the buy button's caption and the text the close callback compares with, so
    // no offer opens without one.
    if (price.empty()) {
        ZorvLog::Error(gameObject()->name() + " : Invalid sku:" + itemSku);
        return nullptr;
    }
    if (!ZorvDialog::HasInstance()) return nullptr;
    const std::string shownTitle = title.empty() ? GetItemTitle(itemSku) : title;
    const std::string shownMessage = message.empty() ? GetItemDescription(itemSku) : message;
    const std::string iconName = GetItemIcon(itemSku);
    const engine::SpritePtr icon = iconName.empty() ? nullptr : engine::SpriteLibrary::Load(iconName);
    // Time stops only after the early returns above, so none of them leaves the game frozen.
    if (stopTime) Zorv::TimeScalor::Instance()->StopTime();
    IZorvDialog* dialog = nullptr;
    if (NamingOf(itemSku) == Naming::Pack) {
        const Zorv::Currency reward = Zorv::BillingManager::GetRewardNumber(itemSku, false);
        // Values are matched by position, not by name: InfiniteLifeHours sits between Hearts and
        // Fireball, and a changed order would put amounts under the wrong reward.
        const PackOffer::Currency offer{reward.Gold,   reward.Diamond,           reward.Bomb,     reward.Colorful,
                                        reward.Hearts, reward.InfiniteLifeHours, reward.Fireball, reward.Snake};
        SeasonalPackManager::InstallPackOffer();
        dialog = ZorvDialog::Instance()->ShowBoost(GetTheme(itemSku), icon, shownMessage, offer, shownTitle, price,
                                                   StorePriceOf(itemSku));
    } else {
        dialog = ZorvDialog::Instance()->Show(shownMessage, shownTitle, {price}, true, icon, parent, true);
    }
    if (dialog == nullptr) {
        if (stopTime) Zorv::TimeScalor::Instance()->StartTime();
        return nullptr;
    }
    // The × reports the empty text: the offer is declined and time runs again all the same.
    dialog->SubscribeClosed(this, [itemSku, price, stopTime, source](const std::string& pressed) {
        // A button is reported by its caption: with a price of "$4.99", pressing "$4.99" goes on
        // to the age gate and an empty text does not. A source of "Shop" is passed on as
        // "BuyDialog.Shop". The strings are captured by value because the callback runs after
        // BuyItem has returned.
        if (!pressed.empty() && pressed == price) AgeGateManager::ShowAgeGate(itemSku, "BuyDialog." + source);
        if (stopTime) Zorv::TimeScalor::Instance()->StartTime();
    });
    return dialog;
}

// The product is looked up by its store SKU, not by the game's id; one that is not found gives an
// empty StorePrice.
PackOffer::StorePrice BuyDialog::StorePriceOf(const std::string& itemSku) {
    const auto product = IAPManager::Instance().GetProduct(ZorvBillingExtensions::Sku(itemSku));
    if (!product) return {};
    return {product->localizedPriceMicros, product->isoCurrencyCode};
}

int64_t BuyDialog::SpendLevel() {
    // Missing analytics data counts as no spending.
    return Zorv::LocalAnalytics::HasData() ? Zorv::LocalAnalytics::Instance()->GetDollarsInAppPurchase() : 0;
}

// Both bounds are strict, so a spend equal to GOLD_LOW_SPEND or GOLD_HIGH_SPEND falls in the
// middle band, which picks GOLD_L or GOLD_XL. GOLD_XL can also come up in the high band.
std::string BuyDialog::GetProbableGoldSku() {
    const int64_t spend = SpendLevel();
    if (spend > GOLD_HIGH_SPEND) return Zorv::ZorvRandom::getRandomBool() ? Ids::GOLD_XXL : Ids::GOLD_XL;
    if (spend < GOLD_LOW_SPEND) return Ids::GOLD_M;
    return Zorv::ZorvRandom::getRandomBool() ? Ids::GOLD_L : Ids::GOLD_XL;
}

// Fills a list in which repeated entries act as weights, then picks one. The three gold products
// are added once each, so the list is never empty; a pack weight of 3, for example, would fill
// three of six places.
std::string BuyDialog::GetProbableProductSku() {
    std::vector<std::string> entries;
    const UnlockManager* unlocks = UnlockManager::HasInstance() ? UnlockManager::Instance() : nullptr;
    // Packs enter the draw only when both Bomb and Magic are unlocked; without an UnlockManager
    // only gold is suggested.
    if (unlocks != nullptr && unlocks->IsUnlocked(BoostType::Bomb) && unlocks->IsUnlocked(BoostType::Magic)) {
        SeasonalPackManager* packs = SeasonalPackManager::Instance();
        // The welcome pack is suggested until it is bought, and the premium pack takes its place
        // from then on.
        const char* pack = packs->IsPackPurchased(PackType::WELCOME) ? Ids::PREMIUM_PACK : Ids::WELCOME_PACK;
        entries.insert(entries.end(), WELCOME_OR_PREMIUM_WEIGHT, pack);
        // The Christmas pack joins the other pack rather than replacing it, and only in season and
        // while not yet bought.
        if (SeasonalPackManager::IsChristmas() && !packs->IsPackPurchased(PackType::CHRISTMAS)) {
            entries.insert(entries.end(), CHRISTMAS_WEIGHT, Ids::CHRISTMAS_PACK);
        }
    }
    entries.insert(entries.end(), {Ids::GOLD_XXL, Ids::GOLD_XL, Ids::GOLD_L});
    return Zorv::ZorvRandom::pickRandom(entries);
}

// A spend equal to either bound gets LEVELUP_2, as both comparisons are strict.
std::string BuyDialog::GetProbableLevelUpSku() {
    const int64_t spend = SpendLevel();
    if (spend < LEVEL_UP_LOW_SPEND) return Ids::LEVELUP_1;
    if (spend > LEVEL_UP_HIGH_SPEND) return Ids::LEVELUP_5;
    return Ids::LEVELUP_2;
}
