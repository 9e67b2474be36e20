#pragma once
// The leaderboard of one league of a tourney.
#include <optional>
#include <string>
#include <utility>
#include "DravikAPI/API/Model/Leaderboard.h"

namespace Zorv::Dravik::API {

struct LeagueLeaderboard : Leaderboard {
    std::optional<std::string> LeagueId;

    LeagueLeaderboard() = default;
    LeagueLeaderboard(std::string tourneyId, std::string leagueId)
        : Leaderboard(std::move(tourneyId)), LeagueId(std::move(leagueId)) {}
};
ZORV_RECORD(LeagueLeaderboard, TourneyId, LeagueId)

}  // namespace Zorv::Dravik::API
