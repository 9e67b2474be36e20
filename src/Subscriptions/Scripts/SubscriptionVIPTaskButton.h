#pragma once
// The map's VIP tasks button: shown while a pass runs and its task ladder is not finished, its icon moving while a
// finished task's reward waits; a tap opens the tasks popup.
#include "Scripts/Map/MapEventButton.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Subscriptions {

class SubscriptionVIPTaskButton : public MapEventButton {
public:
    engine::Ref<engine::GameObject> animatedIcon;

    void ShowBtn();
    void HideBtn();
    void AnimateIfRewardAvailable();
    void OnClick() override;
    /// Opens the tasks popup under the map's popup parent.
    static void OpenTasks();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Subscriptions
