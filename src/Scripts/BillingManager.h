#pragma once
// The purchase flow as the game sees it, in its least form: a purchase request goes to the store (installed by
// the platform layer; none installed means the store is not connected and every request fails), the store's answer
// comes back through PurchaseSucceeded or PurchaseFailed, and a success grants the product's reward (gems, lives and
// infinite life here; boosters are announced for their owner) before ProductAwarded is raised. The store feature
// grows it (catalogue, receipts, history).
#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"

namespace Zorv {

class BillingManager {
public:
    /// What a product grants.
    struct Currency {
        int Gold = 0;  ///< gems
        int Diamond = 0;
        int Bomb = 0;
        int Colorful = 0;
        int Hearts = 0;
        int InfiniteLifeHours = 0;
        int Fireball = 0;
        int Snake = 0;
        bool operator==(const Currency&) const = default;
    };

    /// The store client is initialised.
    static inline bool IsBillingConnected = false;
    /// The store: starts the purchase of a product; its answer comes back later through PurchaseSucceeded or
    /// PurchaseFailed. Installed by the platform layer (or a test).
    static inline std::function<void(const std::string& productId, const std::string& source)> storeRequest;
    /// Localized store prices by product id, as the store reported them.
    static inline std::map<std::string, std::string> prices;

    static inline engine::Event<const std::string&> OnPurchasedSuccess;
    static inline engine::Event<const std::string&> OnPurchasedFailed;
    /// Raised at the end of every award, after the product's contents were granted.
    static inline engine::Event<const std::string&> ProductAwarded;
    /// Boosters a product granted, for the booster inventory: product id and the whole reward.
    static inline engine::Event<const std::string&, const Currency&> BoostersGranted;

    /// The product's reward from the economy tuning (none for an unknown product).
    static Currency GetOrigRewardNumber(const std::string& productId);
    /// The store's localized price; empty (logged) when none is known.
    static std::string GetPrice(const std::string& productId);
    /// Asks the store for a purchase; without a connected store it fails at once.
    static void Purchase(const std::string& productId, const std::string& source);
    /// The store's answers.
    static void PurchaseSucceeded(const std::string& productId);
    static void PurchaseFailed(const std::string& productId);
    /// Back to a disconnected store without prices (tests).
    static void Reset();
};

}  // namespace Zorv
