#pragma once
// The reply of "/LoadScoreAPI/"; every member is optional.
#include <memory>
#include <optional>
#include <vector>

#include "Dravik/DataModel/DravikScore.h"
#include "Dravik/DataModel/DravikSocialMap.h"
#include "Dravik/DataModel/DravikUserData.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik {

struct LoadScoreResponse {
    std::optional<std::vector<DravikSocialMap>> SocialMaps;
    std::optional<std::vector<DravikScore>> Scores;
    std::optional<std::vector<DravikUserData>> CrossUserData;
    std::shared_ptr<DravikUserData> MyUserData;
};
ZORV_RECORD(LoadScoreResponse, SocialMaps, Scores, CrossUserData, MyUserData)

}  // namespace Zorv::Dravik
