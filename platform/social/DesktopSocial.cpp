/*
 * Queues the completion of Init and the refusal of each login, and delivers both from Poll in the
 * order asked.
 */
#include "platform/social/DesktopSocial.h"

#include "engine/core/Log.h"

namespace platform {

void DesktopSocial::Init(const SocialInitOptions&, std::function<void(bool)>, std::function<void()> onInitComplete) {
    due_.push_back([this, onInitComplete = std::move(onInitComplete)] {
        // Set at delivery, not in Init, and before the callback, so that the callback already sees
        // IsInitialized as true.
        initialized_ = true;
        if (onInitComplete) onInitComplete();
    });
}

void DesktopSocial::LogInWithReadPermissions(const std::vector<std::string>&,
                                             std::function<void(const SocialLoginResult&)> done) {
    engine::Log::Info(std::string("Social: ") + UNAVAILABLE);
    due_.push_back([done = std::move(done)] {
        SocialLoginResult result;
        result.error = UNAVAILABLE;
        if (done) done(result);
    });
}

void DesktopSocial::Poll() {
    // Answers queued while delivering wait for the next Poll, as a real SDK's would.
    std::deque<std::function<void()>> due;
    due.swap(due_);
    for (auto& answer : due) answer();
}

}  // namespace platform
