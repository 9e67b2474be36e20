#pragma once
// Least form of the local-notification scheduler until the notifications subsystem is built: it stamps its start
// and loads the stored notification ids; there is no notification service on this build, so nothing is scheduled
// or cancelled and nothing is rewritten.
#include <map>
#include <string>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv {

class LocalNotifications : public ZorvSingleton<LocalNotifications> {
public:
    /// Plain-store key of the notification-id map (JSON object: text -> id).
    static constexpr const char* PP_KEY_NOTIFICATION_ID_MAP = "PP_KEY_NOTIFICATION_ID_MAP";

    LocalNotifications() = default;

    void Init() override;
    /// Stamps the start (UTC) and loads the id map once; an unreadable map reads as empty.
    void Initialize();

    DateTime initTimeUtc;
    std::map<std::string, int> notificationIdMap;
    bool notificationIdMapLoaded = false;
};

}  // namespace Zorv
