/*
 * Wraps the platform's Apple sign-in as a login state that the rest of the game follows through
 * static events. Login, the validity check and account deletion are asynchronous: each returns at
 * once and its callback changes the state later, if the manager still exists. Platform answers are
 * delivered by pumping the sign-in object in Update, which sleeps unless a question has been
 * asked. A revoked or unknown credential and a confirmed deletion all end in Logout.
 */
#include "Scripts/HelperClass/AppleSignInManager.h"

#include "Scripts/HelperClass/AppleSignInSetting.h"
#include "ZorvLib/Lib/Singletons/ZorvLoginReporter.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/net/Http.h"
#include "engine/storage/ObscuredPrefs.h"

void AppleSignInManager::Init() {
    ZorvSingleton::Init();
    // On a platform without support the pointer stays null and the manager is not woken here.
    if (IsAuthSupported()) {
        _appleAuthManager = &platform::AppleSignIn::Current();
        WakeUpdate();
        RefreshPause();
    }
}

void AppleSignInManager::Update() {
    // Answers come only to the questions asked below, each of which wakes it for the next frame (also one an
    // answer asks).
    SleepUpdate();
    // Pumped after the sleep call, because an answer delivered here may ask again and wake the
    // manager; sleeping afterwards would cancel that wake and leave the new question unanswered.
    if (_appleAuthManager != nullptr) platform::AppleSignIn::Current().Update();
}

bool AppleSignInManager::IsAuthSupported() { return platform::AppleSignIn::Current().IsSupported(); }

void AppleSignInManager::Login() {
    if (!IsAuthSupported()) {
        engine::Log::Error("Apple auth not supported for this platform");
        return;
    }
    engine::Ref<AppleSignInManager> self(this);
    WakeUpdate();
    platform::AppleSignIn::Current().LoginWithAppleId(
        platform::APPLE_LOGIN_FULL_NAME | platform::APPLE_LOGIN_EMAIL,
        [self](const platform::AppleCredential& credential) {
            if (!self) return;
            engine::Log::Info(">>>Apple login success");
            if (credential.isAppleId) {
                self->UserId = credential.user;
                self->Email = credential.email;
                self->AuthToken = credential.identityToken;
                engine::ObscuredPrefs::SetString(PP_KEY_APPLE_USER_ID, self->UserId);
            }
            if (ZorvLoginReporter* reporter = ZorvLoginReporter::Instance()) reporter->ReportAppleLogin();
            engine::Log::Info("Sign in with Apple login has completed.");
            // Raised after the fields are stored, so listeners can read the new id and token
            // straight away.
            OnLogin.Invoke();
        },
        [](const platform::AppleError& error) {
            engine::Log::Error(std::string("Sign in with Apple failed ") +
                               platform::AppleAuthorizationErrorCodeName(error.code) + " " + error.text);
        });
}

void AppleSignInManager::Logout() {
    // Raised before the id is cleared, so listeners can still read which user is leaving.
    OnLogout.Invoke();
    UserId.clear();
    engine::ObscuredPrefs::DeleteKey(PP_KEY_APPLE_USER_ID);
}

void AppleSignInManager::CheckAppleAuthValidity() {
    // Works from the id in memory, so without a login in this run the platform is not asked.
    if (UserId.empty()) return;
    engine::Ref<AppleSignInManager> self(this);
    WakeUpdate();
    platform::AppleSignIn::Current().GetCredentialState(
        UserId,
        [self](platform::AppleCredentialState state) {
            if (!self) return;
            engine::Log::Info(std::string("User credential state is: ") + platform::AppleCredentialStateName(state));
            switch (state) {
                case platform::AppleCredentialState::Revoked:
                case platform::AppleCredentialState::NotFound: self->Logout(); break;
                case platform::AppleCredentialState::Authorized: engine::Log::Info("Still a valid user"); break;
                // A transferred credential leaves the login as it is. So does a failed query,
                // which is only logged.
                case platform::AppleCredentialState::Transferred: break;
            }
        },
        [](const platform::AppleError& error) {
            engine::Log::Warning(std::string("Error while trying to get credential state ") +
                                 platform::AppleAuthorizationErrorCodeName(error.code) + " " + error.text);
        });
}

void AppleSignInManager::DeleteAccount() {
    engine::Ref<AppleSignInManager> self(this);
    // Shared ending for both paths, the missing address and the server's reply. Listeners get the
    // result before Logout raises its own event, and a failure keeps the login.
    auto answered = [self](bool revoked) {
        if (!self) return;
        if (!revoked && ZorvToast::HasInstance()) {
            ZorvToast::Instance()->Show(DELETE_FAILED_TOAST, DELETE_FAILED_TOAST_SECONDS);
        }
        OnDeletionAnswered.Invoke(revoked);
        if (revoked) self->Logout();
    };
    const std::optional<std::string> base = AppleSignInSetting::RevokeBase();
    if (!base) {
        engine::Log::Warning("AppleSignInManager: no revocation address is configured; the sign-in is kept");
        answered(false);
        return;
    }
    const std::vector<std::pair<std::string, std::string>> form = {
        {"client_id", AppleSignInSetting::Instance().clientId},
        {"client_secret", ""},
        {"token", engine::ObscuredPrefs::GetString(PP_KEY_APPLE_USER_ID, "")}};
    // The two parts are joined without a separator, so the base has to end with its own slash.
    // Only status 200 counts as revoked; any other reply takes the failure path.
    engine::Http::PostForm(*base + REVOKE_PATH, form,
                           [answered](const engine::HttpReply& reply) { answered(reply.status == 200); });
}
