/*
 * Plays a scripted Sign in with Apple. A login or state query adds to the trace, settles its
 * outcome at once and queues a closure with a copy of it; Update then runs the closures in the
 * order asked. Changes to the script, account or states made after a call therefore don't alter
 * its answer.
 */
#include "platform/signin/SandboxAppleSignIn.h"

namespace platform {

SandboxAppleSignIn SandboxAppleSignIn::ForPlayers() {
    SandboxAppleSignIn signIn;
    AppleCredential credential;
    credential.user = "000123.sandbox.0001";
    credential.email = "player@privaterelay.example";
    credential.fullName = "Sandbox Player";
    credential.identityToken = "sandbox-identity-token";
    signIn.account = credential;
    return signIn;
}

void SandboxAppleSignIn::LoginWithAppleId(int options, std::function<void(const AppleCredential&)> success,
                                          std::function<void(const AppleError&)> failure) {
    // Options are traced as the raw bits: full name (1) with e-mail (2) gives "login 3".
    trace.push_back("login " + std::to_string(options));
    std::variant<AppleCredential, AppleError> outcome = AppleError{AppleAuthorizationErrorCode::Canceled, "canceled"};
    if (!logins_.empty()) {
        // A scripted outcome is used up, while the account below serves repeated logins.
        outcome = logins_.front();
        logins_.pop_front();
    } else if (account) {
        outcome = *account;
    }
    due_.push_back([outcome, success = std::move(success), failure = std::move(failure)] {
        if (const auto* credential = std::get_if<AppleCredential>(&outcome)) {
            if (success) success(*credential);
        } else if (failure) {
            failure(std::get<AppleError>(outcome));
        }
    });
}

void SandboxAppleSignIn::GetCredentialState(const std::string& userId,
                                            std::function<void(AppleCredentialState)> success,
                                            std::function<void(const AppleError&)> failure) {
    trace.push_back("state " + userId);
    // find adds no entry for an unknown user, as operator[] would.
    const auto it = states.find(userId);
    const AppleCredentialState state = it == states.end() ? AppleCredentialState::NotFound : it->second;
    const std::optional<AppleError> error = stateError;
    due_.push_back([state, error, success = std::move(success), failure = std::move(failure)] {
        // stateError wins over a known state, and stays set for later queries until cleared.
        if (error) {
            if (failure) failure(*error);
        } else if (success) {
            success(state);
        }
    });
}

void SandboxAppleSignIn::Update() {
    std::deque<std::function<void()>> due;
    due.swap(due_);
    for (auto& answer : due) answer();
}

}  // namespace platform
