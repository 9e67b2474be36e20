#pragma once
// Least form of the advertisement manager until the ads subsystem is built: it resets its counters and reads the
// stored skip counter; there is no ad network on this build, so no advertisement is ever shown.
#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv {

class AdvManager : public ZorvSingleton<AdvManager> {
public:
    static constexpr const char* PP_KEY_AD_SKIP_COUNTER = "AdvManager.AdSkipCounter";

    AdvManager() = default;

    void Init() override;
    /// Writes "Adv Initialize", resets the rewarded-video counter, reads the skip counter and notes the time.
    void Initialize();
    /// Never shows anything here: answers false.
    bool ShowInterstitialNow(const char* placement);

    int rewardedVideoCounter = 0;
    int adSkipCounter = 0;
    /// Real seconds since start when the last rewarded video ended (Initialize counts as one).
    float lastRewardedVideoTime = 0.0f;
};

}  // namespace Zorv
