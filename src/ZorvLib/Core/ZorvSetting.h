#pragma once
// The player's on/off choices (music, sound, notifications, decorations, recording, rewarded-video prompts), kept as
// one JSON record under "ZorvSetting" in the plain store. Screens change the live record's members directly; it is
// written back when the app goes to the background and at quit (the Save hook), never on each change.
#include <memory>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv {

class ZorvSetting : public ZorvSingleton<ZorvSetting> {
public:
    /// The plain-store key of the record.
    static constexpr const char* PP_KEY = "ZorvSetting";

    struct UserSetting {
        bool animationOn = true;
        bool musicOn = true;
        bool soundOn = true;
        bool notificationOn = true;
        bool lifeNotificationOn = true;
        bool bonusLevelNotificationOn = true;
        bool animalOn = true;
        bool recordingOn = false;
        bool rewardedPreRoll = true;
        bool rewardedVideo = true;

        /// "[UserSetting: animationOn=True, musicOn=True, ...]" for log lines (its own member order).
        std::string ToString() const;
    };

    ZorvSetting() = default;

    /// A fresh record with the defaults, then ReadSetting.
    void Initialize();
    /// Loads the stored record: nothing stored keeps the current record; unreadable text or JSON null gives the
    /// defaults with an error line. Writes nothing.
    void ReadSetting();
    /// Stores the live record's JSON under PP_KEY (when there is a record and it can be written).
    void SaveSetting();
    /// The save hook: stores the record.
    void Save() override;

    /// The live record; null until Initialize ran. Do not keep the pointer across frames.
    UserSetting* userSetting() const { return userSetting_.get(); }
    void SetUserSetting(std::shared_ptr<UserSetting> setting) { userSetting_ = std::move(setting); }

    /// True when the singleton exists (asked without creating it; false once the app is quitting) and holds a
    /// record.
    static bool HasUserSetting();

private:
    std::shared_ptr<UserSetting> userSetting_;
};

ZORV_RECORD(ZorvSetting::UserSetting, animationOn, musicOn, soundOn, notificationOn, lifeNotificationOn,
            bonusLevelNotificationOn, animalOn, recordingOn, rewardedPreRoll, rewardedVideo)

}  // namespace Zorv
