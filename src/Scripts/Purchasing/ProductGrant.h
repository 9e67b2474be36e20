#pragma once
// What a bought product gives: the award table over every local product id. Gem packs grant their base gems grown
// by the sale bonus captured with the request; bundles, packs, the retry and continue packs hand out gift lists
// (packs also raise the life cap and give infinite life); level-ups, the piggy bank, the endless treasure and the
// weekly pass go to their features. A product of tier 5 or more also refills the lives.
#include <string>

#include "ZorvLib/Lib/Currency/Currency.h"
#include "ZorvLib/Lib/Currency/PurchaseRequest.h"

class ProductGrant {
public:
    ProductGrant() = delete;

    /// Products from this tier on refill the lives as a bonus.
    static constexpr int FULL_LIFE_BONUS_TIER = 5;
    static constexpr float PACK_TOAST_SECONDS = 4.0f;
    static constexpr float LEVEL_UP_TOAST_SECONDS = 1.0f;
    /// Continue packs carry half an hour per hour of their bundle.
    static constexpr int CONTINUE_PACK_MINUTES_PER_HOUR = 30;

    /// Whether `productId` can be granted in this build (ids are case-sensitive). A product that cannot must never
    /// be reported as granted.
    static bool Knows(const std::string& productId);

    /// Grants `request.productId` from its sale-scaled bundle `r` and its base bundle `o`; false (logged) for an id
    /// Knows refuses, and then nothing is given.
    static bool Grant(const Zorv::PurchaseRequest& request, const Zorv::Currency& r, const Zorv::Currency& o);

    /// The gems a gem pack grants: its base gems grown by `salePercent`, single precision, truncated.
    static int GemPackGems(int baseGems, int salePercent);
};
