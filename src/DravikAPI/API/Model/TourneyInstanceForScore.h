#pragma once
// A score to save in a tourney, with where the player plays from.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include "DravikAPI/API/Model/PlayerData.h"
#include "DravikAPI/API/Model/ScoreFormat.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct TourneyInstanceForScore {
    std::optional<std::string> TourneyId;
    std::optional<std::string> LeagueId;
    std::optional<std::string> PlayerId;
    bool IsPremium = false;
    std::optional<std::string> Country;
    /// The device's platform name when the identifiers manager runs; null otherwise.
    std::optional<std::string> Platform;
    std::shared_ptr<API::PlayerData> PlayerData;
    std::shared_ptr<ScoreFormat> CustomScore;

    TourneyInstanceForScore() = default;
    TourneyInstanceForScore(std::string tourneyId, std::string leagueId, std::string playerId, bool isPremium,
                            std::string country, std::shared_ptr<API::PlayerData> playerData,
                            std::shared_ptr<ScoreFormat> customScore);
};
ZORV_RECORD(TourneyInstanceForScore, TourneyId, LeagueId, PlayerId, IsPremium, Country, Platform, PlayerData,
            CustomScore)

}  // namespace Zorv::Dravik::API
