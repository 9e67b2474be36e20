#pragma once
// The leaderboards of a tourney, and how a rank moved; both stored and sent as numbers.
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

enum class TourneyType { LEAGUE = 0, COUNTRY = 1, GLOBAL = 2, PREMIUM = 3, LAST_SEASON = 4 };
ZORV_ENUM(TourneyType, LEAGUE, COUNTRY, GLOBAL, PREMIUM, LAST_SEASON)

enum class RankStatus { UP = 0, DOWN = 1, NO_CHANGE = 2, UNKNOWN = 3 };
ZORV_ENUM(RankStatus, UP, DOWN, NO_CHANGE, UNKNOWN)

}  // namespace Zorv::Dravik::API
