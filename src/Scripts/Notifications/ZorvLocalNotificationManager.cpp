/*
 * Turns schedule, cancel and reward calls into changes of one in-memory list, data, followed by a
 * write of the whole list to the protected store. The recording calls build an entry through
 * NewEntry, fill in what their own signature adds, and meet in Append. Changes go through
 * LoadWhenEmpty first, because a save replaces the stored text as a whole and entries not yet read
 * would be lost with it. The code only keeps the books: no call here hands a notification to the
 * platform.
 */
#include "Scripts/Notifications/ZorvLocalNotificationManager.h"

#include <algorithm>

#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Zorv::Notification {

ZorvLocalNotificationTemplate ZorvLocalNotificationManager::NewEntry(int32_t id, const std::string& title,
                                                                     const std::string& message, int64_t timeInSec,
                                                                     const std::string& rewards) {
    ZorvLocalNotificationTemplate entry;
    entry.id = id;
    entry.title = title;
    entry.message = message;
    entry.rewards = rewards;
    // The delay becomes an absolute local date here, so the entry keeps its moment across
    // restarts: 3600 recorded at 14:00 gives 15:00. A negative delay gives a date already past,
    // which the next filtered load drops.
    entry.fireDate = DateTime::Now().AddSeconds(static_cast<double>(timeInSec));
    return entry;
}

void ZorvLocalNotificationManager::SaveNotificationLocal(int32_t id, const std::string& title,
                                                         const std::string& message, const std::string& language,
                                                         int64_t timeInSec, const std::string& rewards) {
    ZorvLocalNotificationTemplate entry = NewEntry(id, title, message, timeInSec, rewards);
    // The picture flag and the tap action keep the template's defaults, false and None, since this
    // overload receives neither.
    entry.Language = language;
    Append(std::move(entry));
}

void ZorvLocalNotificationManager::SaveNotificationLocal(int32_t id, const std::string& title,
                                                         const std::string& message, int64_t timeInSec,
                                                         bool isPictureAdded, const std::string& rewards,
                                                         NotificationClickHandler::Action action) {
    ZorvLocalNotificationTemplate entry = NewEntry(id, title, message, timeInSec, rewards);
    entry.pictureAdded = isPictureAdded;
    entry.inGameAction = action;
    Append(std::move(entry));
}

void ZorvLocalNotificationManager::ScheduleLocalNotificationAndroid(int32_t id, const std::string& title,
                                                                    const std::string& message, int64_t timeInSec,
                                                                    const std::string& rewards, bool isPictureAdded,
                                                                    NotificationClickHandler::Action clickAction) {
    // The flag and the rewards swap places between the two signatures, so the arguments cannot be
    // passed on in their own order.
    SaveNotificationLocal(id, title, message, timeInSec, isPictureAdded, rewards, clickAction);
}

void ZorvLocalNotificationManager::ScheduleLocalNotificationIos(int32_t id, const std::string& title,
                                                                const std::string& message, int64_t timeInSec,
                                                                const std::string& rewards,
                                                                NotificationClickHandler::Action clickAction) {
    SaveNotificationLocal(id, title, message, timeInSec, false, rewards, clickAction);
}

void ZorvLocalNotificationManager::Append(ZorvLocalNotificationTemplate entry) {
    // Must run before the push: a list that holds the new entry no longer counts as empty, so the
    // stored entries would not be read and the save below would overwrite them.
    LoadWhenEmpty();
    // The same id may appear twice: rescheduling a text adds an entry, and a cancel takes them all.
    data.pendingNotifications.push_back(std::move(entry));
    SaveNotifications();
}

void ZorvLocalNotificationManager::LoadWhenEmpty() {
    // Emptiness stands for "not read yet", so a list that really is empty is read again at the
    // next call. Once an entry is held, this check skips the store, and entries that fire
    // meanwhile stay in memory until LoadPendingNotifications is called directly.
    if (data.pendingNotifications.empty()) LoadPendingNotifications(false);
}

std::vector<ZorvLocalNotificationTemplate> ZorvLocalNotificationManager::LoadPendingNotifications(bool includeAll) {
    // An empty text is what a list that could not be written left: an empty list, not a broken one.
    ZorvLocalNotificationData stored;
    if (!engine::ObscuredPrefs::GetString(PP_KEY, "").empty()) {
        stored = ZorvJsonPrefs::DeserializeObscuredPrefs<ZorvLocalNotificationData>(PP_KEY, {});
    }
    // Only the copy in memory loses the fired entries; the stored text keeps them until the next
    // SaveNotifications writes the shorter list.
    if (!includeAll) {
        std::erase_if(stored.pendingNotifications, [](const ZorvLocalNotificationTemplate& e) { return e.IsFired(); });
    }
    data = std::move(stored);
    // The caller gets a copy, so editing it changes neither data nor the store.
    return data.pendingNotifications;
}

void ZorvLocalNotificationManager::CancelLocalNotification(int32_t id, bool clearFromPrefs) {
    if (!clearFromPrefs) return;
    LoadWhenEmpty();
    std::erase_if(data.pendingNotifications, [id](const ZorvLocalNotificationTemplate& e) { return e.id == id; });
    // Written even when no entry carried the id, which also stores the result of a load that left
    // out fired entries.
    SaveNotifications();
}

void ZorvLocalNotificationManager::CancelAllLocalNotifications() {
    LoadWhenEmpty();
    data.pendingNotifications.clear();
    SaveNotifications();
}

void ZorvLocalNotificationManager::OnRewardCollected(int32_t id) {
    LoadWhenEmpty();
    auto it = std::find_if(data.pendingNotifications.begin(), data.pendingNotifications.end(),
                           [id](const ZorvLocalNotificationTemplate& e) { return e.id == id; });
    // An id with no entry in the list ends here, before any write.
    if (it == data.pendingNotifications.end()) return;
    it->rewardCollected = true;
    SaveNotifications();
}

void ZorvLocalNotificationManager::SaveNotifications() {
    // A list that cannot be written stores the empty text, which reads back as an empty list.
    engine::ObscuredPrefs::SetString(PP_KEY, ZorvJsonConvert::SerializeObjectIgnoreNull(data, Formatting::None, ""));
}

}  // namespace Zorv::Notification
