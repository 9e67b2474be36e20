#pragma once
// Our client of the cloud identity service's identity pools (there is no SDK for it on this platform): it keeps the
// provider logins and the identity id as the SDK's credentials object does, and speaks the service's JSON
// requests over engine::Http: "GetId" for the identity id of a pool and a set of logins, and
// "GetCredentialsForIdentity" for that identity's session credentials.
//
// A failure reaches the caller as a service error (the service answered and refused: its type and message) or a
// client error (no address, no connection, an unreadable reply). Reply bodies carry the secret key and the session
// token: they are never logged, nor are provider tokens.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZorvLib/Core/DateTime.h"

namespace Zorv::Dravik {

class DravikIdentityClient {
public:
    static constexpr const char* CONTENT_TYPE = "application/x-amz-json-1.1";
    static constexpr const char* TARGET_HEADER = "X-Amz-Target";
    static constexpr const char* GET_ID = "AWSCognitoIdentityService.GetId";
    static constexpr const char* GET_CREDENTIALS = "AWSCognitoIdentityService.GetCredentialsForIdentity";
    static constexpr long TIMEOUT_MS = 30000;
    /// Largest reply read.
    static constexpr size_t MAX_REPLY_BYTES = 64 * 1024;

    struct Credentials {
        std::string accessKeyId;
        std::string secretKey;
        std::string sessionToken;
        /// When the service says they expire (UTC).
        DateTime expiration = DateTime::MinValue;
    };
    struct Failure {
        /// The service answered with a refusal; false for a client error.
        bool serviceError = false;
        /// The service's error type ("NotAuthorizedException"); empty for a client error.
        std::string type;
        std::string message;
    };
    using CredentialsCallback = std::function<void(const std::optional<Credentials>&, const Failure&)>;
    using IdentityCallback = std::function<void(const std::optional<std::string>&, const Failure&)>;

    /// `endpoint` is the service's checked base address; empty: every request fails as a client error.
    DravikIdentityClient(std::string identityPoolId, std::string region, std::string endpoint);
    ~DravikIdentityClient();
    DravikIdentityClient(const DravikIdentityClient&) = delete;
    DravikIdentityClient& operator=(const DravikIdentityClient&) = delete;

    /// Adds or replaces the login of a provider key; the next request carries it.
    void AddLogin(const std::string& providerKey, const std::string& token);
    void RemoveLogin(const std::string& providerKey);
    bool ContainsProvider(const std::string& providerKey) const;
    std::vector<std::string> CurrentLoginProviders() const;
    size_t LoginsCount() const;

    /// The identity id, asked once and then kept; a known id (from an earlier run) is handed over first.
    void SetIdentityId(const std::string& id);
    const std::string& IdentityId() const;

    /// Session credentials for the identity (its id asked first when none is known). The callback runs once, on
    /// the main thread, unless this client is gone by then.
    void GetCredentialsAsync(CredentialsCallback callback);
    /// The identity id: the known one at once, else asked.
    void GetIdentityIdAsync(IdentityCallback callback);

    /// Forgets the credentials, and the identity with ClearIdentityCache.
    void Clear();
    void ClearIdentityCache();

    const std::string& IdentityPoolId() const;
    const std::string& Region() const;

private:
    struct State;
    using Reply = std::function<void(bool ok, const std::string& body, const Failure& failure)>;
    void Send(const char* target, const std::string& body, Reply reply);
    std::string LoginsJson() const;
    void AskCredentials(CredentialsCallback callback);

    std::shared_ptr<State> state_;
};

}  // namespace Zorv::Dravik
