/*
 * Sorts each report from the ad network by kind and passes it to static functions of
 * InterstitialAds or RewardedVideoAds. The relay holds no state of its own; the loading flags and
 * error texts it writes live in those two hubs. AdvManager::Initialize installs it as the
 * network's listener and OnDestroy detaches it, so reports flow from network to relay to hub to
 * manager.
 */
#include "Scripts/Ads/AdPlatformRelay.h"

#include "Scripts/Ads/InterstitialAds.h"
#include "Scripts/Ads/RewardedVideoAds.h"

using platform::AdKind;

AdPlatformRelay& AdPlatformRelay::Shared() {
    static AdPlatformRelay relay;
    return relay;
}

void AdPlatformRelay::OnAdLoaded(AdKind kind) {
    if (kind == AdKind::Interstitial) {
        // The flag drops before the hub is told, so code run by that call can already start or
        // test for another load.
        InterstitialAds::isAdLoading = false;
        InterstitialAds::OnAdLoadedListner();
    } else {
        RewardedVideoAds::isAdLoading = false;
        RewardedVideoAds::OnAdLoadedListner();
    }
}

void AdPlatformRelay::OnAdFailedToLoad(AdKind kind, const std::string& error) {
    if (kind == AdKind::Interstitial) {
        InterstitialAds::isAdLoading = false;
        // The hub call below takes no argument, so the error has to be stored before it.
        InterstitialAds::AdLoadingError = error;
        InterstitialAds::OnAdFailedToLoadListner();
    } else {
        RewardedVideoAds::isAdLoading = false;
        RewardedVideoAds::AdLoadingError = error;
        RewardedVideoAds::OnAdFailedToLoadListner();
    }
}

void AdPlatformRelay::OnAdOpened(AdKind kind, int network) {
    // 3 becomes Chartboost, while 12 or -1 becomes Unknown.
    const AdNetwork served = AdNetworkFromNumber(network);
    if (kind == AdKind::Interstitial) {
        InterstitialAds::OnAdOpenedListner(served);
        // One opening report also stands for the impression, with the opening passed on first.
        InterstitialAds::OnAdImpressionRecordedListner(served);
    } else {
        RewardedVideoAds::OnAdOpenedListner(served);
        RewardedVideoAds::OnAdImpressionRecordedListner(served);
    }
}

void AdPlatformRelay::OnRewarded(const std::string& itemId, int count) { RewardedVideoAds::OnRewardedListner(itemId, count); }

void AdPlatformRelay::OnAdClosed(AdKind kind, const std::string& network) {
    if (kind == AdKind::Interstitial) {
        InterstitialAds::OnAdClosedListner();
    } else {
        RewardedVideoAds::OnAdClosedListner(network);
    }
}

void AdPlatformRelay::OnAdFailedToShow(AdKind kind, const std::string& network, const std::string& error) {
    if (kind == AdKind::Interstitial) {
        InterstitialAds::OnAdFailedToShowListner(error);
    } else {
        RewardedVideoAds::OnAdFailedToShowListner(network, error);
    }
}

void AdPlatformRelay::OnAdRevenuePaid(AdKind kind, const std::string& network, double revenue,
                                      const std::string& precision) {
    if (kind == AdKind::Interstitial) {
        InterstitialAds::OnAdRevenuePaidListner(network, revenue, precision);
    } else {
        RewardedVideoAds::OnAdRevenuePaidListner(network, revenue, precision);
    }
}
