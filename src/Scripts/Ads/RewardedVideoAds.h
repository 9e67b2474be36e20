#pragma once
// The rewarded-video hub: the ad platform reports what happens to its videos through the raisers, the game listens
// on the events (the advertisement manager, and the screens that show their video buttons when a video loads or
// closes). Main thread, as the interstitial hub.
#include <optional>
#include <string>

#include "Scripts/Ads/AdNetwork.h"
#include "engine/core/Event.h"

class RewardedVideoAds {
public:
    RewardedVideoAds() = delete;

    static inline engine::Event<> OnAdLoaded;
    static inline engine::Event<> OnAdFailedToLoad;
    static inline engine::Event<AdNetwork> OnAdOpened;
    /// network
    static inline engine::Event<std::string> OnAdClosed;
    /// network, error
    static inline engine::Event<std::string, std::string> OnAdFailedToShow;
    static inline engine::Event<> OnAdClicked;
    /// item id, count
    static inline engine::Event<std::string, int> OnRewarded;
    /// network, revenue, precision
    static inline engine::Event<std::string, double, std::string> OnAdRevenuePaidEvent;
    static inline engine::Event<AdNetwork> OnAdImpressionRecorded;

    static inline bool isAdLoading = false;
    static inline std::optional<std::string> AdLoadingError;

    static void OnAdLoadedListner();
    static void OnAdFailedToLoadListner();
    static void OnAdOpenedListner(AdNetwork adNetwork);
    /// Logs "Reward Closed" (warning), then raises OnAdClosed.
    static void OnAdClosedListner(const std::string& adNetwork);
    static void OnAdFailedToShowListner(const std::string& adNetwork, const std::string& errorMessage);
    static void OnAdClickedListner();
    /// Logs "Reward now RewardVideoAds" (warning), then raises OnRewarded.
    static void OnRewardedListner(const std::string& itemId, int count);
    static void OnAdRevenuePaidListner(const std::string& adNetwork, double revenue, const std::string& precision);
    static void OnAdImpressionRecordedListner(AdNetwork adNetwork);

    /// A rewarded video can be shown now: the ad platform has one loaded.
    static bool IsAdReady();

    static void Reset();
};
