#pragma once
// One row of the VIP tasks popup: the task's picture, its text and progress, a tick once done, greyed while ahead.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class ZorvText;

namespace Subscriptions {

class SubscriptionVIPTaskUI : public engine::Component {
public:
    engine::Ref<engine::Image> taskIcon;
    engine::Ref<ZorvText> mission;
    engine::Ref<ZorvText> progress;
    engine::Ref<engine::GameObject> tickObj;
    std::vector<engine::Ref<engine::Image>> imagesForGrayMat;
    int TaskId = 0;
    /// Whether the row is greyed.
    bool greyed = false;

    void SetData(int taskId, bool isActiveTask, bool isCompleted);
    void ShowDisabledImages(bool showGrayMat);
    /// The collected task's row shows its tick.
    void RefreshUIForCompletedTask();
};

}  // namespace Subscriptions
