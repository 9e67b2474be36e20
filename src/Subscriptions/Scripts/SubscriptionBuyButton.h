#pragma once
// The map's VIP button: it shows once the daily buy popup has been seen and the feature is open (also while a pass
// runs) and opens the buy popup.
#include <string>

#include "Scripts/Map/MapEventButton.h"
#include "engine/core/Ref.h"

class ZorvText;

namespace Subscriptions {

class SubscriptionBuyButton : public MapEventButton {
public:
    engine::Ref<ZorvText> TimerText;

    void ShowBtn();
    void HideBtn() { SetShown(false); }
    /// Writes `time` into TimerText when there is one.
    void SetTimerText(const std::string& time);
    void OnClick() override;

protected:
    /// What the button shows or hides: itself here.
    virtual void SetShown(bool shown);
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Subscriptions
