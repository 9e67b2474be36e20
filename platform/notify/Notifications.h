#pragma once
// platform::Notifications: the phone's local-notification service as the game's scheduler uses it: channels and
// channel groups, the permission to post and its one request, scheduling with an explicit id on a channel (the same
// id replaces the earlier notification), the status of an id, the cancels, and the notification that opened the app.
//
// One service is current for the process: DesktopNotifications by default (the schedule kept in the data folder,
// due notifications shown through the desktop's notification service while the game runs, those that fell due
// while it was closed dropped at the next start), SandboxNotifications when the game is started with --notify
// sandbox or a test installs one. Times are the device clock (engine::Clock, UTC milliseconds). Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };
enum class NotificationPermission {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
};
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

const char* StatusName(NotificationStatus status);

struct NotificationChannelGroup {
    std::string id;
    std::string name;
    std::string description;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    /// 0: private.
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Accent colour, each channel 0..1 (r, g, b, a).
    float color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    /// When it fires: device UTC milliseconds.
    int64_t fireTimeMs = 0;
};

/// A notification the service holds, with its id and channel.
struct HeldNotification {
    int id = 0;
    std::string channel;
    LocalNotification notification;
    NotificationStatus status = NotificationStatus::Scheduled;
};

class Notifications {
public:
    virtual ~Notifications() = default;
    /// "desktop" or "sandbox".
    virtual const char* Name() const = 0;

    virtual std::vector<NotificationChannel> Channels() const = 0;
    virtual void DeleteChannel(const std::string& id) = 0;
    /// Registering an existing group or channel again changes nothing but its texts.
    virtual void RegisterChannelGroup(const NotificationChannelGroup& group) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Whether the app may post now.
    virtual NotificationPermission Permission() const = 0;
    /// Asks the user (unless posting is already allowed); RequestStatus stays RequestPending until they answered.
    virtual void RequestPermission() = 0;
    virtual NotificationPermission RequestStatus() const = 0;

    /// The notification through which the app was opened; none when it was not.
    virtual std::optional<int> LastOpenedNotification() const = 0;

    /// Puts `notification` on `channel` under `id`, replacing what the id held.
    virtual void Schedule(int id, const LocalNotification& notification, const std::string& channel) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    /// Cancels the id in every state.
    virtual void Cancel(int id) = 0;
    /// Removes the shown notification of the id.
    virtual void CancelDisplayed(int id) = 0;
    /// Cancels the scheduled notification of the id.
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAll() = 0;

    /// Every notification the service holds, scheduled or shown, by id.
    virtual std::vector<HeldNotification> Held() const = 0;
    /// Shows the notifications that fell due; the game calls it at least every second, and on the first frame after
    /// it scheduled one.
    virtual void Poll() = 0;
    /// When the earliest scheduled notification falls due (device UTC milliseconds); none when nothing waits, or
    /// when the service cannot tell (it is then polled on its period alone).
    virtual std::optional<int64_t> NextDueMs() const { return std::nullopt; }

    static Notifications& Current();
    /// Installs `service` as current; null goes back to the selected form.
    static void SetCurrent(std::shared_ptr<Notifications> service);
    /// The form a --notify flag names: "desktop" (the default) or "sandbox"; false for another name.
    static bool Select(const std::string& name);
};

}  // namespace platform
