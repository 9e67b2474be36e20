#pragma once
// The player's social-network id in another of our games: the social map reads a list of these. Nothing fills the
// list in this build; the record is kept so that its reader and its future source share one type.
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

struct FbCrossId {
    /// A backend game id.
    std::string GameId;
    /// The player's social-network id in that game.
    std::string FbId;

    FbCrossId() = default;
    FbCrossId(std::string gameId, std::string fbId) : GameId(std::move(gameId)), FbId(std::move(fbId)) {}
};

ZORV_RECORD(FbCrossId, GameId, FbId)
