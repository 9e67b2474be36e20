/*
 * Keeps one ad network for the process in a shared slot, filled on the first Current() after the
 * slot is emptied, from the name Select stored. SetCurrent replaces the slot's object directly.
 */
#include "platform/ads/Ads.h"

#include "platform/ads/DesktopAds.h"
#include "platform/ads/SandboxAds.h"
#include "platform/PollWork.h"

namespace platform {

namespace {

std::shared_ptr<Ads>& Slot() {
    static std::shared_ptr<Ads> ads;
    return ads;
}

std::string& SelectedName() {
    static std::string name = "desktop";
    return name;
}

}  // namespace

const char* AdKindName(AdKind kind) { return kind == AdKind::Interstitial ? "interstitial" : "rewarded"; }

Ads& Ads::Current() {
    if (!Slot()) {
        if (SelectedName() == "sandbox") {
            Slot() = std::make_shared<SandboxAds>(SandboxAds::ForPlayers());
        } else {
            Slot() = std::make_shared<DesktopAds>();
        }
    }
    return *Slot();
}

void Ads::SetCurrent(std::shared_ptr<Ads> ads) {
    Slot() = std::move(ads);
    PollWork::Note();  // the new one may have answers waiting
}

bool Ads::Select(const std::string& name) {
    if (name != "desktop" && name != "sandbox") return false;
    SelectedName() = name;
    // Drops an installed network as well, so the next Current() builds the selected one afresh,
    // with no listener set.
    Slot().reset();
    return true;
}

}  // namespace platform
