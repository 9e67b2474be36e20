/*
 * Passes each report about an interstitial on to the listeners of the matching static event, with
 * its values unchanged. The raisers leave isAdLoading and AdLoadingError alone; here only Reset
 * writes them.
 */
#include "Scripts/Ads/InterstitialAds.h"

void InterstitialAds::OnAdLoadedListner() { OnAdLoaded.Invoke(); }
void InterstitialAds::OnAdFailedToLoadListner() { OnAdfailedToLoad.Invoke(); }
void InterstitialAds::OnAdOpenedListner(AdNetwork adNetwork) { OnAdOpened.Invoke(adNetwork); }
void InterstitialAds::OnAdClosedListner() { OnAdClosed.Invoke(); }
void InterstitialAds::OnAdFailedToShowListner(const std::string& errorMessage) { OnAdFailedToShow.Invoke(errorMessage); }
void InterstitialAds::OnAdClickedListner() { OnAdClicked.Invoke(); }
void InterstitialAds::OnAdRevenuePaidListner(const std::string& adNetwork, double revenue, const std::string& precision) {
    OnAdRevenuePaidEvent.Invoke(adNetwork, revenue, precision);
}
void InterstitialAds::OnAdImpressionRecordedListner(AdNetwork adNetwork) { OnAdImpressionRecorded.Invoke(adNetwork); }

// This drops the handlers of all listeners at once, so an object that subscribed earlier must
// subscribe again to hear anything.
void InterstitialAds::Reset() {
    OnAdLoaded.Clear();
    OnAdfailedToLoad.Clear();
    OnAdOpened.Clear();
    OnAdClosed.Clear();
    OnAdFailedToShow.Clear();
    OnAdClicked.Clear();
    OnAdRevenuePaidEvent.Clear();
    OnAdImpressionRecorded.Clear();
    isAdLoading = false;
    AdLoadingError.reset();
}
