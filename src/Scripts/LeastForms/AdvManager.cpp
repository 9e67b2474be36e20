/*
 * Refuses interstitials and passes rewarded videos to two installable hooks: videoReady says
 * whether one can be shown, videoPlayer shows it and reports the outcome. Initialize sets the
 * counters and the time mark, while Reset touches only the hooks and the off switch.
 */
#include "Scripts/LeastForms/AdvManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "engine/core/Time.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Zorv {

void AdvManager::Init() {
    LeastFormNotice::Write(TypeLabel(), "no ad network shipped, no interstitial; rewarded videos only when installed");
}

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

bool AdvManager::HasRewardedVideo() { return videoReady && videoReady(); }

void AdvManager::ShowRewardedVideo(const AdPlacement& placement, std::function<void()> rewardPlayer,
                                   std::function<void()> onRewardFail) {
    // The switch must be off, videoReady must answer true and a player must be installed;
    // otherwise onRewardFail runs before this call returns, and OnRewardedVideoClosed is not
    // raised.
    if (rewardedVideosOff || !HasRewardedVideo() || !videoPlayer) {
        ZorvLog::Info("No rewarded video for " + placement.Placement);
        if (onRewardFail) onRewardFail();
        return;
    }
    // Both callbacks move into the closure, so they live until the player reports. One of them
    // runs at most, and the closed event follows it, so listeners see the reward already handled.
    videoPlayer(placement, [reward = std::move(rewardPlayer), fail = std::move(onRewardFail)](bool rewarded) {
        if (rewarded) {
            if (reward) reward();
        } else if (fail) {
            fail();
        }
        OnRewardedVideoClosed.Invoke();
    });
}

void AdvManager::Reset() {
    rewardedVideosOff = false;
    videoReady = nullptr;
    videoPlayer = nullptr;
}

}  // namespace Zorv
