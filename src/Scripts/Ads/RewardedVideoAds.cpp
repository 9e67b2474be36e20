/*
 * Forwards the reports about rewarded videos to the listeners of static events and asks the
 * platform's network whether a video is loaded. A reward and a close are passed on separately, as
 * they come; pairing them is left to listeners such as AdvManager.
 */
#include "Scripts/Ads/RewardedVideoAds.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "platform/ads/Ads.h"

void RewardedVideoAds::OnAdLoadedListner() { OnAdLoaded.Invoke(); }
void RewardedVideoAds::OnAdFailedToLoadListner() { OnAdFailedToLoad.Invoke(); }
void RewardedVideoAds::OnAdOpenedListner(AdNetwork adNetwork) { OnAdOpened.Invoke(adNetwork); }

void RewardedVideoAds::OnAdClosedListner(const std::string& adNetwork) {
    ZorvLog::Warn("Reward Closed");
    OnAdClosed.Invoke(adNetwork);
}

void RewardedVideoAds::OnAdFailedToShowListner(const std::string& adNetwork, const std::string& errorMessage) {
    OnAdFailedToShow.Invoke(adNetwork, errorMessage);
}

void RewardedVideoAds::OnAdClickedListner() { OnAdClicked.Invoke(); }

void RewardedVideoAds::OnRewardedListner(const std::string& itemId, int count) {
    ZorvLog::Warn("Reward now RewardVideoAds");
    OnRewarded.Invoke(itemId, count);
}

void RewardedVideoAds::OnAdRevenuePaidListner(const std::string& adNetwork, double revenue, const std::string& precision) {
    OnAdRevenuePaidEvent.Invoke(adNetwork, revenue, precision);
}

void RewardedVideoAds::OnAdImpressionRecordedListner(AdNetwork adNetwork) { OnAdImpressionRecorded.Invoke(adNetwork); }

// Asks the network afresh on each call: isAdLoading plays no part, and a videoReady function
// installed in AdvManager is not consulted.
bool RewardedVideoAds::IsAdReady() { return platform::Ads::Current().IsReady(platform::AdKind::Rewarded); }

// An enabled VideoGiftSlot loses its OnAdLoaded handler here too and hears of loads again only
// after its next OnEnable.
void RewardedVideoAds::Reset() {
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
    OnAdOpened.Clear();
    OnAdClosed.Clear();
    OnAdFailedToShow.Clear();
    OnAdClicked.Clear();
    OnRewarded.Clear();
    OnAdRevenuePaidEvent.Clear();
    OnAdImpressionRecorded.Clear();
    isAdLoading = false;
    AdLoadingError.reset();
}
