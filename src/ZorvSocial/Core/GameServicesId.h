#pragma once
// One achievement or leaderboard: the id the game uses and the platforms' ids for it (configuration).
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv {

struct GameServicesId {
    /// The id the game uses ("LevelScore", "Rich").
    std::string genericId;
    /// The game service's id on Android.
    std::string androidId;
    /// The iOS id; nothing reads it.
    std::string iOSId;
};

ZORV_RECORD(GameServicesId, genericId, androidId, iOSId)

}  // namespace Zorv
