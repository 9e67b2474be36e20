#include "Marrowby/GameGoals/GameStoreData.h"

#include <cmath>

#include "Scripts/BoostManager.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace Zorv {

void GameStoreData::Initialize() {
    Gems = ItemManager::Gems;
    Life = ItemManager::Lifes;
    Spin = ItemManager::Spins;
    CapOfLife = ItemManager::CapOfLife;
    // A copy taken now: the record is serialised within the same call, so it cannot go stale.
    if (BoostManager::HasInstance()) Boosts = BoostManager::Instance()->boostPurchased;
    RemaingMinutesOfInfiniteLife = 0;
    if (ItemManager::HasInstance() && ItemManager::Instance()->HasInfiniteLife()) {
        const double minutes = ItemManager::Instance()->GetInfiniteTimeRemaining().TotalMinutes();
        RemaingMinutesOfInfiniteLife = static_cast<int32_t>(std::floor(minutes)) + 1;
    }
}

std::string GameStoreData::ToJson(Formatting format) const {
    return ZorvJsonConvert::SerializeObjectIgnoreNull(*this, format, "");
}

}  // namespace Zorv
