#pragma once
// A richer notification as a phone could show it (banners, sound, vibration, colours, tap actions), filled from
// its arguments and the notification settings asset. Nothing in the game builds one yet: the scheduler's plain
// notifications carry what it shows.
#include <cstdint>
#include <string>

#include "Scripts/Notifications/NotificationAction.h"
#include "Scripts/Notifications/NotificationClickHandler.h"
#include "Scripts/Notifications/NotificationColor.h"

namespace Zorv::Notification {

class ZorvAndroidNotificationBuilder {
public:
    static constexpr const char* DEFAULT_SMALL_ICON = "_notification_small_icon";

    ZorvAndroidNotificationBuilder(int32_t id, std::string title, std::string message, int64_t time,
                                   NotificationColor titleColor, NotificationColor messageColor,
                                   std::string smallIcon, std::string largeIcon, bool soundPlay,
                                   std::string bannerBtn);

    int64_t TimeInSeconds() const { return time_; }

    int32_t Id = 0;
    int32_t RepeatDelay = 0;
    int32_t WakeLockTime = 0;
    std::string Title;
    std::string Message;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string SmallBanner;
    std::string LargeBanner;
    std::string BannerBtn;
    std::string Sound;
    std::string RewardsOnTap;
    bool Lights = false;
    bool SoundPlay = false;
    bool Vibration = false;
    bool Repeating = false;
    bool ShowIfAppForeground = false;
    NotificationColor Color;
    NotificationColor TitleColor;
    NotificationColor MessageColor;
    NotificationClickHandler::Action ClickAction = NotificationClickHandler::Action::None;
    NotificationAction ForegroundAction;
    NotificationAction BackgroundAction;

private:
    int64_t time_ = 1;
};

}  // namespace Zorv::Notification
