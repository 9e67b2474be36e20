#pragma once
// The store snapshot: the player's gems, lives, spins, life cap, boosters and infinite-life time as they stand,
// for the backend's user-data record and the support mail. A downloaded snapshot never changes the inventory.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Scripts/BoostType.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Serializers/JsonCodec.h"

namespace Zorv {

struct GameStoreData {
    int64_t Gems = 0;
    int64_t Life = 0;
    int64_t Spin = 0;
    int64_t CapOfLife = 0;
    /// The owned boosters by kind name; null when the booster manager does not exist.
    std::optional<std::map<BoostType, int32_t>> Boosts;
    /// Whole minutes of infinite life left, plus one; 0 without infinite life.
    int32_t RemaingMinutesOfInfiniteLife = 0;

    /// Fills the snapshot from the inventory (the booster manager is only looked at when it exists).
    void Initialize();
    void SetBack() {}
    /// A snapshot that came with downloaded user data: it is never applied.
    static void LoadedFromCloud(const GameStoreData&) {}
    /// JSON without null members.
    std::string ToJson(Formatting format) const;
};
ZORV_RECORD(GameStoreData, Gems, Life, Spin, CapOfLife, Boosts, RemaingMinutesOfInfiniteLife)

}  // namespace Zorv
