#pragma once
// platform::AppleSignIn: the platform's Sign in with Apple as the game's sign-in manager sees it: whether the
// platform offers it, a login with an Apple ID (asking for the full name and the e-mail), and the credential state of
// a user id. Answers reach their callbacks later, from Update (once per frame, on the main loop), never inside the
// call that asked.
//
// One form is current for the process: DesktopAppleSignIn by default (this desktop has no Sign in with Apple: it
// says so and the manager stays inert), SandboxAppleSignIn when the game is started with --signin sandbox or a test
// installs one. Main thread only.
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// Login options, combined as bits.
enum AppleLoginOptions : int { APPLE_LOGIN_NONE = 0, APPLE_LOGIN_FULL_NAME = 1, APPLE_LOGIN_EMAIL = 2 };

enum class AppleAuthorizationErrorCode {
    Unknown = 1000,
    Canceled = 1001,
    InvalidResponse = 1002,
    NotHandled = 1003,
    Failed = 1004
};
/// "Unknown", "Canceled", ...
const char* AppleAuthorizationErrorCodeName(AppleAuthorizationErrorCode code);

enum class AppleCredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };
/// "Revoked", "Authorized", ...
const char* AppleCredentialStateName(AppleCredentialState state);

/// A credential handed back by a login. `identityToken` is a secret (bytes of UTF-8 text): never logged.
struct AppleCredential {
    /// An Apple-ID credential; false for another kind (a password credential), whose other members are empty.
    bool isAppleId = true;
    std::string user;
    std::string email;
    std::string fullName;
    std::string identityToken;
};

struct AppleError {
    AppleAuthorizationErrorCode code = AppleAuthorizationErrorCode::Unknown;
    std::string text;
};

class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;
    /// "desktop" or "sandbox".
    virtual const char* Name() const = 0;
    virtual bool IsSupported() const = 0;
    /// `options` is a combination of AppleLoginOptions.
    virtual void LoginWithAppleId(int options, std::function<void(const AppleCredential&)> success,
                                  std::function<void(const AppleError&)> failure) = 0;
    virtual void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> success,
                                    std::function<void(const AppleError&)> failure) = 0;
    /// Delivers the answers that are due; called once per frame.
    virtual void Update() = 0;

    /// The form of this process (a DesktopAppleSignIn until something else is installed or selected).
    static AppleSignIn& Current();
    /// Installs `signIn` as current; null goes back to the selected form.
    static void SetCurrent(std::shared_ptr<AppleSignIn> signIn);
    /// The form a --signin flag names: "desktop" (the default) or "sandbox"; false for another name.
    static bool Select(const std::string& name);
};

}  // namespace platform
