/*
 * Builds tasks through one factory per kind. Each factory starts from Base, which sets the kind,
 * target and gift, and then fills in only its own parameters, leaving the other kinds' fields at
 * the struct's defaults.
 */
#include "Subscriptions/Scripts/VIPTask.h"

namespace Subscriptions {

namespace {
VIPTask Base(VIPTaskType type, int target, GiftManager::GiftType kind, int quantity) {
    VIPTask task;
    task.taskType = type;
    task.count = target;
    task.gift = GiftManager::GiftReward(kind, quantity);
    // Stamped here so that tasks from all three factories carry the same reason.
    task.gift.reason = ReasonLabel::VIPTaskCompleteGift;
    return task;
}
}  // namespace

VIPTask VIPTask::CompleteLevelTask(int target, GiftManager::GiftType kind, int quantity, bool canFail,
                                   bool getThreeStars) {
    // For example, target 3 with canFail false asks for three levels without a loss in between.
    VIPTask task = Base(VIPTaskType::CompleteLevel, target, kind, quantity);
    task.canFail = canFail;
    task.getThreeStars = getThreeStars;
    return task;
}

VIPTask VIPTask::PopBubblesTask(int target, GiftManager::GiftType kind, int quantity, int bubbleColor) {
    VIPTask task = Base(VIPTaskType::PopBubbles, target, kind, quantity);
    task.bubbleColor = bubbleColor;
    return task;
}

VIPTask VIPTask::UseBoosterTask(int target, GiftManager::GiftType kind, int quantity, BoostType boosterType) {
    VIPTask task = Base(VIPTaskType::UseBooster, target, kind, quantity);
    task.boosterType = boosterType;
    return task;
}

}  // namespace Subscriptions
