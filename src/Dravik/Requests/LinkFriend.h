#pragma once
// A link between two players as the backend keeps it: the player who sends it (`UserId`), the friend, their names
// and pictures, and the rewards attached. A referral (`IsReferral`) names the friend who brought the player in.
// Sent as the body of "/LinkFriendsAPI/save" (compact, nulls left out) and received in the replies.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Dravik/Requests/LinkReward.h"
#include "DravikAPI/API/Model/RequestObject.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik {

struct LinkFriend : RequestObject<LinkFriend> {
    std::optional<std::string> GameId;
    std::optional<std::string> UserId;
    std::optional<std::string> FriendId;
    std::optional<std::string> UserDp;
    std::optional<std::string> FriendDp;
    std::optional<std::string> UserName;
    std::optional<std::string> FriendName;
    bool IsReferral = false;
    /// Never set by the game: sent as 0.
    int32_t UserLevel = 0;
    std::optional<std::vector<LinkReward>> FriendRewards;

    /// The game, the user and the friend are all named; logs which.
    bool IsValid() const;
    /// Takes the game id and the player's backend id from the backend client.
    void Initialize();
};
ZORV_RECORD(LinkFriend, GameId, UserId, FriendId, UserDp, FriendDp, UserName, FriendName, IsReferral, UserLevel,
            FriendRewards)

}  // namespace Zorv::Dravik
