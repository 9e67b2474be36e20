#pragma once
// The skill a player signs up to a tourney with: the highest level reached.
#include <cstdint>
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct CustomSkill {
    int32_t MaxLevel = 0;

    CustomSkill() = default;
    explicit CustomSkill(int32_t maxLevel) : MaxLevel(maxLevel) {}
};
ZORV_RECORD(CustomSkill, MaxLevel)

}  // namespace Zorv::Dravik::API
