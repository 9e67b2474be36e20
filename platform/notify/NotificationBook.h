#pragma once
// What both forms of the notification service share: the channels and groups, the notifications held by id, their
// status, the cancels, and the frame's delivery of those that fell due (device clock). A form says how a due one is
// shown (Show) and is told after every change of what it holds (Changed), so it can keep it.
#include <map>

#include "platform/notify/Notifications.h"

namespace platform {

class NotificationBook : public Notifications {
public:
    std::vector<NotificationChannel> Channels() const override;
    void DeleteChannel(const std::string& id) override;
    void RegisterChannelGroup(const NotificationChannelGroup& group) override;
    void RegisterChannel(const NotificationChannel& channel) override;

    void Schedule(int id, const LocalNotification& notification, const std::string& channel) override;
    NotificationStatus Status(int id) const override;
    void Cancel(int id) override;
    void CancelDisplayed(int id) override;
    void CancelScheduled(int id) override;
    void CancelAllDisplayed() override;
    void CancelAllScheduled() override;
    void CancelAll() override;
    std::vector<HeldNotification> Held() const override;
    void Poll() override;
    std::optional<int64_t> NextDueMs() const override;

protected:
    /// Puts a due notification in front of the user.
    virtual void Show(const HeldNotification& held) = 0;
    /// What is held changed (scheduled, cancelled or delivered).
    virtual void Changed() {}
    /// Puts an entry in the book (replacing one of its id); no Changed.
    void Hold(HeldNotification held);
    /// Removes every entry `drop` picks; Changed when any went.
    template <class Pred>
    void EraseIf(Pred drop) {
        bool any = false;
        for (auto it = held_.begin(); it != held_.end();) {
            if (drop(it->second)) {
                it = held_.erase(it);
                any = true;
            } else {
                ++it;
            }
        }
        if (any) Changed();
    }

    /// Written through Hold and EraseIf only, so that the earliest fire time below stays true.
    std::map<int, HeldNotification> held_;
    std::map<std::string, NotificationChannel> channels_;
    std::map<std::string, NotificationChannelGroup> groups_;

private:
    // The earliest fire time among the scheduled entries, while dueKnown_ (max when none).
    int64_t nextDueMs_ = 0;
    bool dueKnown_ = false;
};

}  // namespace platform
