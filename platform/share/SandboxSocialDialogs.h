#pragma once
// A scriptable double of the social network's dialogs: each dialog answers at the next Poll with the next scripted
// outcome of its kind, or, with none scripted, succeeds (an app request goes to every recipient asked, a post gets
// an id). Every dialog is recorded as it was asked.
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/PollWork.h"
#include "platform/share/SocialDialogs.h"

namespace platform {

class SandboxSocialDialogs : public SocialDialogs {
public:
    void AppRequest(const AppRequestContent& content, std::function<void(const AppRequestResult&)> done) override;
    void ShareLink(const LinkShareContent& content, std::function<void(const ShareResult&)> done) override;
    void FeedShare(const FeedShareContent& content, std::function<void(const ShareResult&)> done) override;
    void Poll() override;
    bool PollIdle() const override { return due_.empty(); }

    std::vector<AppRequestContent> appRequests;
    std::vector<LinkShareContent> linkShares;
    std::vector<FeedShareContent> feedShares;
    std::deque<AppRequestResult> nextAppRequests;
    std::deque<ShareResult> nextLinkShares;
    std::deque<ShareResult> nextFeedShares;

private:
    DueQueue due_;
};

}  // namespace platform
