#pragma once
// What the backend tells about a tourney beyond its dates.
#include <memory>
#include "DravikAPI/API/Model/Reward.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct TournamentData {
    std::shared_ptr<API::Reward> Reward;
};
ZORV_RECORD(TournamentData, Reward)

}  // namespace Zorv::Dravik::API
