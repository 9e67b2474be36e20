#pragma once
// Hands what the platform's ad network reports to the two hubs, so that the game hears every network the same way:
// the platform layer cannot know the game's hubs, so this listener stands between them. Keeps the hubs' loading
// flags and last loading errors up to date.
#include "platform/ads/Ads.h"

class AdPlatformRelay : public platform::AdsListener {
public:
    /// The one relay of the process; the advertisement manager installs it on the current network.
    static AdPlatformRelay& Shared();

    void OnAdLoaded(platform::AdKind kind) override;
    void OnAdFailedToLoad(platform::AdKind kind, const std::string& error) override;
    void OnAdOpened(platform::AdKind kind, int network) override;
    void OnRewarded(const std::string& itemId, int count) override;
    void OnAdClosed(platform::AdKind kind, const std::string& network) override;
    void OnAdFailedToShow(platform::AdKind kind, const std::string& network, const std::string& error) override;
    void OnAdRevenuePaid(platform::AdKind kind, const std::string& network, double revenue,
                         const std::string& precision) override;
};
