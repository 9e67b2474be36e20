#pragma once
// The body of "/LoadScoreAPI/": the player's own data when UserId is set, and the scores and social maps of the
// accounts and users listed. Absent members are left out of the JSON.
#include <optional>
#include <string>
#include <vector>

#include "Dravik/Requests/SocialKey.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik {

struct LoadScoreRequest {
    std::optional<std::string> GameId;
    std::optional<std::string> UserId;
    std::optional<std::vector<std::string>> SocialIds;
    std::optional<std::vector<SocialKey>> CrossPromoIds;
    std::optional<std::vector<std::string>> FriendUserIds;

    /// GameId from the backend client root.
    LoadScoreRequest();
    /// Empty ids and empty lists become absent.
    void CleanUp();
    /// Nothing is left to ask: no UserId and no list with an entry.
    bool IsEmpty() const;
    /// Compact JSON without absent members.
    std::string ToJson() const;
};
ZORV_RECORD(LoadScoreRequest, GameId, UserId, SocialIds, CrossPromoIds, FriendUserIds)

}  // namespace Zorv::Dravik
