#pragma once
// The immediate free-gift notification's texts as stored: one entry per text, with its icon and whether it was
// shown.
#include <cstdint>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv {

struct LocalNotificationData {
    int32_t index = -1;
    bool isShown = false;
    std::string localNotificationMessage;
    std::string localNotificationIconName;
};

struct LocalNotification {
    std::vector<LocalNotificationData> localNotificationDatas;
};

ZORV_RECORD(LocalNotificationData, index, isShown, localNotificationMessage, localNotificationIconName)
ZORV_RECORD(LocalNotification, localNotificationDatas)

}  // namespace Zorv
