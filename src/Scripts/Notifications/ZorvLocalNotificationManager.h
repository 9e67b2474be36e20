#pragma once
// The list of notifications the game has scheduled and not yet seen fire, kept as JSON in the protected store
// under "AndroidNotificationManagerKey". The first record, cancel or load of a run reads the stored list and leaves
// out the entries that fired; every change is written at once, and resume writes again. An unreadable list counts
// as empty (with an error line).
#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Notifications/ZorvLocalNotificationData.h"
#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv::Notification {

class ZorvLocalNotificationManager : public ZorvSingleton<ZorvLocalNotificationManager> {
public:
    static constexpr const char* PP_KEY = "AndroidNotificationManagerKey";

    ZorvLocalNotificationManager() = default;

    void RefreshPause() override { SaveNotifications(); }

    /// Records a scheduled notification firing `timeInSec` from now (local clock).
    void SaveNotificationLocal(int32_t id, const std::string& title, const std::string& message,
                               const std::string& language, int64_t timeInSec, const std::string& rewards);
    /// The same with a picture flag and a tap action instead of the language.
    void SaveNotificationLocal(int32_t id, const std::string& title, const std::string& message, int64_t timeInSec,
                               bool isPictureAdded, const std::string& rewards, NotificationClickHandler::Action action);
    void ScheduleLocalNotificationAndroid(int32_t id, const std::string& title, const std::string& message,
                                          int64_t timeInSec, const std::string& rewards, bool isPictureAdded,
                                          NotificationClickHandler::Action clickAction);
    void ScheduleLocalNotificationIos(int32_t id, const std::string& title, const std::string& message,
                                      int64_t timeInSec, const std::string& rewards,
                                      NotificationClickHandler::Action clickAction);

    /// The stored list in stored order; fired entries left out unless `includeAll`. It becomes the list in memory.
    std::vector<ZorvLocalNotificationTemplate> LoadPendingNotifications(bool includeAll);
    /// Removes every entry of `id` and saves; nothing when `clearFromPrefs` is false.
    void CancelLocalNotification(int32_t id, bool clearFromPrefs);
    void CancelAllLocalNotifications();
    /// Marks the first entry of `id` as collected and saves.
    void OnRewardCollected(int32_t id);
    void SaveNotifications();

    /// The list in memory (tests).
    const std::vector<ZorvLocalNotificationTemplate>& Pending() const { return data.pendingNotifications; }

private:
    /// An entry firing `timeInSec` from now (local clock), with what every way of recording one gives it.
    static ZorvLocalNotificationTemplate NewEntry(int32_t id, const std::string& title, const std::string& message,
                                                  int64_t timeInSec, const std::string& rewards);
    void Append(ZorvLocalNotificationTemplate entry);
    void LoadWhenEmpty();

    ZorvLocalNotificationData data;
};

}  // namespace Zorv::Notification
