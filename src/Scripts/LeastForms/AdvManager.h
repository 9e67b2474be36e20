#pragma once
// Least form of the advertisement manager until the ads subsystem is built: it resets its counters and reads the
// stored skip counter. No ad network ships on this build; rewarded videos go through the network the platform
// layer (or a test) installs, which says whether a video is ready and shows one, answering whether the reward was
// earned. No interstitial is ever shown. Placements' caps and the premium factor come with the ads subsystem.
#include <functional>

#include "Scripts/AdPlacement.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

namespace Zorv {

class AdvManager : public ZorvSingleton<AdvManager> {
public:
    static constexpr const char* PP_KEY_AD_SKIP_COUNTER = "AdvManager.AdSkipCounter";

    /// The user switched rewarded videos off.
    static inline bool rewardedVideosOff = false;
    /// Whether the network has a video ready. Unset: none is.
    static inline std::function<bool()> videoReady;
    /// Shows a video; `closed(true)` when the reward was earned, `closed(false)` when it closed without or failed.
    static inline std::function<void(const AdPlacement&, std::function<void(bool rewarded)> closed)> videoPlayer;

    /// Raised by the network when a rewarded video has loaded, and after every rewarded video closed.
    static inline engine::Event<> OnRewardedVideoLoaded;
    static inline engine::Event<> OnRewardedVideoClosed;

    AdvManager() = default;

    void Init() override;
    /// Writes "Adv Initialize", resets the rewarded-video counter, reads the skip counter and notes the time.
    void Initialize();
    /// Never shows anything here: answers false.
    bool ShowInterstitialNow(const char* placement);

    static bool HasRewardedVideo();
    /// No premium (ad-free) status exists on this build: it comes with the ads subsystem.
    static bool IsPremiumUser() { return false; }
    /// Without a ready video (or with videos switched off) calls `onRewardFail` when given and returns; otherwise
    /// shows one and calls `rewardPlayer` when it earned its reward, else `onRewardFail` (when given).
    static void ShowRewardedVideo(const AdPlacement& placement, std::function<void()> rewardPlayer,
                                  std::function<void()> onRewardFail);
    /// Back to no network and videos switched on (tests).
    static void Reset();

    int rewardedVideoCounter = 0;
    int adSkipCounter = 0;
    /// Real seconds since start when the last rewarded video ended (Initialize counts as one).
    float lastRewardedVideoTime = 0.0f;
};

}  // namespace Zorv
