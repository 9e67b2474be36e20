/*
 * Turns a task id and two flags into one of three row looks: completed, active or still ahead. The
 * task's picture, text and target come from the VIPChallenges ladder, and live progress comes from
 * the subscription manager, read only for the active row. The row doesn't follow progress
 * afterwards; SetData has to be called again for new numbers.
 */
#include "Subscriptions/Scripts/SubscriptionVIPTaskUI.h"

#include <algorithm>
#include <string>

#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "Subscriptions/Scripts/VIPChallenges.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Subscriptions {

namespace {
// Greyed pictures are drawn in this tint (the house has no grey material).
const engine::Color GREY{0.45f, 0.45f, 0.45f, 1.0f};
}  // namespace

void SubscriptionVIPTaskUI::SetData(int taskId, bool isActiveTask, bool isCompleted) {
    TaskId = taskId;
    if (taskIcon) taskIcon->SetSprite(VIPChallenges::GetTaskIcon(taskId));
    if (mission) mission->Set(VIPChallenges::GetTaskDescription(taskId));
    if (tickObj) tickObj->SetActive(isCompleted);
    // An id outside the ladder gets target 0. The active branch below indexes the ladder directly,
    // so an active row needs a valid id.
    const int target = taskId >= 0 && taskId < VIPChallenges::TaskCount()
                           ? VIPChallenges::Tasks()[static_cast<size_t>(taskId)].count
                           : 0;
    if (isCompleted) {
        // A completed row shows its full target, such as 3/3, without asking the manager, whose
        // counters are read for the active task.
        if (progress) progress->Set(std::to_string(target) + "/" + std::to_string(target));
    } else if (!isActiveTask) {
        if (progress) progress->Set("0/" + std::to_string(target));
        ShowDisabledImages(true);
        // Returns early because the last line of the method would take the grey off again.
        return;
    } else {
        const SubscriptionManager& vip = *SubscriptionManager::Instance();
        const VIPTaskType kind = VIPChallenges::Tasks()[static_cast<size_t>(taskId)].taskType;
        const int counter = kind == VIPTaskType::CompleteLevel ? vip.TotalLevelsCompletedForTask()
                            : kind == VIPTaskType::PopBubbles  ? vip.TotalBubblesBurstForTask()
                                                               : vip.TotalBoostersUsedForTask();
        // The counter can run past the target: 120 bubbles against a target of 100 show as
        // 100/100.
        if (progress) progress->Set(std::to_string(std::clamp(counter, 0, target)) + "/" + std::to_string(target));
    }
    ShowDisabledImages(false);
}

void SubscriptionVIPTaskUI::ShowDisabledImages(bool showGrayMat) {
    greyed = showGrayMat;
    for (auto& image : imagesForGrayMat) {
        if (image) image->SetColor(showGrayMat ? GREY : engine::Color::white());
    }
}

// Only the tick changes; the progress text and tint stay as SetData left them.
void SubscriptionVIPTaskUI::RefreshUIForCompletedTask() {
    if (tickObj) tickObj->SetActive(true);
}

}  // namespace Subscriptions
