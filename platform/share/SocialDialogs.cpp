/*
 * Keeps the current dialogs form in a slot and implements both forms on one pattern: a dialog call
 * pushes a closure holding its callback onto the form's queue, and Poll runs the closures in the
 * order asked. The desktop form's result is a fixed error; the sandbox form's is settled during
 * the call, from its script or a made-up success. Without Poll no callback runs.
 */
#include "platform/share/SocialDialogs.h"

#include <utility>

#include "platform/share/DesktopSocialDialogs.h"
#include "platform/share/SandboxSocialDialogs.h"
#include "platform/PollWork.h"

namespace platform {

namespace {

std::shared_ptr<SocialDialogs>& Slot() {
    static std::shared_ptr<SocialDialogs> current;
    return current;
}

// Answers run after the queue is emptied, so that an answer may ask for the next dialog.
void RunDue(std::deque<std::function<void()>>& due) {
    std::deque<std::function<void()>> now;
    // The swap moves the batch into a local: a push during the loop lands in the emptied queue and
    // waits for the next Poll, and can't invalidate the loop's iterators.
    now.swap(due);
    for (auto& answer : now) answer();
}

// Each scripted outcome is used once, oldest first; it is moved out before pop_front destroys it.
template <typename Result>
Result Next(std::deque<Result>& script, Result fallback) {
    if (script.empty()) return fallback;
    Result next = std::move(script.front());
    script.pop_front();
    return next;
}

}  // namespace

SocialDialogs& SocialDialogs::Current() {
    if (!Slot()) Slot() = std::make_shared<DesktopSocialDialogs>();
    return *Slot();
}

void SocialDialogs::SetCurrent(std::shared_ptr<SocialDialogs> dialogs) {
    Slot() = std::move(dialogs);
    PollWork::Note();  // the new one may have answers waiting
}

bool SocialDialogs::Select(const std::string& name) {
    if (name == "desktop") {
        SetCurrent(nullptr);
        return true;
    }
    if (name == "sandbox") {
        SetCurrent(std::make_shared<SandboxSocialDialogs>());
        return true;
    }
    return false;
}

void DesktopSocialDialogs::AppRequest(const AppRequestContent&, std::function<void(const AppRequestResult&)> done) {
    // A null callback still takes a place in the queue and does nothing when run.
    due_.push_back([done = std::move(done)] {
        if (done) done(AppRequestResult{UNAVAILABLE, false, {}, {}});
    });
}

void DesktopSocialDialogs::ShareLink(const LinkShareContent&, std::function<void(const ShareResult&)> done) {
    due_.push_back([done = std::move(done)] {
        if (done) done(ShareResult{UNAVAILABLE, false, {}});
    });
}

void DesktopSocialDialogs::FeedShare(const FeedShareContent&, std::function<void(const ShareResult&)> done) {
    due_.push_back([done = std::move(done)] {
        if (done) done(ShareResult{UNAVAILABLE, false, {}});
    });
}

void DesktopSocialDialogs::Poll() { RunDue(due_); }

void SandboxSocialDialogs::AppRequest(const AppRequestContent& content,
                                      std::function<void(const AppRequestResult&)> done) {
    appRequests.push_back(content);
    // The request is recorded first, so the count includes it: the first gets "request-1".
    // Scripted requests count too, so an unscripted request after one scripted one gets
    // "request-2".
    AppRequestResult result = Next(nextAppRequests, AppRequestResult{{}, false, "request-" +
                                                                      std::to_string(appRequests.size()), content.to});
    due_.push_back([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void SandboxSocialDialogs::ShareLink(const LinkShareContent& content, std::function<void(const ShareResult&)> done) {
    linkShares.push_back(content);
    // With nothing scripted a link share succeeds with an empty postId: no error, not cancelled.
    ShareResult result = Next(nextLinkShares, ShareResult{});
    due_.push_back([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void SandboxSocialDialogs::FeedShare(const FeedShareContent& content, std::function<void(const ShareResult&)> done) {
    feedShares.push_back(content);
    ShareResult result = Next(nextFeedShares, ShareResult{{}, false, "post-" + std::to_string(feedShares.size())});
    due_.push_back([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void SandboxSocialDialogs::Poll() { RunDue(due_); }

}  // namespace platform
