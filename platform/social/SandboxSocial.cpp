/*
 * Keeps a queue of closures in due_ that stands in for the SDK's delayed answers: Init, logins and
 * ReportShown each push one, and Poll runs them. The trace is written at the call, while tokens
 * and callbacks change only when the closure runs. The closures hold this, so the object must stay
 * where it is while answers wait.
 */
#include "platform/social/SandboxSocial.h"

#include <algorithm>

namespace platform {

SandboxSocial SandboxSocial::ForPlayers() {
    SandboxSocial social;
    social.defaultAccount = Account{"1000000001", "sandbox-token", {"public_profile", "user_friends", "email"}};
    return social;
}

void SandboxSocial::Init(const SocialInitOptions& options, std::function<void(bool)> onHideUnity,
                         std::function<void()> onInitComplete) {
    trace.push_back("init " + options.webLocale);
    initOptions = options;
    onHideUnity_ = std::move(onHideUnity);
    due_.push_back([this, onInitComplete = std::move(onInitComplete)] {
        initialized_ = true;
        // Passing the account's own allows as the asked list grants all of it. A token from a
        // login answered earlier is kept.
        if (keptLogin && !token_) LogIn(*keptLogin, keptLogin->allows);
        if (onInitComplete) onInitComplete();
    });
}

std::optional<SocialAccessToken> SandboxSocial::CurrentAccessToken() const {
    // A login can be answered before the start completes, so its token stays hidden until then,
    // matching IsLoggedIn.
    if (!initialized_) return std::nullopt;
    return token_;
}

void SandboxSocial::LogIn(const Account& account, const std::vector<std::string>& asked) {
    SocialAccessToken token;
    token.userId = account.userId;
    token.tokenString = account.token;
    // Facebook always grants the public profile; the rest only when asked and allowed.
    token.permissions.push_back("public_profile");
    for (const std::string& permission : asked) {
        const bool allowed =
            std::find(account.allows.begin(), account.allows.end(), permission) != account.allows.end();
        // Asking for email twice, or for public_profile, lists it once.
        const bool listed =
            std::find(token.permissions.begin(), token.permissions.end(), permission) != token.permissions.end();
        if (allowed && !listed) token.permissions.push_back(permission);
    }
    token_ = std::move(token);
}

void SandboxSocial::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             std::function<void(const SocialLoginResult&)> done) {
    std::string asked;
    for (const std::string& p : permissions) asked += (asked.empty() ? "" : ",") + p;
    trace.push_back("login " + asked);
    Outcome outcome;
    // The script is used up at the call, not at Poll, so outcomes match logins in call order.
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    } else if (defaultAccount) {
        outcome.account = defaultAccount;
    } else {
        outcome.cancelled = true;
    }
    due_.push_back([this, outcome, permissions, done = std::move(done)] {
        SocialLoginResult result;
        if (outcome.account) {
            // The token is set before done runs, so the callback can already read it.
            LogIn(*outcome.account, permissions);
            result.rawResult = R"({"user_id":")" + outcome.account->userId + R"("})";
        } else {
            result.cancelled = outcome.cancelled;
            result.error = outcome.error;
        }
        if (done) done(result);
    });
}

void SandboxSocial::LogOut() {
    trace.push_back("logout");
    token_.reset();
}

void SandboxSocial::ReportShown(bool shown) {
    due_.push_back([this, shown] {
        if (onHideUnity_) onHideUnity_(shown);
    });
}

void SandboxSocial::Poll() {
    std::deque<std::function<void()>> due;
    // Answers queued by a callback land in the emptied due_ and wait for the next Poll.
    due.swap(due_);
    for (auto& answer : due) answer();
}

}  // namespace platform
