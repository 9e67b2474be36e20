#pragma once
// The map's VIP button: it shows once the daily buy popup has been seen and the feature is open (also while a pass
// runs) and opens the buy popup.
#include "Scripts/Map/MapEventButton.h"

namespace Subscriptions {

class SubscriptionBuyButton : public MapEventButton {
public:
    void ShowBtn();
    void HideBtn();
    void OnClick() override;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Subscriptions
