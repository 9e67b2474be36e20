#pragma once
// The player's backend identity: an identity id of the cloud identity service's pool, obtained with the player's
// social-network access token, game-service id token or platform sign-in token as the login. The id, the session
// credentials (with their expiry) and the attached providers are kept in the protected store, so the identity
// survives restarts. Failed credential requests are retried after 2, 4, 8, 16 and then every 30 s; the service's
// refusals reject the provider or switch the account.
//
// Provider tokens, the secret key and the session token never reach the log.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Dravik/Managers/DravikIdentityClient.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

namespace Zorv::Dravik {

enum class MyLoginProvider { ANONYMOUS = 0, FACEBOOK = 1, GOOGLE = 2, APPLE = 3 };

class DravikLogin : public ZorvSingleton<DravikLogin> {
public:
    /// The cached record of the identity, stored as JSON.
    struct CachedCognitoCredentials {
        std::optional<std::string> AccessKeyId;
        std::optional<std::string> SecretAccessKey;
        std::optional<std::string> SessionToken;
        std::optional<std::string> CognitoId;
        std::vector<std::string> LoginProviders;
        /// When the session credentials expire (UTC); absent when none were fetched.
        std::optional<DateTime> Expiration;

        /// No session credentials are held.
        bool IsEmpty() const { return !AccessKeyId || AccessKeyId->empty(); }
        /// Appends a non-empty key that is not listed yet.
        void AddLogin(const std::string& providerKey);
        void RemoveLogin(const std::string& providerKey);
    };

    /// The provider names the identity pools define.
    static constexpr const char* FB_PROVIDER = "graph.facebook.com";
    static constexpr const char* GOOGLE_PROVIDER = "accounts.google.com";
    static constexpr const char* APPLE_PROVIDER = "appleid.apple.com";
    static constexpr const char* PP_KEY_CACHED_CREDENTIALS = "DravikLogin.PP_KEY_CACHED_CREDENTIALS";
    static constexpr const char* Region = "us-east-1";
    static constexpr float FIRST_RETRY_SECONDS = 2.0f;
    static constexpr float MAX_RETRY_SECONDS = 30.0f;
    /// Credentials this close to their expiry count as stale.
    static constexpr double STALE_MARGIN_MINUTES = 5.0;
    static constexpr const char* TOAST_REJECTED = "Cannot login, please try again";
    static constexpr const char* TOAST_SWITCHING = "Switching user account";
    static constexpr float TOAST_SECONDS = 4.0f;

    /// Raised after a login produced an identity id.
    static inline engine::Event<> OnDravikLogin;
    /// Raised at the end of LogoutAll.
    static inline engine::Event<> OnDravikLogout;

    DravikLogin() = default;

    /// Loads the cached record (an unreadable one counts as empty).
    void Initialize();
    void AppIsQuiting() override;

    std::string CognitoId() const { return cached.CognitoId.value_or(""); }
    bool IsLoggedIn() const { return !CognitoId().empty(); }
    /// An identity with at least one attached login (on the client or in the cache).
    bool IsAuthLoggedIn() const;
    bool HasAuth(MyLoginProvider provider) const;
    /// Attaches the provider's login and fetches credentials and the identity id.
    void LoginProvider(MyLoginProvider provider);
    /// Detaches one provider; with none left, credentials are asked again for what remains.
    void LogoutProvider(MyLoginProvider provider);
    /// Drops the backend identity entirely.
    void LogoutAll();

    /// Whether the session credentials are held and not about to expire.
    bool HasFreshCredentials() const;
    /// When credentials are stale and a provider token is at hand, fetches new ones (at start and every resume).
    void RefreshIfStale();

    CachedCognitoCredentials& CachedCredentials() { return cached; }
    /// The identity client, created on first use for the pool and region.
    DravikIdentityClient& CognitoCredentials();
    DravikIdentityClient& Credentials() { return CognitoCredentials(); }

    static std::string GetProviderString(MyLoginProvider provider);
    static std::string NameOf(MyLoginProvider provider);
    /// The checked address of the identity service from the settings; empty when none or refused.
    static std::string ServiceAddress();

    std::optional<int> getCognitoTween;
    float getCognitoTweenDelay = FIRST_RETRY_SECONDS;

private:
    void AddProvider(MyLoginProvider provider);
    void RefreshCredentials(MyLoginProvider myLogin);
    void CredentialsRefused(MyLoginProvider myLogin, const DravikIdentityClient::Failure& failure);
    void GetCognitoId(MyLoginProvider myLogin);
    void IdentityKnown();
    void RefreshCredentialsFailure();
    void CancelRetry();
    MyLoginProvider GetCurrentStyle();
    void RejectProvider(MyLoginProvider myLogin);
    void SwitchProvider(MyLoginProvider myLogin);
    void RemoveProvider(MyLoginProvider provider);
    void UpdateCachedCredentials();
    static void Toast(const char* text);
    /// Every token and credential we hold, to be cut out of anything logged.
    std::vector<std::string> Secrets() const;

    CachedCognitoCredentials cached;
    bool credentialsInFlight = false;
    std::unique_ptr<DravikIdentityClient> client;
};

ZORV_RECORD(DravikLogin::CachedCognitoCredentials, AccessKeyId, SecretAccessKey, SessionToken, CognitoId,
            LoginProviders, Expiration, IsEmpty)

}  // namespace Zorv::Dravik
