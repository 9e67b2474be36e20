#pragma once
// Least form of the local-notification scheduler until the notifications subsystem is built: it stamps its start
// and loads the stored notification ids; there is no notification service on this build, so nothing is shown or
// cancelled with the system and nothing is rewritten. Requests (the lives-full notice) are answered with an id and
// kept in `requests` until cancelled, so callers keep their bookkeeping as they will with the real service.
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

    /// A request as the real service would schedule it.
    struct Request {
        std::string titleRow;
        std::string messageRow;
        int seconds = 0;
    };

    /// The lives-full notice (title ID_LIFE_FULL, message ID_LIFE_FULL_NOTIFICATION) in `seconds`; its id.
    int ScheduleFullLife(int seconds);
    /// The piggy-bank reminder (title ID_NOTIFICATION_TITLE_PIGGY, message ID_NOTIFICATION_MSG_PIGGY) in `seconds`.
    int SchedulePiggyBank(int seconds);
    /// Forgets the request of `id` (an unknown id changes nothing).
    void CancelLocalNotification(int id);

    DateTime initTimeUtc;
    /// Requests not cancelled, by id.
    std::map<int, Request> requests;
    int lastId = 0;
    std::map<std::string, int> notificationIdMap;
    bool notificationIdMapLoaded = false;
};

}  // namespace Zorv
