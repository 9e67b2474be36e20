#pragma once
// Rewarded videos in their least form: the ad network (installed by the platform layer, or a test) says whether a
// video is ready and shows one, answering whether the reward was earned. The ads feature grows it (placements'
// caps, the premium factor, interstitials).
#include <functional>

#include "Scripts/AdPlacement.h"

namespace Zorv {

class AdvManager {
public:
    /// The user switched rewarded videos off.
    static inline bool rewardedVideosOff = false;
    /// Whether the network has a video ready. Unset: none is.
    static inline std::function<bool()> videoReady;
    /// Shows a video; `closed(true)` when the reward was earned, `closed(false)` when it closed without or failed.
    static inline std::function<void(const AdPlacement&, std::function<void(bool rewarded)> closed)> videoPlayer;

    static bool HasRewardedVideo();
    /// Without a ready video (or with videos switched off) calls `onRewardFail` when given and returns; otherwise
    /// shows one and calls `rewardPlayer` when it earned its reward, else `onRewardFail` (when given).
    static void ShowRewardedVideo(const AdPlacement& placement, std::function<void()> rewardPlayer,
                                  std::function<void()> onRewardFail);
    static void Reset();
};

}  // namespace Zorv
