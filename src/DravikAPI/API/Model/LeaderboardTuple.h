#pragma once
// One row of a tourney leaderboard.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include "DravikAPI/API/Model/PlayerData.h"
#include "DravikAPI/API/Model/ScoreFormat.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct LeaderboardTuple {
    std::optional<std::string> LeagueId;
    std::optional<std::string> TourneyId;
    std::optional<std::string> Country;
    int32_t Score = 0;
    std::shared_ptr<ScoreFormat> CustomScore;
    std::shared_ptr<API::PlayerData> PlayerData;
    std::optional<std::string> PlayerId;
};
ZORV_RECORD(LeaderboardTuple, LeagueId, TourneyId, Country, Score, CustomScore, PlayerData, PlayerId)

}  // namespace Zorv::Dravik::API
