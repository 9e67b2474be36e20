#pragma once
// One player in one tourney: the key of the sign-up and score lookups.
#include <optional>
#include <string>
#include <utility>
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct TourneyAndPlayer {
    std::optional<std::string> TourneyId;
    std::optional<std::string> PlayerId;

    TourneyAndPlayer() = default;
    TourneyAndPlayer(std::string tourneyId, std::string playerId)
        : TourneyId(std::move(tourneyId)), PlayerId(std::move(playerId)) {}
};
ZORV_RECORD(TourneyAndPlayer, TourneyId, PlayerId)

}  // namespace Zorv::Dravik::API
