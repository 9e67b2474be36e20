#pragma once
// The ladder of the ten weekly VIP tasks, each paying 10 gems, with their descriptions and pictures.
#include <string>
#include <vector>

#include "Subscriptions/Scripts/VIPTask.h"

namespace Subscriptions {

class VIPChallenges {
public:
    VIPChallenges() = delete;

    static constexpr int TASK_GEMS = 10;

    static const std::vector<VIPTask>& Tasks();
    static int TaskCount() { return static_cast<int>(Tasks().size()); }
    /// The task's text in the player's language; empty for an id outside the ladder.
    static std::string GetTaskDescription(int taskId);
    /// The task's picture (a sprite name); the admin-gift picture for an id outside the ladder.
    static std::string GetTaskIcon(int taskId);
    /// The gift's picture; outside the ladder logged, and the admin-gift picture.
    static std::string GetRewardIcon(int taskId);
    /// The gift's quantity; outside the ladder logged, and 0.
    static int GetRewardQuantity(int taskId);
};

}  // namespace Subscriptions
