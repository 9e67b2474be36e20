#pragma once
// The pass's details: the plan's banner and the subscription terms in short, with the help links.
#include <string>

#include "Subscriptions/Scripts/SubscriptionPanel.h"

namespace engine {
class Image;
}

namespace Subscriptions {

class SubscriptionInfoPopup : public SubscriptionPanel {
public:
    engine::Ref<engine::Image> Banner;
    std::string monthlyBanner;
    std::string weeklyBanner;

    void Show();
    /// Opens `link` in the system's browser.
    void OpenLink(const std::string& link);
    void Close() { ClosePanel(); }
};

}  // namespace Subscriptions
