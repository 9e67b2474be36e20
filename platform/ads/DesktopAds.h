#pragma once
// The desktop form: no ad network is attached to this game, so nothing is ever loading or ready, a load is noted
// once in the log and answers nothing, and nothing shows: the game takes its no-ad branches.
#include "platform/ads/Ads.h"

namespace platform {

class DesktopAds : public Ads {
public:
    const char* Name() const override { return "desktop"; }
    void SetListener(AdsListener*) override {}
    bool IsReady(AdKind) const override { return false; }
    bool IsLoading(AdKind) const override { return false; }
    std::string LoadingError(AdKind) const override { return {}; }
    void Load(AdKind kind) override;
    bool Show(AdKind kind, const std::string& placement) override;
    void Poll() override {}
    bool PollIdle() const override { return true; }

private:
    bool told_ = false;
};

}  // namespace platform
