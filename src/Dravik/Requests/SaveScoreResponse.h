#pragma once
// The reply of "/SaveScoreAPI/": the account links and scores the backend now holds for the player.
#include <optional>
#include <vector>

#include "Dravik/DataModel/DravikScore.h"
#include "Dravik/DataModel/DravikSocialMap.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik {

struct SaveScoreResponse {
    std::optional<std::vector<DravikSocialMap>> SocialMaps;
    std::optional<std::vector<DravikScore>> Scores;
    /// Not consulted.
    std::optional<bool> MyDataSaved;
};
ZORV_RECORD(SaveScoreResponse, SocialMaps, Scores, MyDataSaved)

}  // namespace Zorv::Dravik
