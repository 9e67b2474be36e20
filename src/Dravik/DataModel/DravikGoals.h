#pragma once
// One entry of the remote configuration's cross-game level goals: the levels of a game whose completion makes the
// score saver upload at once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv {

struct DravikGoals {
    std::optional<std::string> GameId = std::string();
    std::vector<int32_t> LevelGoals;
};
ZORV_RECORD(DravikGoals, GameId, LevelGoals)

}  // namespace Zorv
