#pragma once
// The desktop form: what the desktop offers. The schedule is kept in the data folder ("notifications.json", next
// to the settings database) so that it outlives the run; a notification that falls due while the game runs is
// shown through the desktop's notification service (libnotify), and those that fell due while the game was closed
// are dropped at the next start, as a phone shows them and forgets them. No permission is needed to post, and the
// desktop has no channels, so they are kept for the run only. A schedule file that cannot be read is logged and
// counts as empty; without a notification service the notification is only written to the log.
#include <filesystem>
#include <map>

#include "platform/notify/NotificationBook.h"

namespace platform {

class DesktopNotifications : public NotificationBook {
public:
    /// The schedule's file name in the data folder.
    static constexpr const char* SCHEDULE_FILE = "notifications.json";
    /// A larger schedule file is not read.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

    /// `dataDir` empty: the settings database's folder, read on first use.
    explicit DesktopNotifications(std::filesystem::path dataDir = {});
    ~DesktopNotifications() override;

    const char* Name() const override { return "desktop"; }
    NotificationPermission Permission() const override { return NotificationPermission::Allowed; }
    void RequestPermission() override {}
    NotificationPermission RequestStatus() const override { return NotificationPermission::Allowed; }
    std::optional<int> LastOpenedNotification() const override { return std::nullopt; }

    void Schedule(int id, const LocalNotification& notification, const std::string& channel) override;
    NotificationStatus Status(int id) const override;
    std::vector<HeldNotification> Held() const override;
    void Poll() override;

    /// Where the schedule is kept; empty while no data folder is open.
    std::filesystem::path SchedulePath() const;

protected:
    void Show(const HeldNotification& held) override;
    void Changed() override;

private:
    void EnsureLoaded();
    void Load();
    void Store() const;
    void CloseShownThatWent();

    std::filesystem::path dataDir_;
    bool loaded_ = false;
    bool serviceTried_ = false;
    bool serviceUp_ = false;
    /// The desktop's handles of the notifications on screen, by id.
    std::map<int, void*> shown_;
};

}  // namespace platform
