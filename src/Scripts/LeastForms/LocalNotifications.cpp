/*
 * Answers schedule requests with ids from one running counter shared by both kinds of notice, and
 * holds them in memory until cancelled. Separately, Initialize loads a stored map of text to id
 * once.
 */
#include "Scripts/LeastForms/LocalNotifications.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"

namespace Zorv {

void LocalNotifications::Init() { LeastFormNotice::Write(TypeLabel(), "no notification service, nothing scheduled"); }

int LocalNotifications::ScheduleFullLife(int seconds) {
    // Incremented before use, so the first id is 1 and a cancelled id is not handed out again.
    const int id = ++lastId;
    requests[id] = Request{"ID_LIFE_FULL", "ID_LIFE_FULL_NOTIFICATION", seconds};
    ZorvLog::Info(TypeLabel() + ": lives-full notice " + std::to_string(id) + " in " + std::to_string(seconds) +
                  " s kept, not shown (no notification service)");
    return id;
}

int LocalNotifications::SchedulePiggyBank(int seconds) {
    const int id = ++lastId;
    requests[id] = Request{"ID_NOTIFICATION_TITLE_PIGGY", "ID_NOTIFICATION_MSG_PIGGY", seconds};
    ZorvLog::Info(TypeLabel() + ": piggy-bank notice " + std::to_string(id) + " in " + std::to_string(seconds) +
                  " s kept, not shown (no notification service)");
    return id;
}

void LocalNotifications::CancelLocalNotification(int id) { requests.erase(id); }

void LocalNotifications::Initialize() {
    initTimeUtc = DateTime::UtcNow();
    // A repeated Initialize renews the start stamp but keeps the map already in memory.
    if (!notificationIdMapLoaded) {
        notificationIdMap =
            ZorvJsonPrefs::DeserializePlayerPrefs<std::map<std::string, int>>(PP_KEY_NOTIFICATION_ID_MAP, {});
        notificationIdMapLoaded = true;
    }
}

}  // namespace Zorv
