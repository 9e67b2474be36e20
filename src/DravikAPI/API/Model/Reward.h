#pragma once
// The prizes of a tourney, by leaderboard.
#include <optional>
#include <vector>
#include "DravikAPI/API/Model/PrizePattern.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct Reward {
    std::optional<std::vector<PrizePattern>> League;
    std::optional<std::vector<PrizePattern>> Global;
    std::optional<std::vector<PrizePattern>> Premium;
    std::optional<std::vector<PrizePattern>> Country;
};
ZORV_RECORD(Reward, League, Global, Premium, Country)

}  // namespace Zorv::Dravik::API
