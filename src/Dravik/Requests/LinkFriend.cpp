/*
 * Fills a link's game and player ids from the links manager, and checks before an upload that
 * game, player and friend are all named.
 */
#include "Dravik/Requests/LinkFriend.h"

#include "Dravik/Requests/DravikLinkFriendsManager.h"
#include "ZorvLib/Core/ZorvLog.h"

namespace Zorv::Dravik {

bool LinkFriend::IsValid() const {
    auto named = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    const bool valid = named(GameId) && named(UserId) && named(FriendId);
    ZorvLog::Info(valid ? "~~~~ is valid link friend request" : "~~~~  not valid linked frined request");
    return valid;
}

// Without a backend identity UserId becomes an empty string, which IsValid refuses.
void LinkFriend::Initialize() {
    GameId = API::DravikLinkFriendsManager::GameId();
    UserId = API::DravikLinkFriendsManager::MyUserId();
}

}  // namespace Zorv::Dravik
