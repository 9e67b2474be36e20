#pragma once
// One account of a player on the social network or the game service ("Facebook.<id>", "Google.<id>",
// "Twitter.<id>"), linked to the backend user who owns it.
#include <optional>
#include <string>

#include "Dravik/DataModel/BaseModel.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik {

struct DravikSocialMap : BaseModel {
    std::optional<std::string> SocialId;
    std::optional<std::string> UserId;
    std::optional<std::string> Name;
    /// Profile picture address (social-network accounts only).
    std::optional<std::string> PhotoUrl;
    std::optional<std::string> Email;

    /// The same account, owner, name, e-mail and photo (two absent texts are equal); false for none.
    bool IsSame(const DravikSocialMap* map) const;
    std::string ToString() const;
};
ZORV_RECORD(DravikSocialMap, SocialId, UserId, Name, PhotoUrl, Email, DateUpdated)

}  // namespace Zorv::Dravik
