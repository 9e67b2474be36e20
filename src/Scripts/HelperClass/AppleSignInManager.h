#pragma once
// Sign in with Apple (platform::AppleSignIn): a login keeps the Apple user id (also in the protected store under
// "AppleUserID"), the shared e-mail and the identity token that the backend's identity login reads. Where the
// platform has no Sign in with Apple the manager stays inert and a login only says so. The identity token is a
// secret: no log line carries it.
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"
#include "platform/signin/AppleSignIn.h"

class AppleSignInManager : public Zorv::ZorvSingleton<AppleSignInManager> {
public:
    static constexpr const char* PP_KEY_APPLE_USER_ID = "AppleUserID";
    static constexpr const char* REVOKE_PATH = "auth/revoke";
    static constexpr const char* DELETE_FAILED_TOAST = "Could not delete acount, Try again Later!";
    static constexpr float DELETE_FAILED_TOAST_SECONDS = 4.0f;

    /// Raised after a successful login, at the start of a logout; OnAccDeletion is never raised.
    static inline engine::Event<> OnLogin;
    static inline engine::Event<> OnLogout;
    static inline engine::Event<> OnAccDeletion;
    /// Raised when the revocation request has been answered (true: revoked), so that the sign-in panel closes its
    /// delete-data prompt and itself.
    static inline engine::Event<bool> OnDeletionAnswered;

    /// Set by a login in this run only.
    std::string UserId;
    std::string Email;
    /// A secret: never log it.
    std::string AuthToken;

    AppleSignInManager() = default;

    /// Runs Init again.
    void Initialize() { Init(); }
    void Init() override;
    void RefreshPause() override {}

    bool HasUserId() const { return !UserId.empty(); }
    static bool IsAuthSupported();
    void Login();
    /// Raises OnLogout, forgets the user id (in memory and in the store); Email and AuthToken stay.
    void Logout();
    /// Asks the platform whether the stored login still holds; a revoked or unknown one logs out.
    void CheckAppleAuthValidity();
    /// Sends the token revocation form; nothing in the game calls it.
    void DeleteAccount();

protected:
    void Update() override;

private:
    /// The platform's sign-in where it has one; none where the manager stays inert.
    platform::AppleSignIn* _appleAuthManager = nullptr;
};
