#pragma once
// A snapshot of the player's progress and usage that goes up with score uploads and comes back with downloads
// (the player's own, and the player's accounts in the maker's other games).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Dravik/DataModel/BaseModel.h"
#include "Marrowby/GameGoals/GameStoreData.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik {

struct DravikUserData : BaseModel {
    std::optional<std::string> GameId;
    std::optional<std::string> UserId;
    std::optional<std::string> AdvId;
    int32_t MaxLevel = 0;
    std::shared_ptr<LocalAnalytics::Data> LocalAnalyticsData;
    std::shared_ptr<Zorv::GameStoreData> GameStoreData;

    /// Fills the snapshot from the running game. The usage figures are a copy with the play time cut to whole
    /// minutes, so the running total the local statistics keep is left as it is.
    void Initialize();
    /// The JSON of both (absent members written as null) is the same; never for none.
    bool IsDitto(const DravikUserData* data) const;
    /// Compact JSON without absent members.
    std::string ToJson() const;
};
ZORV_RECORD(DravikUserData, GameId, UserId, AdvId, MaxLevel, LocalAnalyticsData, GameStoreData, DateUpdated)

}  // namespace Zorv::Dravik
