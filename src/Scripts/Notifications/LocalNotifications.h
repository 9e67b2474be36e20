#pragma once
// The one entry point through which the game puts local notifications on the device. It owns the notification
// channel, asks once for permission to post, gives every distinct title and text a stable id (so scheduling the
// same text again replaces it), hands each notification to the platform's service with its fire time, records it in
// the bookkeeping list, cancels by id, and once per session (at most every 15 minutes) clears everything and
// schedules the recurring ones again: three come-back reminders and the sale reminders. Features schedule their own
// through the reminder builders (lives full, piggy banks, VIP) and cancel them by id.
//
// The service is platform::Notifications: on the desktop the schedule is kept in the data folder and a due
// notification is shown through the desktop's notification service while the game runs.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Communicator.h"
#include "Scripts/Notifications/NotificationMessage.h"
#include "Scripts/Shop/DailySale.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Steps.h"

namespace Zorv {

class LocalNotifications : public ZorvSingleton<LocalNotifications> {
public:
    using NotificationMessage = Zorv::NotificationMessage;

    static constexpr const char* PP_KEY_NOTIFICATION_ID_MAP = "PP_KEY_NOTIFICATION_ID_MAP";
    static constexpr const char* PP_KEY_NEXT_ID = "PP_KEY_NEXT_ID";
    static constexpr const char* PP_KEY_PERMISSION_REQUESTED = "NotificationPermissionRequested";
    static constexpr const char* PP_KEY_IMMEDIATE_ID = "LocalNotifications.ImmideateNotification";
    static constexpr const char* PP_KEY_IMMEDIATE_NUMBER = "LocalNotifications.NotiNumber";
    static constexpr const char* PP_KEY_IMMEDIATE_REDEEMED = "LocalNotifications.Redeemed";
    static constexpr const char* PP_KEY_IMMEDIATE_MESSAGES = "LocalNotifications.ImmidiateLocalNotificationMessages";

    static constexpr const char* zorv_notificationid = "zorv_plinkory_bubbleshooter";
    static constexpr const char* CHANNEL_NAME = "ZORV Notification Channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr const char* CHANNEL_GROUP_ID = "Main";
    static constexpr const char* CHANNEL_GROUP_NAME = "Main notifications";
    /// The product name: the come-back reminders' title.
    static constexpr const char* GAME_NAME = Communicator::GAME_NAME;
    static constexpr const char* SMALL_ICON = "_notification_small_icon";
    static constexpr const char* GAME_ICON = "gameicon";

    /// The device's notifications are polled at least this often (seconds of real time): the device clock may be
    /// set forward under the game. A schedule, or a permission question awaiting its answer, polls every frame.
    static constexpr double POLL_PERIOD = 1.0;
    /// A full reschedule waits for more than this many minutes since the last one.
    static constexpr double RESCHEDULE_GATE_MINUTES = 15.0;
    /// Game seconds: after the cancel, before the come-back reminders, between them, between sale reminders.
    static constexpr float CANCEL_WAIT_SECONDS = 10.0f;
    static constexpr float MISS_YOU_GAP_SECONDS = 5.0f;
    static constexpr float SALE_GAP_SECONDS = 1.0f;
    /// With isTest, every notification fires this many seconds after it was scheduled.
    static constexpr int TEST_DELAY_SECONDS = 10;
    static constexpr int IMMEDIATE_NOTI_THRESHOLD = 3;
    static constexpr int IMMEDIATE_DELAY_SECONDS = 300;
    static inline const std::vector<int> HOUR_GAP = {25, 48, 360};
    static inline const std::vector<std::string> iconNames = {"life", "currency", "currency", "life",
                                                              "gameicon", "currency", "life"};

    /// Set from the command line before the scheduler exists: it starts with isTest on.
    static inline bool fireSoon = false;

    /// Raised when a full reschedule has cancelled every notification, so that the VIP feature (which subscribes
    /// through SubscribeToNotificationCancel) schedules its reminders again.
    static inline engine::Event<> NotificationCancel;

    LocalNotifications() = default;

    void Init() override;
    /// Prepares notifications for this session: channels, the one permission request, the opening notification,
    /// and the full reschedule when its 15-minute gate is open.
    void Initialize();
    void ForceInit() { Initialize(); }
    void Save() override;
    void RefreshPause() override;

    /// Puts one notification on the device; its id, or 0 when it could not be scheduled. `notifId` 0: the id of
    /// its text (a new one for a new text).
    int Schedule(NotificationMessage message, int notifId);
    int GetNextId();
    void CancelLocalNotification(int id);
    void CancelAllLocalNotifications();
    void CancelImmideateNotifications();
    static void SubscribeToNotificationCancel(engine::OwnerKey owner, std::function<void()> handler);
    static void UnsubscribeToBoosterUse(engine::OwnerKey owner);
    /// True when a minute has passed since the last mark (UTC); then it moves the mark to now.
    bool isMinimumOneMinutePassed();

    // Builders: small icon "_notification_small_icon", large icon "gameicon".
    static NotificationMessage GetTextNotificationMessage(int pendingSeconds, const std::string& title,
                                                          const std::string& message);
    static NotificationMessage GetTextNotificationMessage(bool playSound, int pendingSeconds, const std::string& title,
                                                          const std::string& message);
    static NotificationMessage GetPictureNotificationMessage(bool playSound, int pendingSeconds,
                                                             const std::string& title, const std::string& message,
                                                             const std::string& largeBanner);
    static NotificationMessage GetFullBgNotificationMessage(bool playSound, int pendingSeconds,
                                                            const std::string& smallBanner,
                                                            const std::string& largeBanner);

    // Reminders; each returns its id, 0 when it could not be scheduled.
    int ScheduleFullLife(int timeToFull);
    int SchedulePiggyBank(int timeInSeconds);
    int RemindToBecomeVipOnMonday(int timeInSeconds);
    int RemindToBecomeVipOnWednesday(int timeInSeconds);
    int RemindToBecomeVipOnFriday(int timeInSeconds);
    int RemindToGetVipRewards(int timeInSeconds);
    int RemindToUseVipTkts(int timeInSeconds);
    int RemindVipAccessEndingNextDay(int timeInSeconds);
    int RemindVipAccessEndingToday(int timeInSeconds);

    engine::Steps ScheduleMissYouNotifications(std::vector<int> pendingHours);
    engine::Steps ScheduleSaleNotifications(std::vector<DailySale::SaleInfo> saleList);
    void DummyMissYou();

    // The immediate free gift (its texts are empty in this game, so it schedules nothing).
    bool CanSheduleImmideate();
    void SetupDetails();
    void ScheduleImmediateNotifications();
    int ImmediateNotificationId() const;
    int ImmediateNotificationNumber() const;
    bool ImmediateNotificationRedeemed() const;
    void SetImmediateNotificationRedeemed(bool redeemed);

    static bool CanShowCustomNotifications() { return true; }
    static bool CanAddEmoji();
    static bool CanShowPicture();
    static std::string ValidateEmoji(const std::string& emoji);

    bool isTest = false;
    std::vector<int> SALE_HOUR_GAP = {22, 72};
    bool IsNotificationInitializeInThisSession = false;
    std::vector<std::string> ImmediateNotificationMessages;
    std::map<std::string, int> notificationIdMap;
    bool notificationIdMapLoaded = false;
    DateTime lastInitTime = DateTime::MinValue;
    DateTime firstTimeLaunchTime = DateTime::Now();
    bool isAlreadyDeleted = false;

protected:
    void Update() override;

private:
    engine::Steps PreScheduling();
    engine::Steps PermissionSequence();
    engine::Steps FullReschedule();
    void RegisterChannel();
    void CheckOpenedNotification();
    void LoadIdMap();
    int ScheduleRow(int seconds, const char* titleRow, const char* messageRow, const char* icon);

    engine::StepsHandle preScheduling_;
    engine::StepsHandle reschedule_;
    engine::StepsHandle sales_;
};

}  // namespace Zorv
