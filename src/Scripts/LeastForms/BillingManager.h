#pragma once
// Least form of the purchase flow until the store subsystem is built. It reads the stored purchase history and never
// rewrites it, so no purchase record is lost before the real store arrives. No store ships on this build: a purchase
// request goes to the store the platform layer (or a test) installs, and with none connected every request fails at
// once. The store's answer comes back through PurchaseSucceeded or PurchaseFailed; a success grants the product's
// reward (gems, lives and infinite life here; boosters are announced for their owner) before ProductAwarded.
#include <functional>
#include <map>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

namespace Zorv {

class BillingManager : public ZorvSingleton<BillingManager> {
public:
    /// Protected-store key of the purchase history.
    static constexpr const char* PP_KEY_PastTransactions = "BillingManager.PastTransaction";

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

    /// Raised once the store's products are loaded; never here.
    static inline engine::Event<> BillingLoaded;
    /// The store reported a completed purchase (product id).
    static inline engine::Event<const std::string&> OnPurchasedSuccess;
    /// A purchase failed or was cancelled (product id).
    static inline engine::Event<const std::string&> OnPurchasedFailed;
    /// Raised at the end of every award, after the product's contents were granted.
    static inline engine::Event<const std::string&> ProductAwarded;
    /// Boosters a product granted, for the booster inventory: product id and the whole reward.
    static inline engine::Event<const std::string&, const Currency&> BoostersGranted;

    BillingManager() = default;

    void Init() override;
    /// Reads the purchase history and records that no store ships on this build.
    void Initialize();
    bool IsBillingLoaded() const { return IsBillingConnected; }

    /// The product's reward from the economy tuning (none for an unknown product).
    static Currency GetOrigRewardNumber(const std::string& productId);
    /// The store's localized price; empty (logged) when none is known.
    static std::string GetPrice(const std::string& productId);
    /// Asks the store for a purchase; without a connected store it fails at once.
    static void Purchase(const std::string& productId, const std::string& source);
    /// The store's answers.
    static void PurchaseSucceeded(const std::string& productId);
    static void PurchaseFailed(const std::string& productId);
    /// Back to a disconnected store without prices or listeners (tests).
    static void Reset();

    /// Records in the stored history; 0 when none or unreadable (an unreadable history is logged and left as is).
    int storedTransactions = 0;
    std::string LastConnectionStatus;
};

}  // namespace Zorv
