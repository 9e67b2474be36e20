#pragma once
// The VIP pass's fixed amounts and the daily reward's booster draw.
#include "Scripts/GiftManager.h"

namespace Subscriptions {

class SubscriptionConstants {
public:
    SubscriptionConstants() = delete;

    static constexpr int SubscriptionPlanFreeCoins = 20;
    static constexpr int SubscriptionPlanFreeBoosters = 1;
    static constexpr int GoldenPlanFreeContinues = 2;
    /// The booster of the daily reward being offered.
    static inline GiftManager::GiftType CurrentSelectedBoosterType = GiftManager::GiftType::BOMB;

    /// Picks uniformly among the unlocked Bomb, Magic, Fireball and Snake into CurrentSelectedBoosterType (Bomb
    /// when none is unlocked).
    static GiftManager::GiftType GetRandomizeBooster();
};

}  // namespace Subscriptions
