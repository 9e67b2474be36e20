#pragma once
// What the device keeps of the player's links: who referred the player, the player's links, the players whose
// referral reward was collected, and whether the player's own referral reward was given. Stored as compact JSON
// (nulls written) in the protected store under "linkFriendData".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Dravik/Requests/LinkFriend.h"
#include "ZorvLib/Core/ZorvRecord.h"

struct LocalLinkFriendData {
    std::shared_ptr<Zorv::Dravik::LinkFriend> ReferralLinkFriend;
    std::optional<std::vector<Zorv::Dravik::LinkFriend>> LinkFriends = std::vector<Zorv::Dravik::LinkFriend>{};
    std::optional<std::vector<std::string>> CurrentSuccessFulReferals;
    bool IsAlreadyReferred = false;
    bool IsRewarded = false;
};
ZORV_RECORD(LocalLinkFriendData, ReferralLinkFriend, LinkFriends, CurrentSuccessFulReferals, IsAlreadyReferred,
            IsRewarded)
