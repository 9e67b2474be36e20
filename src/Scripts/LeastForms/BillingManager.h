#pragma once
// Least form of the purchase flow until the store subsystem is built. It reads the stored purchase history and never
// rewrites it, so no purchase record is lost before the real store arrives. No store ships on this build: a purchase
// request goes to the store the platform layer (or a test) installs, and with none connected every request fails at
// once. The store's answer comes back through PurchaseSucceeded or PurchaseFailed; a success grants the product's
// reward (gems, lives, infinite life and boosters) before ProductAwarded.
#include <functional>
#include <map>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/Currency/Currency.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "engine/core/Event.h"

namespace Zorv {

class BillingManager : public ZorvSingleton<BillingManager> {
public:
    /// Protected-store key of the purchase history.
    static constexpr const char* PP_KEY_PastTransactions = "BillingManager.PastTransaction";

    /// The local product ids and what a product grants.
    using Ids = ProductIds;
    using Currency = Zorv::Currency;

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

    BillingManager() = default;

    void Init() override;
    /// Reads the purchase history and records that no store ships on this build.
    void Initialize();
    bool IsBillingLoaded() const { return IsBillingConnected; }

    /// The product's reward from the economy tuning (none for an unknown product).
    static Currency GetOrigRewardNumber(const std::string& productId);
    /// The product's price tier.
    static int GetTier(const std::string& productId) { return ProductIds::GetTier(productId); }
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
