#pragma once
// One account of the player in another of the maker's games: its "Facebook." social id and that game's id.
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik {

struct SocialKey {
    std::optional<std::string> SocialId;
    std::optional<std::string> GameId;

    bool operator==(const SocialKey&) const = default;
};
ZORV_RECORD(SocialKey, SocialId, GameId)

}  // namespace Zorv::Dravik
