#pragma once
// The settings asset with the notification defaults (sound, vibration, icons, wake-lock time, whether a
// notification shows while the app is in front), loaded once from the packaged "AndroidNativeSettings"; a missing
// or unreadable asset gives the defaults below (with an error line when it is there but unreadable).
#include <array>
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Notification {

struct AndroidNativeSettings {
    static constexpr const char* ANSettingsAssetName = "AndroidNativeSettings";
    static constexpr const char* ANSettingsAssetExtension = ".asset";

    bool ShowWhenAppIsForeground = true;
    bool EnableVibrationLocal = false;
    std::string LocalNotificationSmallIcon = "_notification_small_icon";
    std::string LocalNotificationLargeIcon = "gameicon";
    std::string LocalNotificationSound = "notif_local";
    int LocalNotificationWakeLockTimer = 10000;
    bool ReplaceOldNotificationWithNew = false;
    bool ShowPushWhenAppIsForeground = true;
    bool EnableVibrationPush = false;
    std::array<float, 4> PushNotificationColor = {1.0f, 1.0f, 1.0f, 1.0f};
    std::optional<std::string> PushNotificationSmallIcon;
    std::optional<std::string> PushNotificationLargeIcon;
    std::optional<std::string> PushNotificationSound;

    /// The asset, loaded on first use.
    static const AndroidNativeSettings& Instance();
    /// Forgets the loaded asset (tests).
    static void Reload();
};

ZORV_RECORD(AndroidNativeSettings, ShowWhenAppIsForeground, EnableVibrationLocal, LocalNotificationSmallIcon,
            LocalNotificationLargeIcon, LocalNotificationSound, LocalNotificationWakeLockTimer,
            ReplaceOldNotificationWithNew, ShowPushWhenAppIsForeground, EnableVibrationPush, PushNotificationColor,
            PushNotificationSmallIcon, PushNotificationLargeIcon, PushNotificationSound)

}  // namespace Zorv::Notification
