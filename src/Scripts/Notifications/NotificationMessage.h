#pragma once
// One notification to schedule: its texts, how far ahead it fires, its icons, banners and colours, its reward text
// and tap actions. UniqueId ("title||||message") keys the scheduler's stable id per distinct text; Language is set
// by the scheduler. Setters that name no member of interest to the scheduler are kept for richer layouts.
#include <cstdint>
#include <string>

#include "Scripts/Notifications/AndroidNotificationType.h"
#include "Scripts/Notifications/NotificationAction.h"
#include "Scripts/Notifications/NotificationClickHandler.h"
#include "Scripts/Notifications/NotificationColor.h"
#include "ZorvLib/Core/DateTime.h"

namespace Zorv {

class NotificationMessage {
public:
    using Action = Notification::NotificationClickHandler::Action;
    using Color = Notification::NotificationColor;

    /// What joins the title and the message in UniqueId.
    static constexpr const char* UNIQUE_ID_SEPARATOR = "||||";

    /// Empty: only ShowingTime is set (the maximum date).
    NotificationMessage();
    NotificationMessage(std::string title, std::string message, int32_t pendingSeconds);
    NotificationMessage(bool playSound, std::string title, std::string message, int32_t pendingSeconds);

    static std::string MakeUniqueId(const std::string& title, const std::string& message) {
        return title + UNIQUE_ID_SEPARATOR + message;
    }

    void SetSmallIconName(std::string name) { SmallIconName = std::move(name); }
    void SetBigIconName(std::string name) { BigIconName = std::move(name); }
    void SetSmallBannerBgName(std::string name) { SmallBannerName = std::move(name); }
    void SetLargeBannerName(std::string name) { LargeBannerName = std::move(name); }
    void SetAppNameColor(Color color) { AppNameColor = color; }
    void SetNotificationType(Notification::AndroidNotificationType type) { NotificationType = type; }
    NotificationMessage& SetUniqueId(std::string id) {
        UniqueId = std::move(id);
        return *this;
    }
    NotificationMessage& SetOnClickAction(Action action, std::string rewards) {
        inGameAction = action;
        RewardsOnTap = std::move(rewards);
        return *this;
    }

    /// "{title} {message} Schedule For : {fire time, local}".
    std::string ToString() const;

    bool PlaySound = false;
    std::string Title;
    std::string Message;
    int32_t PendingSeconds = 0;
    std::string UniqueId;
    std::string Language;
    std::string SmallIconName;
    std::string BigIconName;
    std::string SmallBannerName;
    std::string LargeBannerName;
    std::string BannerBtnName;
    Color AppNameColor;
    Color TitleColor;
    Color MessageColor;
    std::string RewardsOnTap;
    Action inGameAction = Action::None;
    Notification::NotificationAction foregroundAction;
    Notification::NotificationAction backgroundAction;
    Notification::AndroidNotificationType NotificationType = Notification::AndroidNotificationType::Text;
    DateTime ShowingTime;
    bool IsTracked = false;
    int32_t BuilderId = 0;
};

}  // namespace Zorv
