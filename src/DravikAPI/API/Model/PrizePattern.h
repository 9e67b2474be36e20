#pragma once
// What a rank (or a range of ranks) of a tourney leaderboard wins.
#include <cstdint>
#include <vector>
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct PrizePattern {
    int32_t Rank = 0;
    std::vector<int32_t> RankRange;
    int32_t PowerUp = 0;
    int32_t Coin = 0;
};
ZORV_RECORD(PrizePattern, Rank, RankRange, PowerUp, Coin)

}  // namespace Zorv::Dravik::API
