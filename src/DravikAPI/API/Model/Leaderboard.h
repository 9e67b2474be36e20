#pragma once
// One leaderboard of a tourney that a tourney request asks for.
#include <optional>
#include <string>
#include <utility>
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct Leaderboard {
    std::optional<std::string> TourneyId;

    Leaderboard() = default;
    explicit Leaderboard(std::string tourneyId) : TourneyId(std::move(tourneyId)) {}
};
ZORV_RECORD(Leaderboard, TourneyId)

}  // namespace Zorv::Dravik::API
