/*
 * Draws the daily reward's booster and keeps the result in a static, so later readers see the same
 * booster until the next draw.
 */
#include "Subscriptions/Scripts/SubscriptionConstants.h"

#include <utility>
#include <vector>

#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvRandom.h"

namespace Subscriptions {

GiftManager::GiftType SubscriptionConstants::GetRandomizeBooster() {
    using GiftType = GiftManager::GiftType;
    // Pairs the type asked about for unlocking with the type handed out; Magic is given as
    // COLORFUL.
    static const std::pair<BoostType, GiftType> table[] = {
        {BoostType::Bomb, GiftType::BOMB},
        {BoostType::Magic, GiftType::COLORFUL},
        {BoostType::Fireball, GiftType::FIREBALL},
        {BoostType::Snake, GiftType::SNAKE},
    };
    std::vector<GiftType> unlocked;
    if (UnlockManager::HasInstance()) {
        for (const auto& [boost, gift] : table) {
            if (UnlockManager::Instance()->IsUnlocked(boost)) unlocked.push_back(gift);
        }
    }
    // The empty list is handled first, so pickRandom gets at least one entry.
    CurrentSelectedBoosterType = unlocked.empty() ? GiftType::BOMB : Zorv::ZorvRandom::pickRandom(unlocked);
    return CurrentSelectedBoosterType;
}

}  // namespace Subscriptions
