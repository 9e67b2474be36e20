#pragma once
// The leaderboard of one country in a tourney.
#include <optional>
#include <string>
#include <utility>
#include "DravikAPI/API/Model/Leaderboard.h"

namespace Zorv::Dravik::API {

struct CountryLeaderboard : Leaderboard {
    std::optional<std::string> Country;

    CountryLeaderboard() = default;
    CountryLeaderboard(std::string tourneyId, std::string country)
        : Leaderboard(std::move(tourneyId)), Country(std::move(country)) {}
};
ZORV_RECORD(CountryLeaderboard, TourneyId, Country)

}  // namespace Zorv::Dravik::API
