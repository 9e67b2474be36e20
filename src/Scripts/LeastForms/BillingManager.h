#pragma once
// Least form of the purchase flow until the store subsystem is built: it reads the stored purchase history and
// says that no store is connected. Nothing can be bought, BillingLoaded is never raised and the history is never
// rewritten, so no purchase record is lost before the real store arrives.
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

namespace Zorv {

class BillingManager : public ZorvSingleton<BillingManager> {
public:
    /// Protected-store key of the purchase history.
    static constexpr const char* PP_KEY_PastTransactions = "BillingManager.PastTransaction";

    /// Raised once the store's products are loaded; never here.
    static inline engine::Event<> BillingLoaded;
    /// A purchase succeeded or failed (product id); never here.
    static inline engine::Event<std::string> OnPurchasedSuccess;
    static inline engine::Event<std::string> OnPurchasedFailed;
    static inline engine::Event<std::string> ProductAwarded;

    BillingManager() = default;

    void Init() override;
    /// Reads the purchase history and records that no store is connected.
    void Initialize();
    bool IsBillingLoaded() const { return false; }

    /// Records in the stored history; 0 when none or unreadable (an unreadable history is logged and left as is).
    int storedTransactions = 0;
    std::string LastConnectionStatus;
};

}  // namespace Zorv
