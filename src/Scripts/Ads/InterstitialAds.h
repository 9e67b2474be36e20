#pragma once
// The interstitial hub: the ad platform reports what happens to its interstitials through the raisers, the game
// listens on the events. Listeners remove their handler before adding it (engine::Event does so by owner) and run
// on the main thread, where the platform layer raises them (from its Poll).
#include <optional>
#include <string>

#include "Scripts/Ads/AdNetwork.h"
#include "engine/core/Event.h"

class InterstitialAds {
public:
    InterstitialAds() = delete;

    static inline engine::Event<> OnAdLoaded;
    static inline engine::Event<> OnAdfailedToLoad;
    static inline engine::Event<AdNetwork> OnAdOpened;
    static inline engine::Event<> OnAdClosed;
    static inline engine::Event<std::string> OnAdFailedToShow;
    static inline engine::Event<> OnAdClicked;
    /// network, revenue, precision
    static inline engine::Event<std::string, double, std::string> OnAdRevenuePaidEvent;
    static inline engine::Event<AdNetwork> OnAdImpressionRecorded;

    /// An interstitial request is under way (set by the ad platform).
    static inline bool isAdLoading = false;
    /// The last loading error; none until one came.
    static inline std::optional<std::string> AdLoadingError;

    static void OnAdLoadedListner();
    static void OnAdFailedToLoadListner();
    static void OnAdOpenedListner(AdNetwork adNetwork);
    static void OnAdClosedListner();
    static void OnAdFailedToShowListner(const std::string& errorMessage);
    static void OnAdClickedListner();
    static void OnAdRevenuePaidListner(const std::string& adNetwork, double revenue, const std::string& precision);
    static void OnAdImpressionRecordedListner(AdNetwork adNetwork);

    /// Every handler and value back to the start (tests).
    static void Reset();
};
