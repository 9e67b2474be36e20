#pragma once
// A reward attached to a link between two players: coins once the linked player reaches a level. Enumerations
// travel as numbers.
#include <cstdint>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik {

enum class LinkRewardType { LEVEL = 0 };
ZORV_ENUM(LinkRewardType, LEVEL)

enum class TaskStatus { PENDING = 0, COMPLETED = 1, AWARDED = 2 };
ZORV_ENUM(TaskStatus, PENDING, COMPLETED, AWARDED)

struct LinkReward {
    LinkRewardType rewardType = LinkRewardType::LEVEL;
    int32_t Level = 0;
    int32_t Coins = 0;
    TaskStatus taskStatus = TaskStatus::PENDING;

    LinkReward() = default;
    LinkReward(int32_t level, int32_t coins) : rewardType(LinkRewardType::LEVEL), Level(level), Coins(coins) {}
};
ZORV_RECORD(LinkReward, rewardType, Level, Coins, taskStatus)

}  // namespace Zorv::Dravik
