#include "platform/notify/NotificationBook.h"

#include "engine/core/Clock.h"

namespace platform {

std::vector<NotificationChannel> NotificationBook::Channels() const {
    std::vector<NotificationChannel> out;
    for (const auto& [id, channel] : channels_) out.push_back(channel);
    return out;
}

void NotificationBook::DeleteChannel(const std::string& id) { channels_.erase(id); }

void NotificationBook::RegisterChannelGroup(const NotificationChannelGroup& group) { groups_[group.id] = group; }

void NotificationBook::RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }

void NotificationBook::Schedule(int id, const LocalNotification& notification, const std::string& channel) {
    held_[id] = HeldNotification{id, channel, notification, NotificationStatus::Scheduled};
    Changed();
}

NotificationStatus NotificationBook::Status(int id) const {
    const auto it = held_.find(id);
    return it == held_.end() ? NotificationStatus::Unknown : it->second.status;
}

void NotificationBook::Cancel(int id) {
    EraseIf([id](const HeldNotification& h) { return h.id == id; });
}

void NotificationBook::CancelDisplayed(int id) {
    EraseIf([id](const HeldNotification& h) { return h.id == id && h.status == NotificationStatus::Delivered; });
}

void NotificationBook::CancelScheduled(int id) {
    EraseIf([id](const HeldNotification& h) { return h.id == id && h.status == NotificationStatus::Scheduled; });
}

void NotificationBook::CancelAllDisplayed() {
    EraseIf([](const HeldNotification& h) { return h.status == NotificationStatus::Delivered; });
}

void NotificationBook::CancelAllScheduled() {
    EraseIf([](const HeldNotification& h) { return h.status == NotificationStatus::Scheduled; });
}

void NotificationBook::CancelAll() {
    EraseIf([](const HeldNotification&) { return true; });
}

std::vector<HeldNotification> NotificationBook::Held() const {
    std::vector<HeldNotification> out;
    for (const auto& [id, held] : held_) out.push_back(held);
    return out;
}

void NotificationBook::Poll() {
    const int64_t now = engine::Clock::UtcNowMs();
    bool any = false;
    for (auto& [id, held] : held_) {
        if (held.status != NotificationStatus::Scheduled || held.notification.fireTimeMs > now) continue;
        held.status = NotificationStatus::Delivered;
        any = true;
        Show(held);
    }
    if (any) Changed();
}

}  // namespace platform
