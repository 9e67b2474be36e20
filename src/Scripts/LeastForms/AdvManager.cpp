#include "Scripts/LeastForms/AdvManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "engine/core/Time.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Zorv {

void AdvManager::Init() { LeastFormNotice::Write(TypeLabel(), "no ad network, no advertisement shown"); }

void AdvManager::Initialize() {
    engine::Log::Warning("Adv Initialize");
    rewardedVideoCounter = 0;
    adSkipCounter = engine::ObscuredPrefs::GetInt(PP_KEY_AD_SKIP_COUNTER, 0);
    lastRewardedVideoTime = engine::Time::realtimeSinceStartup();
    // The low-memory notice only matters to interstitials, and there are none yet.
}

bool AdvManager::ShowInterstitialNow(const char* placement) {
    (void)placement;
    return false;
}

}  // namespace Zorv
