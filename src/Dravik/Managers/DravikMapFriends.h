#pragma once
// The player's backend friends as the level map shows them: every user of the social map but the player, at the
// highest level the backend holds a score of theirs, with the name and photo of the account that stands for them.
// Social-network friends are left out while the player is not logged in there; users outside the game's levels or
// without an account are left out with a log line.
#include <vector>

#include "Scripts/Map/DravikLBFriend.h"

namespace Zorv::Dravik {

class DravikMapFriends {
public:
    DravikMapFriends() = delete;

    /// The friends in the social map's order; empty while the backend client is not connected.
    static std::vector<DravikLBFriend> Collect();
};

}  // namespace Zorv::Dravik
