/*
 * Keeps one live settings record that is loaded from PlayerPrefs as JSON and written back by the
 * save hook. Initialize puts a default record in place before reading, so a record exists
 * afterwards even when nothing is stored.
 */
#include "ZorvLib/Core/ZorvSetting.h"

#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zorv {
namespace {

const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string ZorvSetting::UserSetting::ToString() const {
    return std::string("[UserSetting: animationOn=") + Text(animationOn) + ", musicOn=" + Text(musicOn) +
           ", soundOn=" + Text(soundOn) + ", notificationOn=" + Text(notificationOn) +
           ", lifeNotificationOn=" + Text(lifeNotificationOn) + ", animalOn=" + Text(animalOn) +
           ", recordingOn=" + Text(recordingOn) + ", rewardedPreRoll=" + Text(rewardedPreRoll) +
           ", bonusLevelNotificationOn=" + Text(bonusLevelNotificationOn) + ",rewardedVideo=" + Text(rewardedVideo) +
           "]";
}

void ZorvSetting::Initialize() {
    userSetting_ = std::make_shared<UserSetting>();
    ReadSetting();
}

void ZorvSetting::ReadSetting() {
    const std::string text = engine::PlayerPrefs::GetString(PP_KEY, "");
    if (text.empty()) return;
    auto read = ZorvJsonConvert::Deserialize<std::shared_ptr<UserSetting>>(text, std::make_shared<UserSetting>());
    // Stored JSON null comes back as a null pointer; defaults replace it, because the log line
    // below dereferences the record and callers expect one after loading.
    if (!read) {
        ZorvLog::Error("User Setting is null");
        read = std::make_shared<UserSetting>();
    }
    // This replaces the record object, so pointers obtained earlier from userSetting() may dangle.
    userSetting_ = std::move(read);
    ZorvLog::Dbg("ReadSetting Setting = " + userSetting_->ToString());
}

void ZorvSetting::SaveSetting() {
    if (!userSetting_) return;
    if (ZorvJsonPrefs::SerializePlayerPrefs(PP_KEY, *userSetting_)) {
        ZorvLog::Dbg("Saving Setting = " + userSetting_->ToString());
    }
}

void ZorvSetting::Save() {
    ZorvSingleton<ZorvSetting>::Save();
    SaveSetting();
}

// HasInstance must come first, because Instance alone could create the singleton.
bool ZorvSetting::HasUserSetting() { return HasInstance() && Instance()->userSetting_ != nullptr; }

}  // namespace Zorv
