#pragma once
// The backend's answer to "/LinkFriendsAPI/save": the envelope and the link as stored.
#include <memory>

#include "Dravik/Requests/LinkFriend.h"
#include "DravikAPI/API/Model/ResponseObject.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct SaveLinkFriendResponse : ResponseObject<SaveLinkFriendResponse> {
    std::shared_ptr<LinkFriend> linkFriend;
};
ZORV_RECORD(SaveLinkFriendResponse, Status, ErrorMessage, linkFriend)

}  // namespace Zorv::Dravik::API
