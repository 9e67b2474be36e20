#pragma once
// The desktop form: no social network here, so every dialog answers at the next Poll with an error that says why.
#include <deque>
#include <functional>

#include "platform/PollWork.h"
#include "platform/share/SocialDialogs.h"

namespace platform {

class DesktopSocialDialogs : public SocialDialogs {
public:
    static constexpr const char* UNAVAILABLE = "no social network on this desktop";

    void AppRequest(const AppRequestContent& content, std::function<void(const AppRequestResult&)> done) override;
    void ShareLink(const LinkShareContent& content, std::function<void(const ShareResult&)> done) override;
    void FeedShare(const FeedShareContent& content, std::function<void(const ShareResult&)> done) override;
    void Poll() override;
    bool PollIdle() const override { return due_.empty(); }

private:
    DueQueue due_;
};

}  // namespace platform
