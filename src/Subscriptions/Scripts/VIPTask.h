#pragma once
// One weekly VIP task: finish levels, pop bubbles or use a booster, a target and the gift it pays. The kind's own
// parameters are set only for that kind.
#include "Scripts/BoostType.h"
#include "Scripts/GiftManager.h"

namespace Subscriptions {

enum class VIPTaskType : int { CompleteLevel = 0, PopBubbles = 1, UseBooster = 2 };

struct VIPTask {
    VIPTaskType taskType = VIPTaskType::CompleteLevel;
    int count = 0;
    GiftManager::GiftReward gift;
    /// CompleteLevel: false means a lost level puts the progress back to 0.
    bool canFail = true;
    /// CompleteLevel: only levels won with 3 stars count.
    bool getThreeStars = false;
    /// PopBubbles: the colour id, -1 for any colour.
    int bubbleColor = -1;
    /// UseBooster.
    BoostType boosterType = BoostType::None;

    static VIPTask CompleteLevelTask(int target, GiftManager::GiftType kind, int quantity, bool canFail,
                                     bool getThreeStars);
    static VIPTask PopBubblesTask(int target, GiftManager::GiftType kind, int quantity, int bubbleColor);
    static VIPTask UseBoosterTask(int target, GiftManager::GiftType kind, int quantity, BoostType boosterType);
};

}  // namespace Subscriptions
