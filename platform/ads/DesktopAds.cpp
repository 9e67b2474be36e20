/*
 * Turns ad requests into log lines and queues no answers; each show is logged, loads only once.
 */
#include "platform/ads/DesktopAds.h"

#include "engine/core/Log.h"

namespace platform {

void DesktopAds::Load(AdKind kind) {
    // One flag serves both kinds: after a rewarded load is noted, an interstitial load logs
    // nothing.
    if (told_) return;
    told_ = true;
    engine::Log::Info(std::string("Ads: no ad network on this desktop; no ") + AdKindName(kind) +
                      " will load (start with --ads sandbox to try the ad flows)");
}

bool DesktopAds::Show(AdKind kind, const std::string& placement) {
    engine::Log::Info(std::string("Ads: no ") + AdKindName(kind) + " to show for \"" + placement +
                      "\": no ad network on this desktop");
    return false;
}

}  // namespace platform
