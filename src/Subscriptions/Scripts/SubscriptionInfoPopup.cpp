#include "Subscriptions/Scripts/SubscriptionInfoPopup.h"

#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "engine/ui/Image.h"
#include "platform/browser/Browser.h"

namespace Subscriptions {

void SubscriptionInfoPopup::Show() {
    if (Banner) {
        const SubscriptionManager* manager = SubscriptionManager::Instance();
        // The plans' banners are filed crosswise to their names; this picks the picture each plan shows.
        const bool weekly = manager->IsWeeklySubscriptionActive() || !manager->IsMonthlySubscriptionActive();
        Banner->SetSprite(weekly ? monthlyBanner : weeklyBanner);
    }
    ShowPanel();
}

void SubscriptionInfoPopup::OpenLink(const std::string& link) { platform::Browser::Current().OpenURL(link); }

}  // namespace Subscriptions
