/*
 * Takes a purchase from request to award through static state that the whole game shares. No
 * pending purchase is recorded: the reward is worked out from the product id alone when the
 * success arrives. Listeners therefore get the product id with each event and must match it to
 * what they asked for.
 */
#include "Scripts/BillingManager.h"

#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/ZorvLog.h"

namespace Zorv {

BillingManager::Currency BillingManager::GetOrigRewardNumber(const std::string& productId) {
    Currency c;
    if (productId == "RetryHelp") {
        c.Gold = 5;
        c.Bomb = 1;
        c.Colorful = 1;
        c.Fireball = 1;
        c.InfiniteLifeHours = 1;
    } else if (productId.rfind("ContinuePack", 0) == 0 && productId.size() == 13 && productId[12] >= '1' &&
               productId[12] <= '4') {
        // "ContinuePack" is 12 characters, so a size of 13 leaves one digit at index 12.
        // "ContinuePack3" gives 10 gems, one hour and one Fireball; "ContinuePack10" is too long
        // and gives nothing.
        c.Gold = 10;
        c.InfiniteLifeHours = 1;
        switch (productId[12]) {
        case '1': c.Bomb = 1; break;
        case '2': c.Colorful = 1; break;
        case '3': c.Fireball = 1; break;
        // Only '4' gets here, as the condition above has limited the digit.
        default: c.Snake = 1; break;
        }
    }
    return c;
}

std::string BillingManager::GetPrice(const std::string& productId) {
    if (auto it = prices.find(productId); it != prices.end()) return it->second;
    // A connected store is expected to have reported its prices, so a gap is an error only then.
    if (IsBillingConnected) {
        ZorvLog::Error("No price known for product " + productId);
    } else {
        ZorvLog::Warn("No price known for product " + productId + " (store not connected)");
    }
    return {};
}

void BillingManager::Purchase(const std::string& productId, const std::string& source) {
    if (!IsBillingConnected || !storeRequest) {
        ZorvLog::Warn("Purchase of " + productId + " refused: the store is not connected");
        // Listeners hear of this failure before Purchase returns.
        PurchaseFailed(productId);
        return;
    }
    storeRequest(productId, source);
}

void BillingManager::PurchaseSucceeded(const std::string& productId) {
    // Raised before anything is granted, so its listeners still see the old balances;
    // ProductAwarded is the one to use for the new ones.
    OnPurchasedSuccess.Invoke(productId);
    const Currency reward = GetOrigRewardNumber(productId);
    if (ItemManager* items = ItemManager::Instance()) {
        items->AddGems(reward.Gold, ReasonLabel::None);
        items->AddLife(reward.Hearts, false, false);
        if (reward.InfiniteLifeHours > 0) {
            const DateTime now = DateTime::UtcNow();
            // Time is added to what is left: with 30 minutes remaining, one hour more ends 90
            // minutes from now. An end already past counts from now instead.
            const DateTime from = ItemManager::infiniteLifeEnd > now ? ItemManager::infiniteLifeEnd : now;
            ItemManager::infiniteLifeEnd = from.AddSeconds(3600.0 * reward.InfiniteLifeHours);
            ItemManager::Lifes = ItemManager::CapOfLife;
        }
    }
    if (reward.Bomb + reward.Colorful + reward.Fireball + reward.Snake > 0) BoostersGranted.Invoke(productId, reward);
    ProductAwarded.Invoke(productId);
}

void BillingManager::PurchaseFailed(const std::string& productId) { OnPurchasedFailed.Invoke(productId); }

void BillingManager::Reset() {
    IsBillingConnected = false;
    storeRequest = nullptr;
    prices.clear();
    OnPurchasedSuccess.Clear();
    OnPurchasedFailed.Clear();
    ProductAwarded.Clear();
    BoostersGranted.Clear();
}

}  // namespace Zorv
