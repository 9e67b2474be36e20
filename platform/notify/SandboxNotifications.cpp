/*
 * Plays the notification service in memory, writing a text line to trace for the calls overridden
 * here before NotificationBook does the bookkeeping. A permission request is not answered on the
 * spot: it starts a countdown that Poll runs down before it delivers what is due.
 */
#include "platform/notify/SandboxNotifications.h"

#include "engine/core/Log.h"

namespace platform {

void SandboxNotifications::RequestPermission() {
    trace.push_back("request permission");
    ++permissionRequests;
    if (permission == NotificationPermission::Allowed) {
        request = NotificationPermission::Allowed;
        return;
    }
    // Until the answer comes, permission keeps its old value and only the request status shows the
    // wait. Asking again meanwhile restarts the countdown.
    request = NotificationPermission::RequestPending;
    pollsToAnswer_ = answerAfterPolls;
}

void SandboxNotifications::Schedule(int id, const LocalNotification& notification, const std::string& channel) {
    trace.push_back("schedule " + std::to_string(id) + " " + notification.title);
    NotificationBook::Schedule(id, notification, channel);
}

void SandboxNotifications::Cancel(int id) {
    trace.push_back("cancel " + std::to_string(id));
    NotificationBook::Cancel(id);
}

void SandboxNotifications::CancelAll() {
    trace.push_back("cancel all");
    NotificationBook::CancelAll();
}

void SandboxNotifications::DeleteChannel(const std::string& id) {
    trace.push_back("delete channel " + id);
    NotificationBook::DeleteChannel(id);
}

void SandboxNotifications::RegisterChannel(const NotificationChannel& channel) {
    trace.push_back("register channel " + channel.id);
    NotificationBook::RegisterChannel(channel);
}

void SandboxNotifications::Poll() {
    // With answerAfterPolls at 1, the first Poll lowers the counter to 0 and the second answers,
    // leaving -1, which means that no answer is awaited.
    if (pollsToAnswer_ >= 0 && pollsToAnswer_-- == 0) {
        request = answer;
        permission = answer;
    }
    NotificationBook::Poll();
}

void SandboxNotifications::Show(const HeldNotification& held) {
    // This copy outlives a later cancel, which only removes the entry in the book.
    delivered.push_back(held);
    engine::Log::Info("Notification shown (sandbox): " + held.notification.title + " | " + held.notification.text);
}

std::vector<std::string> SandboxNotifications::Dump() const {
    std::vector<std::string> lines;
    for (const HeldNotification& h : Held()) {
        lines.push_back("id " + std::to_string(h.id) + " " + StatusName(h.status) + " at " +
                        std::to_string(h.notification.fireTimeMs) + " " + h.notification.title + " | " +
                        h.notification.text);
    }
    return lines;
}

}  // namespace platform
