#pragma once
// The bookkeeping list as it is stored: the notifications scheduled and not yet seen fire.
#include <vector>

#include "Scripts/Notifications/ZorvLocalNotificationTemplate.h"

namespace Zorv::Notification {

struct ZorvLocalNotificationData {
    std::vector<ZorvLocalNotificationTemplate> pendingNotifications;
};

ZORV_RECORD(ZorvLocalNotificationData, pendingNotifications)

}  // namespace Zorv::Notification
