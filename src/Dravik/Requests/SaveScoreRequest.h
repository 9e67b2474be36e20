#pragma once
// The body of "/SaveScoreAPI/": the player's changed account links, the levels whose local best beats the
// backend's copy, and the user-data snapshot when it changed. Absent members are left out of the JSON.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Dravik/DataModel/DravikScore.h"
#include "Dravik/DataModel/DravikSocialMap.h"
#include "Dravik/DataModel/DravikUserData.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik {

struct SaveScoreRequest {
    std::optional<std::string> GameId;
    std::optional<std::string> UserId;
    std::optional<std::vector<DravikSocialMap>> SocialMaps;
    std::optional<std::vector<DravikScore>> Scores;
    std::shared_ptr<DravikUserData> MyData;

    /// GameId and UserId from the backend client root.
    SaveScoreRequest();
    /// Empty ids and empty lists become absent.
    void CleanUp();
    /// Compact JSON without absent members.
    std::string ToJson() const;
};
ZORV_RECORD(SaveScoreRequest, GameId, UserId, SocialMaps, Scores, MyData)

}  // namespace Zorv::Dravik
