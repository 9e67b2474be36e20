#pragma once
// The sandbox form: the notification service in memory, delivering on the game's clock (engine::Clock, which tests
// freeze and move). Posting is allowed once the permission request is answered with `answer`, after
// `answerAfterPolls` frames; `opened` plays the notification that opened the app. Every call is traced and every
// delivery is kept, so a test says what happens next and reads what was asked and shown. With --notify sandbox a
// delivered notification is written to the log.
#include <string>
#include <vector>

#include "platform/notify/NotificationBook.h"

namespace platform {

class SandboxNotifications : public NotificationBook {
public:
    const char* Name() const override { return "sandbox"; }
    NotificationPermission Permission() const override { return permission; }
    void RequestPermission() override;
    NotificationPermission RequestStatus() const override { return request; }
    std::optional<int> LastOpenedNotification() const override { return opened; }

    void Schedule(int id, const LocalNotification& notification, const std::string& channel) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void DeleteChannel(const std::string& id) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Poll() override;

    /// One line per held notification: "id 3 Scheduled at 1710072000000 Plinkory | Time to pop some bubbles!".
    std::vector<std::string> Dump() const;

    NotificationPermission permission = NotificationPermission::NotRequested;
    NotificationPermission answer = NotificationPermission::Allowed;
    int answerAfterPolls = 1;
    std::optional<int> opened;
    std::vector<std::string> trace;
    /// Every notification shown, in order.
    std::vector<HeldNotification> delivered;
    int permissionRequests = 0;

protected:
    void Show(const HeldNotification& held) override;

private:
    NotificationPermission request = NotificationPermission::NotRequested;
    int pollsToAnswer_ = -1;
};

}  // namespace platform
