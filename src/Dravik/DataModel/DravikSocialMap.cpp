/*
 * Compares linked accounts and renders one as text.
 */
#include "Dravik/DataModel/DravikSocialMap.h"

namespace Zorv::Dravik {

bool DravikSocialMap::IsSame(const DravikSocialMap* map) const {
    if (map == nullptr) return false;
    // DateUpdated is left out, so a newer date alone makes no difference; an absent text and an
    // empty one do differ.
    return SocialId == map->SocialId && UserId == map->UserId && Name == map->Name && Email == map->Email &&
           PhotoUrl == map->PhotoUrl;
}

std::string DravikSocialMap::ToString() const {
    return "[DravikSocialMap: SocialId=" + SocialId.value_or("") + ", UserId=" + UserId.value_or("") +
           ", Name=" + Name.value_or("") + ", PhotoUrl=" + PhotoUrl.value_or("") + ", Email=" + Email.value_or("") +
           "]";
}

}  // namespace Zorv::Dravik
