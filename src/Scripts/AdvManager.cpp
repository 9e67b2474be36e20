/*
 * Gates video requests and turns the network's yes-or-no answer into one of two optional
 * callbacks.
 */
#include "Scripts/AdvManager.h"

#include "ZorvLib/Core/ZorvLog.h"

namespace Zorv {

bool AdvManager::HasRewardedVideo() { return videoReady && videoReady(); }

void AdvManager::ShowRewardedVideo(const AdPlacement& placement, std::function<void()> rewardPlayer,
                                   std::function<void()> onRewardFail) {
    if (rewardedVideosOff || !HasRewardedVideo() || !videoPlayer) {
        ZorvLog::Info("No rewarded video for " + placement.Placement);
        if (onRewardFail) onRewardFail();
        return;
    }
    // Both callbacks move into the closure, so a player may answer long after this call has
    // returned; an empty one is skipped, since calling an empty std::function throws.
    videoPlayer(placement, [reward = std::move(rewardPlayer), fail = std::move(onRewardFail)](bool rewarded) {
        if (rewarded) {
            if (reward) reward();
        } else if (fail) {
            fail();
        }
    });
}

void AdvManager::Reset() {
    rewardedVideosOff = false;
    videoReady = nullptr;
    videoPlayer = nullptr;
}

}  // namespace Zorv
