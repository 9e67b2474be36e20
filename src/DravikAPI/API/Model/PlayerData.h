#pragma once
// How a player shows on a tourney leaderboard: an avatar number and a name.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct PlayerData {
    int32_t AvtaarId = 0;
    std::optional<std::string> Name;

    PlayerData() = default;
    PlayerData(int32_t avtaarId, std::string name) : AvtaarId(avtaarId), Name(std::move(name)) {}
};
ZORV_RECORD(PlayerData, AvtaarId, Name)

}  // namespace Zorv::Dravik::API
