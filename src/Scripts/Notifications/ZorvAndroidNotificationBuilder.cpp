/*
 * Fills a notification from the caller's arguments, then takes wake lock time, sound, vibration
 * and foreground display from the shared settings; the remaining fields keep their header
 * defaults.
 */
#include "Scripts/Notifications/ZorvAndroidNotificationBuilder.h"

#include "Scripts/Notifications/AndroidNativeSettings.h"

namespace Zorv::Notification {

// An empty small icon name becomes DEFAULT_SMALL_ICON, while an empty large icon name stays empty.
ZorvAndroidNotificationBuilder::ZorvAndroidNotificationBuilder(int32_t id, std::string title, std::string message,
                                                               int64_t time, NotificationColor titleColor,
                                                               NotificationColor messageColor, std::string smallIcon,
                                                               std::string largeIcon, bool soundPlay,
                                                               std::string bannerBtn)
    : Id(id),
      Title(std::move(title)),
      Message(std::move(message)),
      SmallIcon(smallIcon.empty() ? DEFAULT_SMALL_ICON : std::move(smallIcon)),
      LargeIcon(std::move(largeIcon)),
      BannerBtn(std::move(bannerBtn)),
      SoundPlay(soundPlay),
      TitleColor(titleColor),
      MessageColor(messageColor),
      time_(time) {
    // Copied once here, so a later settings change does not reach a builder already made.
    const AndroidNativeSettings& settings = AndroidNativeSettings::Instance();
    WakeLockTime = settings.LocalNotificationWakeLockTimer;
    // The settings supply only Sound; SoundPlay stays as the caller passed it.
    Sound = settings.LocalNotificationSound;
    Vibration = settings.EnableVibrationLocal;
    ShowIfAppForeground = settings.ShowWhenAppIsForeground;
}

}  // namespace Zorv::Notification
