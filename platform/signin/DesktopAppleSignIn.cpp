/*
 * Refuses every sign-in request: both calls drop their success callback and hand the failure one
 * to Refuse, which queues it until Update runs it.
 */
#include "platform/signin/DesktopAppleSignIn.h"

namespace platform {

void DesktopAppleSignIn::Refuse(std::function<void(const AppleError&)> failure) {
    due_.push_back([failure = std::move(failure)] {
        if (failure) failure(AppleError{AppleAuthorizationErrorCode::NotHandled, UNAVAILABLE});
    });
}

void DesktopAppleSignIn::LoginWithAppleId(int, std::function<void(const AppleCredential&)>,
                                          std::function<void(const AppleError&)> failure) {
    Refuse(std::move(failure));
}

void DesktopAppleSignIn::GetCredentialState(const std::string&, std::function<void(AppleCredentialState)>,
                                            std::function<void(const AppleError&)> failure) {
    Refuse(std::move(failure));
}

void DesktopAppleSignIn::Update() {
    std::deque<std::function<void()>> due;
    // Emptied first, so a retry made from a failure callback waits for the next Update instead of
    // extending this loop.
    due.swap(due_);
    for (auto& answer : due) answer();
}

}  // namespace platform
