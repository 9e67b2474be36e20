#pragma once
// The backend's answer to "/LinkFriendsAPI/get": the envelope and the player's links.
#include <optional>
#include <string>
#include <vector>

#include "Dravik/Requests/LinkFriend.h"
#include "DravikAPI/API/Model/ResponseObject.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct GetLinkFriendsResponse : ResponseObject<GetLinkFriendsResponse> {
    std::optional<std::vector<LinkFriend>> linkFriends;
};
ZORV_RECORD(GetLinkFriendsResponse, Status, ErrorMessage, linkFriends)

}  // namespace Zorv::Dravik::API
