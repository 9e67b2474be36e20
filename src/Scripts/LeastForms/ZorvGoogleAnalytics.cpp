#include "Scripts/LeastForms/ZorvGoogleAnalytics.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zorv {

void ZorvGoogleAnalytics::Init() {
    LeastFormNotice::Write(TypeLabel(), "hits are counted and never sent; no advertising id, no exception hits");
}

void ZorvGoogleAnalytics::Initialize() {
    LocalAnalytics* analytics = LocalAnalytics::Instance();
    holdHits = analytics != nullptr && analytics->IsNewFreshUser(NEW_USER_HOLD_SECONDS);
    userId.clear();
    // The running app's version is the analytics subsystem's to know; until then the stored one is only read, so
    // that the first real comparison still sees the old value.
    lastVersion = engine::PlayerPrefs::GetString(AppVersionKey, "0");
}

bool ZorvGoogleAnalytics::SendEventHit(const std::string& category, const std::string& action,
                                       const std::string& label, int64_t value) {
    ++unsentHits;
    ZorvLog::Dbg(TypeLabel() + ": event hit not sent (" + category + ", " + action + ", " + label + ", " +
                 std::to_string(value) + ")");
    return false;
}

}  // namespace Zorv
