/*
 * Keeps the player's cloud identity logged in. LoginProvider adds a provider's token to the client
 * and asks for credentials; success is stored, then GetCognitoId and IdentityKnown wake the
 * backend root. A refusal may drop a provider or start over with a new identity, then plans a
 * delayed retry. The client holds live tokens, while `cached` survives restarts and names
 * providers without their tokens, which are read again from the sign-in sessions. Initialize
 * overwrites `cached` and so has to run before any login.
 */
#include "Dravik/Managers/DravikLogin.h"

#include <algorithm>

#include "DravikAPI/Setting/DravikAPISetting.h"
#include "Dravik/Managers/Dravik.h"
#include "Dravik/Requests/DravikCloud.h"
#include "Dravik/Managers/DravikAccounts.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/components/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Zorv::Dravik {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

/// The service's refusal message may echo what it was sent; anything secret we hold is cut out before it is logged.
std::string Redacted(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        // Short values would cut harmless words, and an empty one would match at each position
        // without end.
        if (secret.size() < 4) continue;
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) {
            text.replace(at, secret.size(), "[hidden]");
        }
    }
    return text;
}

}  // namespace

void DravikLogin::CachedCognitoCredentials::AddLogin(const std::string& providerKey) {
    if (providerKey.empty()) return;
    if (std::find(LoginProviders.begin(), LoginProviders.end(), providerKey) == LoginProviders.end()) {
        LoginProviders.push_back(providerKey);
    }
}

void DravikLogin::CachedCognitoCredentials::RemoveLogin(const std::string& providerKey) {
    if (providerKey.empty()) return;
    LoginProviders.erase(std::remove(LoginProviders.begin(), LoginProviders.end(), providerKey), LoginProviders.end());
}

std::string DravikLogin::GetProviderString(MyLoginProvider provider) {
    switch (provider) {
    case MyLoginProvider::FACEBOOK: return FB_PROVIDER;
    case MyLoginProvider::GOOGLE: return GOOGLE_PROVIDER;
    case MyLoginProvider::APPLE: return APPLE_PROVIDER;
    default: return {};
    }
}

std::string DravikLogin::NameOf(MyLoginProvider provider) {
    switch (provider) {
    case MyLoginProvider::ANONYMOUS: return "ANONYMOUS";
    case MyLoginProvider::FACEBOOK: return "FACEBOOK";
    case MyLoginProvider::GOOGLE: return "GOOGLE";
    case MyLoginProvider::APPLE: return "APPLE";
    }
    return std::to_string(static_cast<int>(provider));
}

std::string DravikLogin::ServiceAddress() {
    return ZorvServiceAddress::Validate(DravikAPISetting::Instance().identityUrl, "DravikLogin").value_or("");
}

void DravikLogin::Initialize() {
    cached = ZorvJsonPrefs::DeserializeObscuredPrefs<CachedCognitoCredentials>(PP_KEY_CACHED_CREDENTIALS, {});
}

void DravikLogin::AppIsQuiting() {
    ZorvSingleton::AppIsQuiting();
    engine::Tween::CancelAll(gameObject());
    getCognitoTween.reset();
}

// Built on first use, with the pool id known at that moment; it lasts until LogoutAll drops it.
// The kept identity id is handed over, so a returning player keeps the same identity.
DravikIdentityClient& DravikLogin::CognitoCredentials() {
    if (!client) {
        const std::string pool = Dravik::HasInstance() ? Dravik::Instance()->IdentityPoolId : std::string();
        client = std::make_unique<DravikIdentityClient>(pool, Region, ServiceAddress());
        client->SetIdentityId(CognitoId());
    }
    return *client;
}

// After a restart the client holds no login yet; the stored provider list alone then counts as
// logged in. An identity id is needed in both cases.
bool DravikLogin::IsAuthLoggedIn() const {
    if (CognitoId().empty()) return false;
    return (client && client->LoginsCount() > 0) || !cached.LoginProviders.empty();
}

bool DravikLogin::HasAuth(MyLoginProvider provider) const {
    const std::string key = GetProviderString(provider);
    if (key.empty()) return false;
    const auto& listed = cached.LoginProviders;
    return std::find(listed.begin(), listed.end(), key) != listed.end() || (client && client->ContainsProvider(key));
}

void DravikLogin::AddProvider(MyLoginProvider provider) {
    const DravikAccounts::Facts accounts = DravikAccounts::Read();
    std::string token;
    switch (provider) {
    case MyLoginProvider::FACEBOOK: token = accounts.facebookToken; break;
    case MyLoginProvider::GOOGLE: token = accounts.gameServiceExists ? accounts.googleToken : std::string(); break;
    case MyLoginProvider::APPLE: token = accounts.appleToken; break;
    default: break;
    }
    // Without a token nothing is added, and the next request goes out with the logins the client
    // already has.
    if (!token.empty()) CognitoCredentials().AddLogin(GetProviderString(provider), token);
}

void DravikLogin::LoginProvider(MyLoginProvider provider) {
    Dravik::Instance();
    ZorvLog::Warn("LoginProvider -- " + NameOf(provider));
    ZorvLog::Warn(std::string("LoginProvider -- ") + TrueFalse(IsAuthLoggedIn()));
    // A guest login must not replace an authenticated one. A retry that finds no live login also
    // ends here while a provider is still listed.
    if (provider == MyLoginProvider::ANONYMOUS && IsAuthLoggedIn()) return;
    engine::Log::Info("Provider Added: " + NameOf(provider));
    AddProvider(provider);
    RefreshCredentials(provider);
}

void DravikLogin::RefreshCredentials(MyLoginProvider myLogin) {
    CancelRetry();
    // Set before the call, because the callback can run within it when no service address is
    // configured, and it clears the flag.
    credentialsInFlight = true;
    engine::Ref<DravikLogin> self(this);
    CognitoCredentials().GetCredentialsAsync(
        [self, myLogin](const std::optional<DravikIdentityClient::Credentials>& credentials,
                        const DravikIdentityClient::Failure& failure) {
            if (!self) return;
            self->credentialsInFlight = false;
            if (!credentials) {
                self->CredentialsRefused(myLogin, failure);
                return;
            }
            self->cached.AccessKeyId = credentials->accessKeyId;
            self->cached.SecretAccessKey = credentials->secretKey;
            self->cached.SessionToken = credentials->sessionToken;
            self->cached.Expiration = credentials->expiration;
            // Only now has the service accepted these logins, so only now are they listed and
            // stored.
            for (const std::string& key : self->CognitoCredentials().CurrentLoginProviders()) self->cached.AddLogin(key);
            self->UpdateCachedCredentials();
            self->GetCognitoId(myLogin);
        });
}

void DravikLogin::CredentialsRefused(MyLoginProvider myLogin, const DravikIdentityClient::Failure& failure) {
    const std::string message = Redacted(failure.message, Secrets());
    // Client errors change no login and plan no retry: a lost connection says nothing about the
    // tokens. RefreshIfStale can ask again later.
    if (!failure.serviceError) {
        ZorvLog::Warn(message + " : GetCredentialsAsync.ERROR : clientException ");
        return;
    }
    ZorvLog::Warn(message + " : GetCredentialsAsync.ERROR : ");
    const std::string& text = failure.message;
    if (text.starts_with("Invalid login token")) {
        RejectProvider(myLogin);
    } else if (text.starts_with("Cannot merge these identities") || text.find("Logins don't match") != std::string::npos) {
        // The login belongs to another identity. For Facebook the player moves over to that
        // identity; for another provider the present identity stays and the login is dropped.
        if (myLogin == MyLoginProvider::FACEBOOK) {
            SwitchProvider(MyLoginProvider::FACEBOOK);
        } else {
            RejectProvider(myLogin);
        }
    } else if (text.find("is forbidden") != std::string::npos) {
        SwitchProvider(myLogin);
    }
    // The refusals recognized above have changed the logins or the identity by now, so the retry
    // asks something different; an unknown one is tried again unchanged.
    RefreshCredentialsFailure();
}

void DravikLogin::GetCognitoId(MyLoginProvider myLogin) {
    ZorvLog::Warn("DravikLogin: fetching the identity id");
    // A guest with a stored id is done. Otherwise the client normally holds an id from the
    // credentials step, so the answer comes without another request, and a changed id reaches
    // `cached`.
    if (myLogin == MyLoginProvider::ANONYMOUS && !CognitoId().empty()) {
        IdentityKnown();
        return;
    }
    engine::Ref<DravikLogin> self(this);
    CognitoCredentials().GetIdentityIdAsync(
        [self](const std::optional<std::string>& id, const DravikIdentityClient::Failure& failure) {
            if (!self) return;
            if (!id) {
                ZorvLog::Error(Redacted(failure.message, self->Secrets()) + " : GetIdentityId.ERROR");
                if (failure.serviceError) self->RefreshCredentialsFailure();
                return;
            }
            self->cached.CognitoId = *id;
            ZorvLog::Warn("The ID is : " + *id);
            self->IdentityKnown();
        });
}

void DravikLogin::IdentityKnown() {
    UpdateCachedCredentials();
    ZorvLog::Warn("Cognito User Id: " + CognitoId());
    if (Dravik* root = Dravik::Instance()) root->Activate();
    OnDravikLogin.Invoke();
}

void DravikLogin::CancelRetry() {
    if (getCognitoTween) engine::Tween::Cancel(*getCognitoTween);
    getCognitoTween.reset();
}

// One retry waits at a time; planning a new one cancels the old. Each firing doubles the delay for
// the next, 10 s to 20 s for example, up to MAX_RETRY_SECONDS.
void DravikLogin::RefreshCredentialsFailure() {
    CancelRetry();
    engine::Ref<DravikLogin> self(this);
    getCognitoTween = engine::Tween::DelayedCall(
        gameObject(), getCognitoTweenDelay,
        [self] {
            if (!self) return;
            // Cleared first, because LoginProvider leads to CancelRetry, which must not cancel a
            // call that has already fired.
            self->getCognitoTween.reset();
            self->getCognitoTweenDelay = std::min(self->getCognitoTweenDelay * 2.0f, MAX_RETRY_SECONDS);
            ZorvLog::Warn("RefreshCredentialsFailure");
            self->LoginProvider(self->GetCurrentStyle());
        },
        true);
}

// Fixed order, asked of live logins only: with Google and Apple both present the answer is GOOGLE.
// The stored list is not looked at.
MyLoginProvider DravikLogin::GetCurrentStyle() {
    DravikIdentityClient& identity = CognitoCredentials();
    if (identity.ContainsProvider(FB_PROVIDER)) return MyLoginProvider::FACEBOOK;
    if (identity.ContainsProvider(GOOGLE_PROVIDER)) return MyLoginProvider::GOOGLE;
    if (identity.ContainsProvider(APPLE_PROVIDER)) return MyLoginProvider::APPLE;
    return MyLoginProvider::ANONYMOUS;
}

void DravikLogin::RejectProvider(MyLoginProvider myLogin) {
    // Without a provider there is nothing the player could try again: no notice.
    if (myLogin != MyLoginProvider::ANONYMOUS) Toast(TOAST_REJECTED);
    RemoveProvider(myLogin);
}

void DravikLogin::SwitchProvider(MyLoginProvider myLogin) {
    Toast(TOAST_SWITCHING);
    // Must come before AddProvider: it drops the client, and the login then goes into a new one
    // without an identity id. The request itself is left to the caller's retry.
    LogoutAll();
    AddProvider(myLogin);
}

void DravikLogin::RemoveProvider(MyLoginProvider provider) {
    const std::string key = GetProviderString(provider);
    if (key.empty()) return;
    if (client && client->ContainsProvider(key)) client->RemoveLogin(key);
    cached.RemoveLogin(key);
    // Kept at once, so a provider the service refused is not listed again after a restart.
    UpdateCachedCredentials();
}

void DravikLogin::LogoutProvider(MyLoginProvider provider) {
    RemoveProvider(provider);
    // Other providers left in the list keep the login going, with no request. After the last one,
    // new credentials are asked for; unlike LogoutAll, the identity id stays.
    if (cached.LoginProviders.empty()) RefreshCredentials(GetCurrentStyle());
}

void DravikLogin::LogoutAll() {
    ZorvLog::Warn("Logging out from Dravik");
    if (client) {
        client->Clear();
        client->ClearIdentityCache();
        // Destroying the client cancels its requests, so their callbacks never run; the in-flight
        // flag is therefore cleared by hand below.
        client.reset();
    }
    DravikCloud::Instance()->Logout();
    credentialsInFlight = false;
    // Emptied before UserLoggedOut, whose Activate would otherwise still see the old login.
    cached = CachedCognitoCredentials{};
    UpdateCachedCredentials();
    if (Dravik* root = Dravik::Instance()) root->UserLoggedOut();
    OnDravikLogout.Invoke();
}

bool DravikLogin::HasFreshCredentials() const {
    if (cached.IsEmpty() || !cached.Expiration) return false;
    // Counts as stale early, by the margin: if that were 5 minutes, at 12:00 an expiry at 12:04
    // would be stale and one at 12:06 fresh. The minimum date is always stale.
    return *cached.Expiration > DateTime::UtcNow().AddMinutes(STALE_MARGIN_MINUTES);
}

void DravikLogin::RefreshIfStale() {
    if (!IsAuthLoggedIn() || HasFreshCredentials() || credentialsInFlight) return;
    // The stored list has keys but no tokens, so each key is matched back to its provider and the
    // token read from its session.
    for (const std::string& key : std::vector<std::string>(cached.LoginProviders)) {
        for (MyLoginProvider provider : {MyLoginProvider::FACEBOOK, MyLoginProvider::GOOGLE, MyLoginProvider::APPLE}) {
            if (GetProviderString(provider) == key) AddProvider(provider);
        }
    }
    // Without a token at hand the service would refuse the identity; the next provider login refreshes instead.
    if (CognitoCredentials().LoginsCount() == 0) return;
    ZorvLog::Info("DravikLogin: the session credentials are stale; asking for new ones");
    RefreshCredentials(GetCurrentStyle());
}

void DravikLogin::UpdateCachedCredentials() {
    ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_CACHED_CREDENTIALS, cached);
}

void DravikLogin::Toast(const char* text) {
    ZorvLog::Info(std::string("DravikLogin: ") + text);
    if (ZorvToast::HasInstance()) ZorvToast::Instance()->Show(text, TOAST_SECONDS);
}

// Covers the stored credentials and the present provider tokens. Empty tokens may be in the list;
// Redacted passes over them.
std::vector<std::string> DravikLogin::Secrets() const {
    std::vector<std::string> secrets;
    for (const auto& value : {cached.AccessKeyId, cached.SecretAccessKey, cached.SessionToken}) {
        if (value) secrets.push_back(*value);
    }
    const DravikAccounts::Facts accounts = DravikAccounts::Read();
    for (const std::string& token : {accounts.facebookToken, accounts.googleToken, accounts.appleToken}) {
        secrets.push_back(token);
    }
    return secrets;
}

}  // namespace Zorv::Dravik
