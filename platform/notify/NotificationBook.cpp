/*
 * Keeps notifications in a map by id and turns them from Scheduled to Delivered once the clock
 * reaches their fire time. Schedule puts an entry in through Hold, Poll hands a due one to the
 * derived form's Show, and the cancels take entries out through EraseIf, each with its own test. A
 * delivered entry stays in the book until it is cancelled or its id is scheduled again.
 */
#include "platform/notify/NotificationBook.h"

#include <algorithm>
#include <limits>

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

// An id already in the book starts over as Scheduled, even when its earlier notification was
// Delivered. A fire time in the past is accepted and falls due at the next Poll.
void NotificationBook::Schedule(int id, const LocalNotification& notification, const std::string& channel) {
    Hold(HeldNotification{id, channel, notification, NotificationStatus::Scheduled});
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

void NotificationBook::Hold(HeldNotification held) {
    const int id = held.id;
    held_[id] = std::move(held);
    // The new entry may fall due before the cached time, so the next Poll has to walk the book. If
    // the cache stayed at max, Poll would keep returning early and the entry would not be shown.
    dueKnown_ = false;
}

void NotificationBook::Poll() {
    const int64_t now = engine::Clock::UtcNowMs();
    // Most frames nothing falls due: the earliest fire time answers without a walk over the book.
    if (dueKnown_ && now < nextDueMs_) return;
    bool any = false;
    int64_t next = std::numeric_limits<int64_t>::max();
    for (auto& [id, held] : held_) {
        if (held.status != NotificationStatus::Scheduled) continue;
        // With now at 5000 and fire times 4000, 5000 and 7000, the first two are delivered and
        // 7000 becomes the next due time.
        if (held.notification.fireTimeMs > now) {
            next = std::min(next, held.notification.fireTimeMs);
            continue;
        }
        // Set before Show, so that the entry a form receives or copies already reads Delivered.
        held.status = NotificationStatus::Delivered;
        any = true;
        Show(held);
    }
    nextDueMs_ = next;
    dueKnown_ = true;
    if (any) Changed();
}

}  // namespace platform

namespace platform {

std::optional<int64_t> NotificationBook::NextDueMs() const {
    if (dueKnown_) {
        if (nextDueMs_ == std::numeric_limits<int64_t>::max()) return std::nullopt;
        return nextDueMs_;
    }
    // Without a cached time the book is walked; being const, this leaves filling the cache to
    // Poll.
    std::optional<int64_t> next;
    for (const auto& [id, held] : held_) {
        if (held.status != NotificationStatus::Scheduled) continue;
        if (!next || held.notification.fireTimeMs < *next) next = held.notification.fireTimeMs;
    }
    return next;
}

}  // namespace platform
