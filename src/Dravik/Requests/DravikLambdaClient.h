#pragma once
// Our client of the cloud-function service (there is no SDK for it on this platform): one "Invoke" of a named
// function with a text payload, over engine::Http, signed with the caller's session credentials (AWS Signature
// Version 4, service "lambda"). The credentials come from a source the owner gives: the identity client, which
// fetches and refreshes them, or a fixed set cached from an earlier run.
//
// A failure reaches the caller as a service error (the service, or the function itself, answered with an error:
// its message) or a client error (no address, no credentials, no connection). Secrets never reach the log.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Dravik/Managers/DravikIdentityClient.h"
#include "engine/net/HttpReply.h"

namespace Zorv::Dravik {

class DravikLambdaClient {
public:
    using Credentials = DravikIdentityClient::Credentials;
    using CredentialsSource = std::function<void(DravikIdentityClient::CredentialsCallback)>;
    /// ok, the reply payload or the error message, whether the service (not the client) reported the error.
    using InvokeCallback = std::function<void(bool ok, const std::string& text, bool serviceError)>;

    static constexpr long TIMEOUT_MS = 60000;
    static constexpr size_t MAX_REPLY_BYTES = 6 * 1024 * 1024;
    /// The longest function name the service takes.
    static constexpr size_t MAX_NAME_LENGTH = 140;

    /// `endpoint` is the service's checked base address ending in "/"; empty: every call fails as a client error.
    DravikLambdaClient(CredentialsSource credentials, std::string region, std::string endpoint);
    ~DravikLambdaClient();
    DravikLambdaClient(const DravikLambdaClient&) = delete;
    DravikLambdaClient& operator=(const DravikLambdaClient&) = delete;

    /// Invokes `functionName` with `payload`; the callback runs once on the main thread unless this client is gone.
    void Invoke(const std::string& functionName, const std::string& payload, InvokeCallback callback);

    /// Letters, digits, "-" and "_" only, 1 to 140 of them.
    static bool IsValidFunctionName(const std::string& name);
    /// The request headers of one signed invoke (the signature over the method, path, host, date, session token
    /// and the payload's hash). `amzDate` is "yyyyMMddTHHmmssZ".
    static engine::HttpHeaders SignedHeaders(const Credentials& credentials, const std::string& region,
                                             const std::string& host, const std::string& path,
                                             const std::string& payload, const std::string& amzDate);

    const std::string& Region() const { return region_; }

private:
    struct State;
    std::shared_ptr<State> state_;
    std::string region_;
};

}  // namespace Zorv::Dravik
