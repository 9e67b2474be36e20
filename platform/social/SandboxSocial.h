#pragma once
// The sandbox form: a scriptable social network with a real SDK's life cycle. Initialisation completes at the next
// Poll; a kept login (`keptLogin`) is logged in from then on, as an SDK that remembers its user. Each login answers
// at the next Poll as the next scripted outcome says: an account logs in (granted the permissions asked that the
// account allows), or the user cancels, or the SDK fails with an error text. Every call is traced in order, so a test
// says what happens next and reads what was asked. `--social sandbox` gives a person an account that always logs in.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/PollWork.h"
#include "platform/social/Social.h"

namespace platform {

class SandboxSocial : public Social {
public:
    /// A user of the sandbox network.
    struct Account {
        std::string userId;
        std::string token;
        /// What the user allows when asked; a permission asked and not listed here is declined.
        std::vector<std::string> allows = {"public_profile", "user_friends", "email"};
    };
    /// One login's outcome: an account (logged in), cancelled, or an error.
    struct Outcome {
        std::optional<Account> account;
        bool cancelled = false;
        std::string error;
    };

    /// What a person gets from --social sandbox: every login logs in "sandbox-player".
    static SandboxSocial ForPlayers();

    const char* Name() const override { return "sandbox"; }
    void Init(const SocialInitOptions& options, std::function<void(bool shown)> onHideUnity,
              std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return initialized_ && token_.has_value(); }
    std::optional<SocialAccessToken> CurrentAccessToken() const override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    void LogOut() override;
    void ActivateApp() override { trace.push_back("activate"); }
    void SetAdvertiserTrackingEnabled(bool enabled) override {
        trace.push_back(std::string("tracking ") + (enabled ? "on" : "off"));
    }
    void Poll() override;
    bool PollIdle() const override { return due_.empty(); }

    void QueueLogin(Account account) { outcomes_.push_back(Outcome{std::move(account), false, {}}); }
    void QueueCancel() { outcomes_.push_back(Outcome{std::nullopt, true, {}}); }
    void QueueError(std::string error) { outcomes_.push_back(Outcome{std::nullopt, false, std::move(error)}); }
    /// The game is hidden or shown, as the SDK's own screens do (heard at the next Poll).
    void ReportShown(bool shown);

    /// Logged in from the start (an SDK that kept its user from an earlier run).
    std::optional<Account> keptLogin;
    /// A login with nothing scripted: this account, or else cancelled.
    std::optional<Account> defaultAccount;
    /// Every call in order: "init en_US", "login user_friends,email", "logout", ...
    std::vector<std::string> trace;
    /// The options of the last Init.
    SocialInitOptions initOptions;

private:
    void LogIn(const Account& account, const std::vector<std::string>& asked);

    bool initialized_ = false;
    std::optional<SocialAccessToken> token_;
    std::function<void(bool)> onHideUnity_;
    std::deque<Outcome> outcomes_;
    DueQueue due_;
};

}  // namespace platform
