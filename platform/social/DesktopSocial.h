#pragma once
// The desktop form: no social network's SDK exists on this desktop. Initialisation completes (there is nothing to
// wait for), nobody is ever logged in, and every login answers at the next Poll with an error that says why, so the
// game takes its guest branch.
#include <deque>
#include <functional>

#include "platform/PollWork.h"
#include "platform/social/Social.h"

namespace platform {

class DesktopSocial : public Social {
public:
    static constexpr const char* UNAVAILABLE =
        "no social network on this desktop (start with --social sandbox to try the social login)";

    const char* Name() const override { return "desktop"; }
    void Init(const SocialInitOptions& options, std::function<void(bool shown)> onHideUnity,
              std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return false; }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return std::nullopt; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    void LogOut() override {}
    void ActivateApp() override {}
    void SetAdvertiserTrackingEnabled(bool) override {}
    void Poll() override;
    bool PollIdle() const override { return due_.empty(); }

private:
    bool initialized_ = false;
    DueQueue due_;
};

}  // namespace platform
