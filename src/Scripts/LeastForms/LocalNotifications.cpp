#include "Scripts/LeastForms/LocalNotifications.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"

namespace Zorv {

void LocalNotifications::Init() { LeastFormNotice::Write(TypeLabel(), "no notification service, nothing scheduled"); }

void LocalNotifications::Initialize() {
    initTimeUtc = DateTime::UtcNow();
    if (!notificationIdMapLoaded) {
        notificationIdMap =
            ZorvJsonPrefs::DeserializePlayerPrefs<std::map<std::string, int>>(PP_KEY_NOTIFICATION_ID_MAP, {});
        notificationIdMapLoaded = true;
    }
}

}  // namespace Zorv
