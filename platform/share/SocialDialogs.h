#pragma once
// platform::SocialDialogs: the social network's SDK dialogs that send something in the player's name: an app request
// (an invite) to chosen friends, a link share, and a feed post to one friend. Each answers once, later, on the main
// loop (Poll), never inside the call that asked.
//
// One form is current for the process: DesktopSocialDialogs by default (no social network on this desktop: every
// dialog answers with an error that says so), or SandboxSocialDialogs (tests, and --social sandbox), which answers as
// its script says and records every dialog asked for. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AppRequestContent {
    std::string message;
    /// Social-network ids of the recipients; empty: the player picks them in the dialog.
    std::vector<std::string> to;
    std::string data;
    std::string title;
};

struct AppRequestResult {
    std::string error;
    bool cancelled = false;
    /// The request's id; empty when nothing was sent.
    std::string requestId;
    /// Who the request went to.
    std::vector<std::string> to;
};

struct LinkShareContent {
    std::string contentUrl;
    std::string title;
    std::string description;
    /// Empty: no picture.
    std::string photoUrl;
};

struct FeedShareContent {
    std::string toId;
    std::string link;
    std::string linkName;
    std::string linkCaption;
    std::string linkDescription;
    std::string picture;
    std::string mediaSource;
};

struct ShareResult {
    std::string error;
    bool cancelled = false;
    /// The post's id (feed posts); empty when none.
    std::string postId;
};

class SocialDialogs {
public:
    virtual ~SocialDialogs() = default;

    virtual void AppRequest(const AppRequestContent& content, std::function<void(const AppRequestResult&)> done) = 0;
    virtual void ShareLink(const LinkShareContent& content, std::function<void(const ShareResult&)> done) = 0;
    virtual void FeedShare(const FeedShareContent& content, std::function<void(const ShareResult&)> done) = 0;
    /// Delivers the answers that are due; called once per frame.
    virtual void Poll() = 0;
    /// Poll would deliver nothing until a call queues an answer (and tells PollWork so): its poller may sleep.
    virtual bool PollIdle() const { return false; }

    static SocialDialogs& Current();
    /// Installs `dialogs` as current; null goes back to the desktop form.
    static void SetCurrent(std::shared_ptr<SocialDialogs> dialogs);
    /// The form a --social flag names: "desktop" (the default) or "sandbox" (every dialog succeeds); false for
    /// another name.
    static bool Select(const std::string& name);
};

}  // namespace platform
