#pragma once
// The desktop form: Sign in with Apple does not exist on this desktop. IsSupported is false, so the sign-in manager
// stays inert; a login or a state query asked anyway fails at the next Update with NotHandled and a text that says
// why.
#include <deque>
#include <functional>

#include "platform/signin/AppleSignIn.h"

namespace platform {

class DesktopAppleSignIn : public AppleSignIn {
public:
    static constexpr const char* UNAVAILABLE =
        "no Sign in with Apple on this desktop (start with --signin sandbox to try it)";

    const char* Name() const override { return "desktop"; }
    bool IsSupported() const override { return false; }
    void LoginWithAppleId(int options, std::function<void(const AppleCredential&)> success,
                          std::function<void(const AppleError&)> failure) override;
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> success,
                            std::function<void(const AppleError&)> failure) override;
    void Update() override;

private:
    void Refuse(std::function<void(const AppleError&)> failure);

    std::deque<std::function<void()>> due_;
};

}  // namespace platform
