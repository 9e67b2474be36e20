#pragma once
// A player's score in a tourney as the backend stores it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include "DravikAPI/API/Model/PlayerData.h"
#include "DravikAPI/API/Model/ScoreFormat.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct PlayerTourneyScore {
    int32_t Score = 0;
    std::optional<std::string> Country;
    std::optional<std::string> GameIdTourneyIdIsPremium;
    int32_t LeagueId = 0;
    std::shared_ptr<ScoreFormat> CustomScore;
    std::shared_ptr<API::PlayerData> PlayerData;
    std::optional<std::string> TourneyId;
    bool IsPremium = false;
    std::optional<std::string> PlayerId;
};
ZORV_RECORD(PlayerTourneyScore, Score, Country, GameIdTourneyIdIsPremium, LeagueId, CustomScore, PlayerData, TourneyId,
            IsPremium, PlayerId)

}  // namespace Zorv::Dravik::API
