#pragma once
// The one place the game asks for advertisements: interstitials between screens and rewarded videos that give the
// player something when watched to the end. It works out from the player's spend how strongly ads are suppressed
// (the premium factor), turns every second interstitial request into a rewarded video once the player is past
// level 50, gives a video's reward one second after it closes (networks report the reward and the close in either
// order), counts interstitial requests that showed nothing across sessions, and mutes the music while an ad is on
// screen.
//
// The ad network is the platform's (platform::Ads): its answers reach the two hubs through the relay and come back
// here as hub events. On the desktop there is none, so nothing is ever ready and every offer takes its no-ad branch.
// Tools and tests without a frame loop may install a network of their own instead (videoReady, videoPlayer).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Scripts/Ads/AdNetwork.h"
#include "Scripts/Ads/AdPlacement.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "platform/PollWork.h"

namespace Zorv {

class AdvManager : public ZorvSingleton<AdvManager> {
public:
    static constexpr const char* AD_SKIP_COUNTER = "AdvManager.AdSkipCounter";
    static constexpr const char* PP_KEY_LastLevelVideo = "PP_KEY_LastLevelSuccessVideo";
    /// Seconds after a low-memory notice during which interstitials are refused.
    static constexpr float INTERSTITIAL_DISABLE_TIMER = 300.0f;
    /// Put in front of the Type of an interstitial request that became a rewarded video.
    static constexpr const char* REWARDED_FROM_INTER = "REWARDED-FROM-INTER-CONDITIONAL-";
    /// Interstitial requests are turned into rewarded videos above this highest unlocked level.
    static constexpr int CONVERT_TO_REWARDED_LEVEL = 50;
    /// Game seconds from a video's close to the reward (or failure) decision.
    static constexpr float REWARD_CHECK_DELAY = 1.0f;
    /// Game seconds from a video's close to the next load request.
    static constexpr float RECACHE_DELAY = 2.0f;
    /// The build index of the game scene (the level being played is the video's level there).
    static constexpr int GAME_SCENE = 5;

    /// A network a tool or test installs in-process instead of the platform's: whether a video is ready, and a
    /// player that calls `closed(rewarded)` once when the video ends. Its close is final: the reward decision is
    /// taken at once instead of a second later, since there is no second platform event to wait for.
    static inline std::function<bool()> videoReady;
    static inline std::function<void(const AdPlacement&, std::function<void(bool rewarded)> closed)> videoPlayer;

    AdvManager() = default;

    void Init() override;
    /// "Adv Initialize": counters, the stored skip counter, the hub and low-memory handlers, the network's answers.
    void Initialize();
    void RefreshPause() override;
    /// Keeps the skip counter also when the game goes to the background or quits.
    void Save() override;

    // Premium and availability.
    /// The backend purchase tier of the device sync's last purchase summary; 0 without one.
    static float GlobalTierValue();
    /// 0 to 1: how strongly ads are suppressed (see the table in the source).
    static float GetPremimumFactor();
    static bool IsPremiumUser() { return GetPremimumFactor() >= 1.0f; }
    /// The premium factor is below 1 and the player never bought anything on this device.
    static bool CanShowAds();
    static bool HasInterstitial();
    /// A rewarded video is loaded now; when none is and none is loading, asks for one.
    static bool HasRewardedVideo();
    static bool ShallConvertToRewarded();
    /// The player switched rewarded videos off in the settings.
    static bool RewardedVideosOff();
    /// Real seconds since the last interstitial (at start-up: 100 plus the time since start-up).
    float GetLastAdShownDeltaSec() const;
    static bool AreAdsDisabled();
    bool IsAdShowing() const { return isAdShowing; }
    int AdSkipCounter() const { return adSkipCounter; }
    void SetAdSkipCounter(int value) { adSkipCounter = value; }
    /// The level at which the last rewarded video was asked for (protected store).
    static int LastWatchedVideoLevel();

    // Requests.
    /// After `delay` real seconds: ShowInterstitialNow, its answer to `adShownStatus`; a shown one stamps the time,
    /// one that showed nothing counts as skipped.
    void ShowInterstitial(AdPlacement location, float delay, std::function<void(bool)> adShownStatus = nullptr);
    /// Whether an interstitial was shown, or a rewarded video asked for in its place.
    bool ShowInterstitialNow(AdPlacement location);
    /// Shows a rewarded video; `rewardPlayer` once when it was watched to its end, else `onRewardFail` once.
    static void ShowRewardedVideo(const AdPlacement& location, std::function<void()> rewardPlayer,
                                  std::function<void()> onRewardFail);
    /// Asks the network for a video `delay` game seconds from now (not when the player switched videos off).
    void CacheVideo(float delay);
    void CacheInterstitial(float delay);
    /// The low-memory handler: interstitials are refused for a while (AreAdsDisabled reads the notice's time).
    void DisableInterstitialAds() {}

    void AdOpen();
    void AdClosed();
    /// Runs and clears the pending failure action.
    void OnRewardFailedToShow(const std::string& network);

    // Tester helpers.
    void FakeVideoAdOpen() { AdOpen(); }
    void FakeAdClose();
    /// The interstitial-disable timer as "elapsed/total"; empty while it is not running.
    std::string GetSecondsRemainingForTest() const;

    /// Back to no installed network, empty hubs and the selected platform network (tests).
    static void Reset();

    AdNetwork LastAdNetwork = AdNetwork::None;
    AdPlacement interstitialLastLocation;
    AdPlacement rewardedVideoLastLocation;
    float lastInterstitialShown = -100.0f;
    int RewardedVideoAdCounter = 0;
    bool interstitialShown = false;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Wakes the sleeping poll when a service queues an answer.
    platform::PollWaker pollWaker_{[this] { WakeUpdate(); }};
    void ShowRewardedVideoNow(AdPlacement location, std::function<void()> rewardPlayer,
                              std::function<void()> onRewardFail);
    void Subscribe();
    void Unsubscribe();
    void OnInterstitialOpened(AdNetwork network);
    void OnInterstitialClosed();
    void OnInterstitialFailedToShow(const std::string& error);
    void OnRewardedOpened(AdNetwork network);
    void OnRewardedClosed(const std::string& network);
    void OnRewardedFailedToShow(const std::string& network, const std::string& error);
    void OnRewarded(const std::string& itemId, int count);
    void CheckRewardStatusWithDelay(const std::string& network);
    void CheckRewardStatus();
    void CancelTimer(std::optional<int>& timer);

    int adSkipCounter = 0;
    bool isAdShowing = false;
    bool awardReward = false;
    std::function<void()> toReward;
    std::function<void()> adCloseWithoutReward;
    std::optional<int> cacheVideo;
    std::optional<int> cacheInterstitial;
    std::optional<int> rewardTween;
};

}  // namespace Zorv
