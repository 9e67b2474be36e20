#pragma once
// The sandbox form: a scriptable Sign in with Apple. Each login answers at the next Update with the next scripted
// outcome (a credential or an error); with nothing scripted it signs in `account`, or fails Canceled when there is
// none. The credential state of a user id is read from `states` (NotFound when absent). Every call is traced.
// `--signin sandbox` gives a person an account that signs in.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/signin/AppleSignIn.h"

namespace platform {

class SandboxAppleSignIn : public AppleSignIn {
public:
    static SandboxAppleSignIn ForPlayers();

    const char* Name() const override { return "sandbox"; }
    bool IsSupported() const override { return supported; }
    void LoginWithAppleId(int options, std::function<void(const AppleCredential&)> success,
                          std::function<void(const AppleError&)> failure) override;
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> success,
                            std::function<void(const AppleError&)> failure) override;
    void Update() override;

    void QueueLogin(AppleCredential credential) { logins_.push_back(std::move(credential)); }
    void QueueFailure(AppleError error) { logins_.push_back(std::move(error)); }

    bool supported = true;
    std::optional<AppleCredential> account;
    std::map<std::string, AppleCredentialState> states;
    /// A state query fails with this error instead.
    std::optional<AppleError> stateError;
    /// "login 3", "state <user>".
    std::vector<std::string> trace;

private:
    std::deque<std::variant<AppleCredential, AppleError>> logins_;
    std::deque<std::function<void()>> due_;
};

}  // namespace platform
