#pragma once
// The ask for a player's links: the game and the player's backend id.
#include <optional>
#include <string>

#include "DravikAPI/API/Model/RequestObject.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct GetLinkFriendsRequest : RequestObject<GetLinkFriendsRequest> {
    std::optional<std::string> GameId;
    std::optional<std::string> UserId;

    bool IsValid() const { return GameId && !GameId->empty() && UserId && !UserId->empty(); }
};
ZORV_RECORD(GetLinkFriendsRequest, GameId, UserId)

}  // namespace Zorv::Dravik::API
