#pragma once
// A cloud identity service on 127.0.0.1 for the backend client's tests: it answers the identity pool's two JSON
// calls ("GetId" and "GetCredentialsForIdentity", told apart by the X-Amz-Target header) as the real service does.
// Provider tokens are valid only when the test accepted them (each stands for one account, its subject); an
// identity is made on the first GetId with a login and linked to every account that logs in with it; credentials
// expire an hour after the service's clock. Refusals come as HTTP 400 with the service's error type and message,
// and any call can be scripted to fail.
//
//     testsupport::LoopbackIdentity identity("us-east-1:pool");
//     identity.AcceptToken("graph.facebook.com", "fb-token-1", "ann");
//     ASSERT_TRUE(identity.Start());
//     ... point the game at identity.BaseUrl() ...
//     EXPECT_EQ(identity.Count(testsupport::LoopbackIdentity::GET_ID), 1u);
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace testsupport {

class LoopbackIdentity {
public:
    static constexpr const char* GET_ID = "AWSCognitoIdentityService.GetId";
    static constexpr const char* GET_CREDENTIALS = "AWSCognitoIdentityService.GetCredentialsForIdentity";

    /// A scripted refusal: HTTP `status` with the service's error body.
    struct Fault {
        int status = 400;
        std::string type = "NotAuthorizedException";
        std::string message;
    };
    /// One call as it arrived.
    struct Request {
        std::string target;
        nlohmann::json body;
        int status = 0;
        /// The service's clock when it came, in milliseconds since 1970.
        int64_t atMs = 0;
    };

    explicit LoopbackIdentity(std::string poolId);
    ~LoopbackIdentity();
    LoopbackIdentity(const LoopbackIdentity&) = delete;
    LoopbackIdentity& operator=(const LoopbackIdentity&) = delete;

    /// `token` logs in with provider `providerKey` as the account `subject`.
    void AcceptToken(const std::string& providerKey, const std::string& token, const std::string& subject);
    /// Whether GetId without logins makes an unauthenticated identity (off: refused, as most pools are set up).
    void AllowUnauthenticated(bool allow);
    /// The next `times` calls of `target` (empty: any) are refused as `fault` says.
    void Script(const std::string& target, Fault fault, int times = 1);

    /// The service's clock for the credentials' expiry; unset: the system clock.
    void SetNowMs(int64_t utcMs) { nowMs_ = utcMs; }

    bool Start();
    /// "http://127.0.0.1:<port>/".
    std::string BaseUrl() const { return server_.Url("/"); }

    std::vector<Request> Requests() const;
    size_t Count(const std::string& target) const;
    /// Identity ids made so far.
    std::vector<std::string> Identities() const;
    /// Every access key, secret key and session token handed out.
    std::vector<std::string> IssuedSecrets() const;

private:
    struct Scripted {
        std::string target;
        Fault fault;
        int times = 0;
    };

    void Handle(const httplib::Request& req, httplib::Response& res);
    /// The reply of one call under the lock; `status` 200 unless refused.
    nlohmann::json Answer(const std::string& target, const nlohmann::json& body, int& status);
    /// The accounts the logins stand for ("<provider>|<subject>"), or a refusal.
    std::optional<nlohmann::json> Accounts(const nlohmann::json& body, std::set<std::string>& accounts, int& status) const;
    int64_t NowMs() const;

    std::string poolId_;
    LoopbackServer server_;
    mutable std::mutex mutex_;
    /// provider key → token → subject.
    std::map<std::string, std::map<std::string, std::string>> tokens_;
    /// identity id → linked accounts.
    std::map<std::string, std::set<std::string>> identities_;
    std::vector<std::string> order_;
    std::vector<std::string> secrets_;
    std::vector<Scripted> scripted_;
    std::vector<Request> requests_;
    bool allowUnauthenticated_ = false;
    std::atomic<int64_t> nowMs_{0};
};

}  // namespace testsupport
