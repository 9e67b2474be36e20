#pragma once
// The weekly VIP tasks popup: the ten tasks in rows, the current task's reward, and the collect button that pays
// it once the task is done and moves the ladder on.
#include <vector>

#include "Subscriptions/Scripts/SubscriptionPanel.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
class ZorvText;

namespace Subscriptions {

class SubscriptionVIPTaskUI;

class SubscriptionVIPTaskPopUp : public SubscriptionPanel {
public:
    static constexpr const char* PREFAB_NAME = "PopUps/SubscriptionVIPTasks";
    static constexpr float TOAST_SECONDS = 4.0f;

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<ZorvText> rewardQuantity;
    engine::Ref<engine::Image> collectBtnBg;
    engine::Ref<engine::Transform> tasksScrollParent;
    int currentTaskId = 0;
    bool readyToCollectReward = false;
    bool allTasksCompleted = false;
    std::vector<engine::Ref<SubscriptionVIPTaskUI>> tasksUI;

    void Show();
    void CollectReward();
    void ClosePopUp();
    void AutoClosePopUp() { allTasksCompleted = true; }

protected:
    void OnDestroy() override;

private:
    void GreyCollect(bool grey);
};

}  // namespace Subscriptions
